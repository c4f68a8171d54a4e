// posix_spawn with the outputs redirected into files of a temporary folder: no shell parses the
// arguments.
#include "tests/tools/tool_runner.h"

#include <cstring>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>

// The child gets this process's environment unchanged through posix_spawn's last argument.
extern char** environ;

namespace vantrel::testing {
namespace {

// Reads the whole file as bytes; a file the child never created, as after a failed spawn, yields
// an empty string.
std::string Slurp(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

TempFolder::TempFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "vantrel-test-XXXXXX").string();
  // mkdtemp rewrites the six X's in place, hence the writable buffer; throwing here means no
  // object ever holds an empty path.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // The error_code overload keeps the destructor from throwing; a folder that cannot be removed is
  // left behind.
  std::filesystem::remove_all(path_, ignored);
}

ToolResult RunTool(const std::vector<std::string>& args) {
  TempFolder io;
  const std::string out = (io.Path() / "out").string(), err = (io.Path() / "err").string();
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // The child opens both files as its descriptors 1 and 2 before the tool runs, so the tool writes
  // into them.
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<std::string> argv_text{VANTREL_TOOL};
  argv_text.insert(argv_text.end(), args.begin(), args.end());
  std::vector<char*> argv;
  // argv points into argv_text's strings, so argv_text must live until posix_spawn returns.
  for (std::string& a : argv_text) argv.push_back(a.data());
  argv.push_back(nullptr);
  pid_t pid = 0;
  ToolResult result;
  const int spawned = posix_spawn(&pid, VANTREL_TOOL, &actions, nullptr, argv.data(), environ);
  if (spawned == 0) {
    int status = 0;
    waitpid(pid, &status, 0);
    // Death by a signal becomes 128 plus its number, e.g. SIGKILL (9) gives 137; a failed spawn
    // leaves exit_code at -1.
    result.exit_code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
  }
  posix_spawn_file_actions_destroy(&actions);
  // Read only after waitpid, once the child has finished writing; the files go with io when
  // RunTool returns.
  result.out = Slurp(out);
  result.err = Slurp(err);
  // A tool that never started says so where its errors would be.
  if (spawned != 0) result.err += std::string("posix_spawn: ") + std::strerror(spawned) + "\n";
  return result;
}

}  // namespace vantrel::testing
