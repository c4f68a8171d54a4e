// The strip chosen at start-up from what was found under the learned strip's name: the learned
// one when it was read and serves, else the built-in one, and the hint that says which and why.
#include "shell/template_choice.h"

#include <gtest/gtest.h>

#include "graphics/bmp_file.h"
#include "recognition/fingerprint.h"
#include "recognition/template_strip.h"
#include "resources/program_pictures.h"
#include "tests/shell/strip_fault.h"

namespace vantrel {
namespace {

using Found = StripFile::Found;

class TemplateChoiceTest : public ::testing::Test {
 protected:
  // Each test compares against the strip loaded from the program's own pictures, so the built-in
  // strip is whatever that load returns.
  void SetUp() override { built_in_ = LoadProgramPictures().imgTemplet; }

  // A learned strip that is not the built-in one: a few cards not learned yet.
  Bitmap PartialStrip() const {
    Bitmap strip = built_in_;
    // Whitening the top-left pixel of cells 2, 17 and 53 (x = kCellWidth·k) leaves those three
    // cards unlearned, so 54 − 3 = 51 learned cards are expected below.
    for (const int k : {2, 17, 53}) strip.SetPixel(kCellWidth * k, 0, kWhite);
    return strip;
  }

  // Wraps bytes as a strip file that was found and read, with no time of writing set.
  static StripFile Read(std::vector<std::uint8_t> bytes) {
    return {Found::kBytes, std::move(bytes)};
  }

