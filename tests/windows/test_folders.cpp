// Test folders under the working folder CTest runs the tests in.
#include "tests/windows/test_folders.h"

#include "graphics/path_text.h"

namespace vantrel::wine_test {

std::filesystem::path FreshTestFolder(const std::string& name) {
  const std::filesystem::path folder =
      std::filesystem::absolute(std::filesystem::path("test-output") / PathFromUtf8(name));
  std::filesystem::remove_all(folder);
  std::filesystem::create_directories(folder);
  return folder;
}

}  // namespace vantrel::wine_test
