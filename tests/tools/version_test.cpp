// `vantrel --version` prints the CMake project's version, the one every program of a release
// carries.
#include <gtest/gtest.h>

#include "tests/tools/tool_runner.h"

namespace vantrel {
namespace {

TEST(VersionOption, PrintsTheProjectVersion) {
  const auto result = testing::RunTool({"--version"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out, "vantrel " VANTREL_PROJECT_VERSION "\n");
  EXPECT_EQ(result.err, "");
}

}  // namespace
}  // namespace vantrel
