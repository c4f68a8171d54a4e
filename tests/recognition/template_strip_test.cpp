// The learned template strip: which strips serve and why the others are refused, cells not yet
// learned that never match, loading from a file's bytes; and the card names a player labels with.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture/still_image_context.h"
#include "graphics/bmp_file.h"
#include "recognition/card_names.h"
#include "recognition/card_row_reader.h"
#include "recognition/template_strip.h"
#include "resources/program_pictures.h"
#include "resources/table_pictures.h"
#include "tests/shell/strip_fault.h"
#include "tracking/table_geometry.h"

namespace vantrel {
namespace {

const Bitmap& BuiltInStrip() {
  static const Bitmap strip = LoadProgramPictures().imgTemplet;
  return strip;
}

// Marks cell k as not learned: its top-left pixel white, the rest of the corner kept.
void Unlearn(Bitmap& strip, int k) {
  strip.SetPixel(kCellWidth * k, 0, kWhite);
}

// Copies cell `from` of the strip over cell `to`.
void CopyCell(Bitmap& strip, int from, int to) {
  const Bitmap source = strip;
  CopyRect(strip, {kCellWidth * to, 0}, source,
           {kCellWidth * from, 0, kCellWidth * (from + 1), kCellHeight});
}

TEST(TemplateStrip, TheBuiltInStripServes) {
  EXPECT_EQ(testing::StripFault(BuiltInStrip()), "");
  for (int k = 0; k < kCardCount; ++k) EXPECT_TRUE(IsLearnedCell(BuiltInStrip(), k)) << k;
}

TEST(TemplateStrip, StripsOfAnotherSizeAreRefusedWithTheirSize) {
  const struct {
    int width, height;
    const char* fault;
  } cases[] = {
      {1079, 30, "大小为 1079×30，应为 1080×30"},   {1081, 30, "大小为 1081×30，应为 1080×30"},
      {1080, 29, "大小为 1080×29，应为 1080×30"},   {1080, 31, "大小为 1080×31，应为 1080×30"},
      {1000, 720, "大小为 1000×720，应为 1080×30"}, {0, 0, "大小为 0×0，应为 1080×30"},
  };
  for (const auto& c : cases) {
    Bitmap strip(c.width, c.height);
    CopyRect(strip, {0, 0}, BuiltInStrip(), {0, 0, kStripWidth, kStripHeight});
    EXPECT_EQ(testing::StripFault(strip), c.fault) << c.width << " x " << c.height;
  }
}

TEST(TemplateStrip, TwoLearnedCellsWithOneFingerprintAreRefusedByTheirCards) {
  Bitmap strip = BuiltInStrip();
  CopyCell(strip, 6, 9);  // the spade ace's corner also stands for the club ace
  EXPECT_EQ(testing::StripFault(strip), "黑桃A 与 梅花A 的牌角相同");
  // Only learned cells count: the same two cells serve when either is not learned.
  Bitmap unlearned_copy = strip;
  Unlearn(unlearned_copy, 9);
  EXPECT_EQ(testing::StripFault(unlearned_copy), "");
  Bitmap unlearned_original = strip;
  Unlearn(unlearned_original, 6);
  EXPECT_EQ(testing::StripFault(unlearned_original), "");
  // Cells not learned may be alike among themselves: a strip of white cells but one serves.
  Bitmap mostly_white(kStripWidth, kStripHeight, kWhite);
  CopyRect(mostly_white, {kCellWidth * 30, 0}, BuiltInStrip(),
           {kCellWidth * 30, 0, kCellWidth * 31, kCellHeight});
  EXPECT_EQ(testing::StripFault(mostly_white), "");
}

TEST(TemplateStrip, AStripWithoutALearnedCellIsRefused) {
  Bitmap strip = BuiltInStrip();
  for (int k = 0; k < kCardCount; ++k) Unlearn(strip, k);
  EXPECT_EQ(testing::StripFault(strip), "一张牌也没有学会");
  EXPECT_EQ(testing::StripFault(Bitmap(kStripWidth, kStripHeight, kWhite)), "一张牌也没有学会");
}

TEST(TemplateStrip, ACellNotLearnedNeverMatchesItsCorner) {
  // A few cells not learned: their top-left pixel white, the rest of the corner as drawn.
  const int unlearned[] = {0, 1, 6, 17, 53};
  Bitmap strip = BuiltInStrip();
  for (int k : unlearned) Unlearn(strip, k);
  ASSERT_EQ(testing::StripFault(strip), "");
  const TemplateBank bank = BuildTemplateBank(strip);
  for (int k = 0; k < kCardCount; ++k) {
    Bitmap cell(kCellWidth, kCellHeight);
    CopyRect(cell, {0, 0}, BuiltInStrip(), {kCellWidth * k, 0, kCellWidth * (k + 1), kCellHeight});
    const bool learned = IsLearnedCell(strip, k);
    EXPECT_EQ(MatchCardCell(bank, cell), learned ? k : -1) << k;
  }
  // The same through the row reader's own fingerprints, on the cards as the table shows them.
  const TablePictures table_pictures = LoadTablePictures();
  Bitmap table(1000, 720, Rgb(34, 112, 62));
  const int row[] = {5, 0, 1, 6, 7, 17, 18, 53};
  std::vector<std::string> expected;
  for (int i = 0; i < 8; ++i) {
    CopyRect(table, {300 + 20 * i, 575}, table_pictures.cards,
             {kCardWidth * row[i], 0, kCardWidth * (row[i] + 1), kCardHeight});
    const bool learned = IsLearnedCell(strip, row[i]);
    expected.push_back(learned ? CardCode(row[i]) : "-1");
  }
  StillImageContext context(table);
  EXPECT_EQ(ReadCardRow(context, bank, layout::OwnHandRect).Items(), expected);
  EXPECT_EQ(ReadCardRow(context, BuildTemplateBank(BuiltInStrip()), layout::OwnHandRect).Items(),
            (std::vector<std::string>{"05", "00", "01", "06", "07", "17", "18", "53"}));
}

TEST(TemplateStrip, LoadingDecodesAndChecksTheFile) {
  Bitmap partial = BuiltInStrip();
  Unlearn(partial, 12);
  const LoadedStrip good = LoadTemplateStrip(EncodeBmp24(partial));
  EXPECT_EQ(testing::StripFault(good), "");
  EXPECT_EQ(good.strip, partial);

  Bitmap doubled = BuiltInStrip();
  CopyCell(doubled, 0, 1);
  const LoadedStrip refused = LoadTemplateStrip(EncodeBmp24(doubled));
  EXPECT_EQ(testing::StripFault(refused), "大王 与 小王 的牌角相同");
  EXPECT_TRUE(refused.strip.Empty());

  std::vector<std::uint8_t> cut = EncodeBmp24(partial);
  cut.resize(cut.size() / 2);
  const LoadedStrip damaged = LoadTemplateStrip(cut);
  EXPECT_EQ(testing::StripFault(damaged), "不是可读的 BMP 图片");
  EXPECT_TRUE(damaged.strip.Empty());
  EXPECT_EQ(testing::StripFault(LoadTemplateStrip({})), "不是可读的 BMP 图片");
}

TEST(CardNames, EachCardHasItsCatalogueNames) {
  const struct {
    int index;
    const char* short_name;
    const char* chinese;
  } cases[] = {
      {0, "BJ", "大王"},     {1, "SJ", "小王"},   {2, "2S", "黑桃2"},  {3, "2H", "红桃2"},
      {4, "2D", "方块2"},    {5, "2C", "梅花2"},  {6, "AS", "黑桃A"},  {22, "10S", "黑桃10"},
      {23, "10H", "红桃10"}, {21, "JC", "梅花J"}, {52, "3D", "方块3"}, {53, "3C", "梅花3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CardShortName(c.index), c.short_name);
    EXPECT_EQ(CardChineseName(c.index), c.chinese);
  }
}

TEST(CardNames, EveryNameOfEveryCardParsesBackAndNothingElseDoes) {
  for (int k = 0; k < kCardCount; ++k) {
    EXPECT_EQ(ParseCardName(CardCode(k)), k);
    EXPECT_EQ(ParseCardName(CardShortName(k)), k);
    EXPECT_EQ(ParseCardName(CardChineseName(k)), k);
    std::string lower = CardShortName(k);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    EXPECT_EQ(ParseCardName(lower), k);
  }
  EXPECT_EQ(ParseCardName(" 10h "), 23);
  for (const char* bad : {"", "??", "-1", "54", "99", "1", "0", "1S", "AX", "100", "王", "黑桃",
                          "黑桃1", "大王王", "A S", "0x06"}) {
    EXPECT_EQ(ParseCardName(bad), -1) << bad;
  }
}

}  // namespace
}  // namespace vantrel
