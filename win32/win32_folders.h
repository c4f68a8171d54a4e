// The folders the program finds through Windows, by their wide names: its own (where a learned
// template strip is looked for first), the user's local application data (where it is looked for
// next, and saved when the program's own folder cannot be written) and the user's Pictures folder
// (under which the table pictures go).
#pragma once

#include <string>

namespace vantrel {

// The folder of the running executable; empty if Windows does not say.
std::wstring ProgramFolder();
// The user's local application data folder (FOLDERID_LocalAppData); empty if Windows does not
// say.
std::wstring LocalAppDataFolder();
// The user's Pictures folder (FOLDERID_Pictures), wherever the user has moved it; empty if
// Windows does not say.
std::wstring UserPicturesFolder();

}  // namespace vantrel
