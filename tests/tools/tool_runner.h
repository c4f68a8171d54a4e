// Runs the `vantrel` tool as a child process and collects its exit code, standard output and
// standard error; and gives each test a fresh temporary folder.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace vantrel::testing {

struct ToolResult {
  int exit_code = -1;
  std::string out;
  std::string err;
};

ToolResult RunTool(const std::vector<std::string>& args);

// A folder that exists for the lifetime of the object.
class TempFolder {
 public:
  TempFolder();
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;
  const std::filesystem::path& Path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace vantrel::testing
