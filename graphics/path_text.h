// File names as UTF-8 text, in both builds. The tools take their arguments as UTF-8 and print
// names as UTF-8; a path made from a plain string would be read in the ANSI code page on
// Windows, where a folder named in Chinese then names another folder or none.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace vantrel {

std::filesystem::path PathFromUtf8(std::string_view text);
std::string Utf8Text(const std::filesystem::path& path);

}  // namespace vantrel
