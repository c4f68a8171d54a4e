// UTF-8 text of the portable core as the UTF-16 the Windows APIs take.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

std::wstring Utf16(std::string_view utf8);

}  // namespace vantrel
