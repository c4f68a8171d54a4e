// Folders of the Windows tests' own, under test-output/ beside the test run, made empty for each
// use: where the main form looks for a learned strip and puts its table pictures during a test.
#pragma once

#include <filesystem>
#include <string>

namespace vantrel::wine_test {

// test-output/NAME (NAME in UTF-8), emptied and made anew.
std::filesystem::path FreshTestFolder(const std::string& name);

}  // namespace vantrel::wine_test