  Bitmap built_in_;
};

TEST_F(TemplateChoiceTest, WithoutTheFileTheBuiltInStripIsUsedUnderThePlainHint) {
  const TemplateChoice choice = ChooseTemplateStrip({Found::kNone, {}}, built_in_);
  EXPECT_EQ(choice.strip, built_in_);
  EXPECT_FALSE(choice.learned);
  // With no file at all the hint part stays empty, unlike a refusal, which names the file.
  EXPECT_EQ(choice.hint_part, "");
}

TEST_F(TemplateChoiceTest, ALearnedStripThatServesIsUsedAndNamed) {
  const Bitmap learned = PartialStrip();
  const TemplateChoice choice = ChooseTemplateStrip(Read(EncodeBmp24(learned)), built_in_);
  EXPECT_TRUE(choice.learned);
  EXPECT_EQ(choice.strip, learned);
  EXPECT_NE(choice.strip, built_in_);
  EXPECT_EQ(choice.hint_part, "已学 51 张牌（vantrel-cards.bmp）");  // 54 less three
}

TEST_F(TemplateChoiceTest, AFileThatIsThereButRefusedLeavesTheBuiltInStripAndSaysWhy) {
  Bitmap doubled = built_in_;
  // Copies cell 0 over cell 1, so two cards carry the same corner and the strip must be refused.
  CopyRect(doubled, {kCellWidth * 1, 0}, built_in_, {0, 0, kCellWidth, kCellHeight});
  const std::vector<std::uint8_t> good = EncodeBmp24(PartialStrip());
  // The first 100 bytes of a valid BMP stand for a truncated file.
  const std::vector<std::uint8_t> damaged(good.begin(), good.begin() + 100);
  struct Case {
    const char* what;
    StripFile file;
    std::string reason;
  } cases[] = {
      {"damaged", Read(damaged), testing::StripFault(LoadTemplateStrip(damaged))},
      {"of another size", Read(EncodeBmp24(Bitmap(1000, 30, kBlack))),
       testing::StripFault(Bitmap(1000, 30, kBlack))},
      {"two cards with one corner", Read(EncodeBmp24(doubled)), testing::StripFault(doubled)},
      {"far too large", {Found::kTooLarge, {}}, "文件过大"},
      {"a folder of that name", {Found::kNotAFile, {}}, "不是文件"},
      {"a file that cannot be read", {Found::kUnreadable, {}}, "无法读取"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Guards the expectation below: without a fault, the expected hint would be the file name with
    // empty parentheses and could match by accident.
    ASSERT_FALSE(c.reason.empty());
    const TemplateChoice choice = ChooseTemplateStrip(c.file, built_in_);
    EXPECT_FALSE(choice.learned);
    EXPECT_EQ(choice.strip, built_in_);
    EXPECT_EQ(choice.hint_part, "vantrel-cards.bmp 无法使用\uFF08" + c.reason + "\uFF09");
  }
}

TEST_F(TemplateChoiceTest,
       OfSeveralPlacesTheStripWrittenLastThatServesIsUsedElseTheFirstRefusalIsSaid) {
  const Bitmap first_strip = PartialStrip();
  Bitmap second_strip = built_in_;
  // This strip differs from the built-in one only in cell 9 and from the first strip in cells 2,
  // 17, 53 and 9, so each can be told apart from both of the others.
  second_strip.SetPixel(kCellWidth * 9, 0, kWhite);
  const StripFile first = Read(EncodeBmp24(first_strip));
  const StripFile second = Read(EncodeBmp24(second_strip));
  const StripFile none{Found::kNone, {}};
  const StripFile unreadable{Found::kUnreadable, {}};
  const StripFile too_large{Found::kTooLarge, {}};
  // Written at a time: a save that went to the second folder since the first was written.
  const auto at = [](StripFile file, std::uint64_t written) {
    file.written = written;
    return file;
  };
  // Three bytes cannot hold a strip, so a newer but broken file loses to an older one that serves.
  StripFile broken = Read({1, 2, 3});
  struct Case {
    const char* what;
    std::vector<StripFile> files;
    const Bitmap* learned;  // none for the built-in strip
    std::string refusal;    // the hint's part without a learned strip
  } const cases[] = {
      {"both serve, written at once (or when unknown)", {first, second}, &first_strip, ""},
      {"both serve, the second written last", {at(first, 100), at(second, 200)}, &second_strip, ""},
      {"both serve, the first written last", {at(first, 300), at(second, 200)}, &first_strip, ""},
      {"the second written last but refused", {at(first, 100), at(broken, 200)}, &first_strip, ""},
      {"only the second is there", {none, second}, &second_strip, ""},
      {"the first refused, the second serves", {unreadable, second}, &second_strip, ""},
      {"the first refused, no second",
       {unreadable, none},
       nullptr,
       "vantrel-cards.bmp 无法使用（无法读取）"},
      {"both refused", {too_large, unreadable}, nullptr, "vantrel-cards.bmp 无法使用（文件过大）"},
      {"neither there", {none, none}, nullptr, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const TemplateChoice choice = ChooseTemplateStrip(c.files, built_in_);
    EXPECT_EQ(choice.learned, c.learned != nullptr);
    // The expected strip comes from the case's pointer; a null pointer means the built-in strip.
    EXPECT_EQ(choice.strip, c.learned ? *c.learned : built_in_);
    EXPECT_EQ(choice.hint_part,
              c.learned ? LearnedStripHintPart(LearnedCellCount(*c.learned)) : c.refusal);
  }
}

TEST_F(TemplateChoiceTest, TheLearnedStripRecognisesWhatItHoldsAndNothingElse) {
  // The bank built from the chosen strip knows the learned cards and not the others.
  const TemplateChoice choice = ChooseTemplateStrip(Read(EncodeBmp24(PartialStrip())), built_in_);
  const TemplateBank bank = BuildTemplateBank(choice.strip);
  for (const int k : {0, 2, 17, 30, 53}) {
    Bitmap cell(kCellWidth, kCellHeight);
    CopyRect(cell, {0, 0}, built_in_, {kCellWidth * k, 0, kCellWidth * (k + 1), kCellHeight});
    // Cells 2, 17 and 53 were whitened in the learned strip, so only they should fail to match.
    const bool learned = k != 2 && k != 17 && k != 53;
    // MatchCardCell returns the cell index on a match and −1 when no learned card fits.
    EXPECT_EQ(MatchCardCell(bank, cell), learned ? k : -1) << k;
  }
}

}  // namespace
}  // namespace vantrel
