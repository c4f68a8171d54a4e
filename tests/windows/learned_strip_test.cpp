// The main form's template strip, read once at start-up from the folder it is given: a learned
// vantrel-cards.bmp there is used and named in the tray hint; a damaged one leaves the built-in
// strip in use and the hint says why.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <memory>

#include "graphics/bmp_file.h"
#include "recognition/fingerprint.h"
#include "resources/program_pictures.h"
#include "tests/windows/test_folders.h"
#include "win32/Main.h"

namespace vantrel::wine_test {
namespace {

void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

struct Started {
  TApplication application;
  std::unique_ptr<TfrmMain> form;
  explicit Started(const std::filesystem::path& strip_folder)
      : form(std::make_unique<TfrmMain>(
            application, FormFolders{strip_folder, FreshTestFolder("pictures"), {}})) {}
  ~Started() {
    bool can_close = true;
    form->FormCloseQuery(can_close);
  }
};

TEST(LearnedStrip, TheFormUsesALearnedStripFromItsFolderAndSaysSo) {
  const Bitmap built_in = LoadProgramPictures().imgTemplet;
  Bitmap learned = built_in;
  learned.SetPixel(kCellWidth * 7, 0, kWhite);  // card 7 not learned yet
  const std::filesystem::path folder = FreshTestFolder("程序文件夹");
  WriteFile(folder / L"vantrel-cards.bmp", EncodeBmp24(learned));

  Started started(folder);
  EXPECT_TRUE(started.form->LearnedStrip());
  EXPECT_EQ(started.form->GetTrayIcon().Hint,
            L"Vantrel\uFF1A\u5DF2\u5B66 53 \u5F20\u724C\uFF08vantrel-cards.bmp\uFF09");
  EXPECT_EQ(started.form->Pictures().imgTemplet, learned);
  const TemplateBank bank = BuildTemplateBank(learned);
  EXPECT_EQ(started.form->Bank().TemplateCrcs, bank.TemplateCrcs);
  EXPECT_NE(started.form->Bank().TemplateCrcs, BuildTemplateBank(built_in).TemplateCrcs);
}

TEST(LearnedStrip, ADamagedStripLeavesTheBuiltInOneAndTheHintSaysWhy) {
  const Bitmap built_in = LoadProgramPictures().imgTemplet;
  const std::filesystem::path folder = FreshTestFolder("damaged-strip");
  std::vector<std::uint8_t> bytes = EncodeBmp24(built_in);
  bytes.resize(200);
  WriteFile(folder / L"vantrel-cards.bmp", bytes);

  Started started(folder);
  EXPECT_FALSE(started.form->LearnedStrip());
  const std::wstring& hint = started.form->GetTrayIcon().Hint;
  EXPECT_EQ(hint.rfind(L"Vantrel\uFF1Avantrel-cards.bmp \u65E0\u6CD5\u4F7F\u7528\uFF08", 0), 0u)
      << "the hint is not \"Vantrel：vantrel-cards.bmp 无法使用（...）\"";
  EXPECT_EQ(hint.back(), L'\uFF09');
  EXPECT_GT(hint.size(), 30u) << "no reason given";
  EXPECT_EQ(started.form->Bank().TemplateCrcs, BuildTemplateBank(built_in).TemplateCrcs);
}

TEST(LearnedStrip, WithoutTheFileTheHintIsPlain) {
  Started started(FreshTestFolder("no-strip"));
  EXPECT_FALSE(started.form->LearnedStrip());
  EXPECT_EQ(started.form->GetTrayIcon().Hint, L"Vantrel");
}

}  // namespace
}  // namespace vantrel::wine_test
