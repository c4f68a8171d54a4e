// The folders the program finds through Windows, by their wide names: its own (where a learned
// template strip is looked for) and the user's Pictures folder (under which the table pictures go).
#pragma once

#include <string>

namespace vantrel {

// The folder of the running executable; empty if Windows does not say.
std::wstring ProgramFolder();
// The user's Pictures folder (FOLDERID_Pictures), wherever the user has moved it; empty if
// Windows does not say.
std::wstring UserPicturesFolder();

}  // namespace vantrel
