// `vantrel fingerprints`, `read-row` and `count-hand` as a user runs them: their output on
// pictures composed from the committed card strip, and their exit codes and messages.
#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdio>
#include <fstream>
#include <sstream>

#include "graphics/bmp_file.h"
#include "graphics/image_files.h"
#include "resources/table_pictures.h"
#include "tests/tools/tool_runner.h"
#include "tests/tracking/test_pictures.h"

namespace vantrel {
namespace {

using testing::RunTool;
using testing::TempFolder;

// The 1-bit BMP of a 20 x 30 cell, packed here by hand rather than by the program's writer.
std::vector<unsigned char> CellBmp(const Bitmap& strip, int k) {
  std::vector<unsigned char> bmp = {'B', 'M', 182, 0, 0, 0, 0,  0, 0, 0, 62,  0,   0,   0, 40, 0,
                                    0,   0,   20,  0, 0, 0, 30, 0, 0, 0, 1,   0,   1,   0, 0,  0,
                                    0,   0,   120, 0, 0, 0, 0,  0, 0, 0, 0,   0,   0,   0, 2,  0,
                                    0,   0,   0,   0, 0, 0, 0,  0, 0, 0, 255, 255, 255, 0};
  for (int y = 29; y >= 0; --y) {
    unsigned char row[4] = {0, 0, 0, 0};
    for (int x = 0; x < 20; ++x) {
      // Captured cells get a black corner; templates already have one.
      const bool white = !(x == 0 && y == 0) && strip.Pixel(20 * k + x, y) == 0xFFFFFF;
      if (white) row[x / 8] |= static_cast<unsigned char>(0x80 >> (x % 8));
    }
    bmp.insert(bmp.end(), row, row + 4);
  }
  return bmp;
}

TEST(FingerprintsCommand, AgreesWithZlibOverEachTemplateCell) {
  std::ifstream file(VANTREL_TEMPLET_FILE, std::ios::binary);
  const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
  const Bitmap strip = DecodeBmp(bytes);
  std::ostringstream expected;
  for (int k = 0; k < 54; ++k) {
    const std::vector<unsigned char> bmp = CellBmp(strip, k);
    char line[48];  // the longest line the format can make is 42 bytes
    std::snprintf(line, sizeof line, "%d %02d %08lx\n", k, k,
                  crc32(0L, bmp.data(), static_cast<uInt>(bmp.size())));
    expected << line;
  }
  const auto result = RunTool({"fingerprints"});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.out, expected.str());
}

class RowCommands : public ::testing::Test {
 protected:
  // A table with the hand 00, 13, 22 (raised), 53 in OwnHandRect and a stack of 17 backs in
  // LeftHandRect, saved as PNG and as BMP.
  void SetUp() override {
    const TablePictures& pictures = testing::TestTablePictures();
    Bitmap table(1000, 720, Rgb(34, 112, 62));
    const int hand[] = {0, 13, 22, 53};
    for (int i = 0; i < 4; ++i) {
      const int left = kCardWidth * hand[i];
      CopyRect(table, {400 + 20 * i, i == 2 ? 555 : 575}, pictures.cards,
               {left, 0, left + kCardWidth, kCardHeight});
    }
    const int back = kCardWidth * 54;
    for (int i = 0; i < 17; ++i) {
      for (int y = 0; y < kCardWidth; ++y) {
        for (int x = 0; x < kCardHeight; ++x) {
          table.SetPixel(27 + x, 280 + 6 * i + y, pictures.cards.Pixel(back + y, x));
        }
      }
    }
    png_ = (folder_.Path() / "table.png").string();
    bmp_ = (folder_.Path() / "table.bmp").string();
    SaveImageFile(png_, table);
    SaveImageFile(bmp_, table);
  }

  TempFolder folder_;
  std::string png_, bmp_;
};

TEST_F(RowCommands, ReadTheHandAndCountTheStackFromPngAndBmp) {
  for (const std::string& picture : {png_, bmp_}) {
    auto row = RunTool({"read-row", picture, "264", "554", "729", "686"});
    EXPECT_EQ(row.exit_code, 0) << row.err;
    EXPECT_EQ(row.out, "00,13,22,53\n");
    auto stack = RunTool({"count-hand", picture, "18", "263", "133", "480"});
    EXPECT_EQ(stack.exit_code, 0) << stack.err;
    EXPECT_EQ(stack.out, "17\n");
  }
  auto empty = RunTool({"read-row", png_, "160", "300", "500", "425"});
  EXPECT_EQ(empty.out, "-1\n");
  auto none = RunTool({"count-hand", png_, "855", "263", "965", "480"});
  EXPECT_EQ(none.out, "-47\n");
}

TEST_F(RowCommands, ExitCodesAndMessages) {
  const std::string missing = (folder_.Path() / "missing.png").string();
  const std::string junk = (folder_.Path() / "junk.bmp").string();
  std::ofstream(junk) << "BM this is not a picture";
  const struct {
    std::vector<std::string> args;
    int exit_code;
    std::string err_holds;  // a piece of the one line on stderr; empty: stderr stays empty
  } cases[] = {
      {{"read-row", "--help"}, 0, ""},
      {{"count-hand", "--help"}, 0, ""},
      {{"fingerprints", "--help"}, 0, ""},
      {{"read-row", png_, "1", "2", "3"}, 2, "BOTTOM"},
      {{"read-row", png_, "1", "2", "3", "x"}, 2, "x"},
      {{"fingerprints", "extra"}, 2, "extra"},
      {{"no-such-subcommand"}, 2, "no-such-subcommand"},
      {{}, 2, "usage"},
      {{"read-row", missing, "0", "0", "10", "10"}, 1, missing},
      {{"count-hand", junk, "0", "0", "10", "10"}, 1, junk},
      {{"read-row", png_, "10", "10", "10", "20"}, 1, "no pixels"},
      {{"read-row", png_, "2000", "0", "2100", "10"}, 1, "outside"},
      {{"count-hand", png_, "0", "0", "16000", "16000"}, 1, "larger than allowed"},
      // As large as a picture may be, a region is read; one column more and it is refused, not
      // read in part or blank.
      {{"read-row", png_, "0", "0", "16384", "10"}, 0, ""},
      {{"read-row", png_, "0", "0", "16385", "10"}, 1, "16385 x 10 pixels is larger than allowed"},
      {{"count-hand", png_, "0", "0", "10", "16385"},
       1,
       "10 x 16385 pixels is larger than allowed"},
  };
  for (const auto& c : cases) {
    const auto result = RunTool(c.args);
    std::string joined;
    for (const auto& a : c.args) joined += a + " ";
    EXPECT_EQ(result.exit_code, c.exit_code) << joined << "\n" << result.err;
    if (c.err_holds.empty()) {
      EXPECT_EQ(result.err, "") << joined;
      EXPECT_NE(result.out, "") << joined;
    } else {
      EXPECT_NE(result.err.find(c.err_holds), std::string::npos) << joined << "\n" << result.err;
      EXPECT_EQ(std::count(result.err.begin(), result.err.end(), '\n'), 1) << joined;
      EXPECT_EQ(result.out, "") << joined;
    }
  }
}

}  // namespace
}  // namespace vantrel
