// The strip chosen at start-up from a folder: the learned one when it is there and serves, else
// the built-in one, and the hint that says which and why. The folder has a Chinese name, as a
// player's folders often have.
#include "shell/template_choice.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>

#include "graphics/bmp_file.h"
#include "graphics/path_text.h"
#include "recognition/fingerprint.h"
#include "recognition/template_strip.h"
#include "resources/program_pictures.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

class TemplateChoiceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device random;
    folder_ = fs::temp_directory_path() / PathFromUtf8("vantrel-牌桌-" + std::to_string(random()) +
                                                       "-" + std::to_string(random()));
    ASSERT_TRUE(fs::create_directories(folder_));
    built_in_ = LoadProgramPictures().imgTemplet;
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(folder_, ignored);
  }

  void WriteStripFile(const std::vector<std::uint8_t>& bytes) const {
    std::ofstream out(folder_ / kLearnedStripFile, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    ASSERT_TRUE(out.good());
  }

  // A learned strip that is not the built-in one: a few cards not learned yet.
  Bitmap PartialStrip() const {
    Bitmap strip = built_in_;
    for (const int k : {2, 17, 53}) strip.SetPixel(kCellWidth * k, 0, kWhite);
    return strip;
  }

  fs::path folder_;
  Bitmap built_in_;
};

TEST_F(TemplateChoiceTest, WithoutTheFileTheBuiltInStripIsUsedUnderThePlainHint) {
  const TemplateChoice choice = ChooseTemplateStrip(folder_, built_in_);
  EXPECT_EQ(choice.strip, built_in_);
  EXPECT_FALSE(choice.learned);
  EXPECT_EQ(choice.hint_part, "");
}

TEST_F(TemplateChoiceTest, ALearnedStripThatServesIsUsedAndNamed) {
  const Bitmap learned = PartialStrip();
  WriteStripFile(EncodeBmp24(learned));
  const TemplateChoice choice = ChooseTemplateStrip(folder_, built_in_);
  EXPECT_TRUE(choice.learned);
  EXPECT_EQ(choice.strip, learned);
  EXPECT_NE(choice.strip, built_in_);
  EXPECT_EQ(choice.hint_part, "vantrel-cards.bmp");
}

TEST_F(TemplateChoiceTest, AFileThatIsThereButRefusedLeavesTheBuiltInStripAndSaysWhy) {
  Bitmap doubled = built_in_;
  CopyRect(doubled, {kCellWidth * 1, 0}, built_in_, {0, 0, kCellWidth, kCellHeight});
  const std::vector<std::uint8_t> good = EncodeBmp24(PartialStrip());
  struct Case {
    const char* what;
    std::vector<std::uint8_t> bytes;
    std::string reason;
  } cases[] = {
      {"damaged", std::vector<std::uint8_t>(good.begin(), good.begin() + 100),
       LoadTemplateStrip(std::vector<std::uint8_t>(good.begin(), good.begin() + 100)).fault},
      {"of another size", EncodeBmp24(Bitmap(1000, 30, kBlack)),
       TemplateStripFault(Bitmap(1000, 30, kBlack))},
      {"two cards with one corner", EncodeBmp24(doubled), TemplateStripFault(doubled)},
      {"far too large", std::vector<std::uint8_t>(std::size_t{2} << 20, 'B'), "文件过大"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_FALSE(c.reason.empty());
    WriteStripFile(c.bytes);
    const TemplateChoice choice = ChooseTemplateStrip(folder_, built_in_);
    EXPECT_FALSE(choice.learned);
    EXPECT_EQ(choice.strip, built_in_);
    EXPECT_EQ(choice.hint_part, "vantrel-cards.bmp 无法使用\uFF08" + c.reason + "\uFF09");
  }
  // A folder of that name is no strip either.
  fs::remove(folder_ / kLearnedStripFile);
  fs::create_directory(folder_ / kLearnedStripFile);
  EXPECT_EQ(ChooseTemplateStrip(folder_, built_in_).hint_part,
            "vantrel-cards.bmp 无法使用\uFF08不是文件\uFF09");
}

TEST_F(TemplateChoiceTest, TheLearnedStripRecognisesWhatItHoldsAndNothingElse) {
  // The bank built from the chosen strip knows the learned cards and not the others.
  WriteStripFile(EncodeBmp24(PartialStrip()));
  const TemplateChoice choice = ChooseTemplateStrip(folder_, built_in_);
  const TemplateBank bank = BuildTemplateBank(choice.strip);
  for (const int k : {0, 2, 17, 30, 53}) {
    Bitmap cell(kCellWidth, kCellHeight);
    CopyRect(cell, {0, 0}, built_in_, {kCellWidth * k, 0, kCellWidth * (k + 1), kCellHeight});
    const bool learned = k != 2 && k != 17 && k != 53;
    EXPECT_EQ(MatchCardCell(bank, cell), learned ? k : -1) << k;
  }
}

}  // namespace
}  // namespace vantrel
