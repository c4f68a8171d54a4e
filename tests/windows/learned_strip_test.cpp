// The main form's template strip, read once at start-up from the folder it is given: a learned
// vantrel-cards.bmp there is used and named in the tray hint; a damaged one leaves the built-in
// strip in use and the hint says why.
#include <gtest/gtest.h>
#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <stdexcept>

#include "graphics/bmp_file.h"
#include "recognition/fingerprint.h"
#include "recognition/template_strip.h"
#include "resources/program_pictures.h"
#include "resources/table_pictures.h"
#include "shell/teaching_sheet.h"
#include "tests/windows/game_thread.h"
#include "tests/windows/test_folders.h"
#include "win32/Main.h"
#include "win32/win32_new_file.h"

namespace vantrel::wine_test {
namespace {

// Writes the bytes in binary mode so the BMP encoding reaches disk unchanged; an existing file is
// truncated and replaced, which later tests use to give a strip a fresh write time.
void WriteFile(const std::filesystem::path& file, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(file, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
}

// Reads the whole file as raw bytes so a strip on disk can be compared byte for byte with an
// encoding.
std::vector<std::uint8_t> ReadBytes(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// One corner of the third art, named the ace of spades.
TeachingSheet AceOfSpadesSheet() {
  // The cell is cut from the seventh card of the third art (x from kCardWidth * 6), one cell wide
  // and tall, and placed at the cell's origin.
  const Bitmap cards = LoadTablePictures(CardArt::kThird).cards;
  Bitmap cell(kCellWidth, kCellHeight);
  CopyRect(cell, {0, 0}, cards, {kCardWidth * 6, 0, kCardWidth * 6 + kCellWidth, kCellHeight});
  ProposalEvidence evidence;
  evidence.corners = {{cell, 0, 0}};
  evidence.rows = {{RowKind::kPile, {0}}};
  // One corner in one pile row; Choose(0, 6) assigns that corner to card 6, the index the save
  // test checks in the bank.
  TeachingSheet sheet(evidence);
  sheet.Choose(0, 6);
  return sheet;
}

// Members run in declaration order, so the application exists before the form is built and
// outlives it.
struct Started {
  TApplication application;
  std::unique_ptr<TfrmMain> form;
  // The path-only form uses a fresh pictures folder and an empty local folder, so only the strip
  // beside the program can be found.
  explicit Started(const std::filesystem::path& strip_folder)
      : Started(FormFolders{strip_folder, FreshTestFolder("pictures"), {}}) {}
  explicit Started(FormFolders folders, ShellCalls calls = {})
      : form(std::make_unique<TfrmMain>(application, std::move(folders),
                                        OneThread(std::move(calls)))) {}
  // Runs the form's close query with closing allowed before the form is destroyed, so each test
  // ends the form as a real close would.
  ~Started() {
    bool can_close = true;
    form->FormCloseQuery(can_close);
  }
};

TEST(LearnedStrip, TheFormUsesALearnedStripFromItsFolderAndSaysSo) {
  const Bitmap built_in = LoadProgramPictures().imgTemplet;
  Bitmap learned = built_in;
  // One white pixel at the top of cell 7 marks that card as unlearned; the hint expected below
  // counts 53 learned cards for this strip.
  learned.SetPixel(kCellWidth * 7, 0, kWhite);  // card 7 not learned yet
  const std::filesystem::path folder = FreshTestFolder("程序文件夹");
  WriteFile(folder / L"vantrel-cards.bmp", EncodeBmp24(learned));

  Started started(folder);
  EXPECT_TRUE(started.form->LearnedStrip());
  EXPECT_EQ(started.form->GetTrayIcon().Hint,
            L"Vantrel：正在寻找“斗地主”窗口；已学 53 张牌（vantrel-cards.bmp）");
  EXPECT_EQ(started.form->Pictures().imgTemplet, learned);
  const TemplateBank bank = BuildTemplateBank(learned);
  EXPECT_EQ(started.form->Bank().TemplateCrcs, bank.TemplateCrcs);
  // Guards against a test that passes only because the learned and built-in strips give the same
  // bank.
  EXPECT_NE(started.form->Bank().TemplateCrcs, BuildTemplateBank(built_in).TemplateCrcs);
}

TEST(LearnedStrip, ADamagedStripLeavesTheBuiltInOneAndTheHintSaysWhy) {
  const Bitmap built_in = LoadProgramPictures().imgTemplet;
  const std::filesystem::path folder = FreshTestFolder("damaged-strip");
  std::vector<std::uint8_t> bytes = EncodeBmp24(built_in);
  // Truncating the encoding to 200 bytes keeps a file that exists but cannot be read as the strip.
  bytes.resize(200);
  WriteFile(folder / L"vantrel-cards.bmp", bytes);

  Started started(folder);
  EXPECT_FALSE(started.form->LearnedStrip());
  const std::wstring& hint = started.form->GetTrayIcon().Hint;
  // rfind with a start of 0 matches only at position 0, so this checks that the hint begins with
  // the expected prefix.
  EXPECT_EQ(hint.rfind(L"Vantrel：正在寻找“斗地主”窗口；vantrel-cards.bmp 无法使用（", 0), 0u)
      << "the hint is not \"Vantrel：正在寻找“斗地主”窗口；vantrel-cards.bmp 无法使用（...）\"";
  // Whole, or shortened to the tray's length.
  EXPECT_TRUE(hint.back() == L'）' || (hint.back() == L'…' && hint.size() == kTrayHintLimit))
      << ::testing::PrintToString(hint);
  // A bare prefix plus its closing bracket would be short; more than 30 characters shows that some
  // reason text sits between them.
  EXPECT_GT(hint.size(), 30u) << "no reason given";
  EXPECT_EQ(started.form->Bank().TemplateCrcs, BuildTemplateBank(built_in).TemplateCrcs);
}

TEST(LearnedStrip, WithoutTheFileTheHintIsPlain) {
  Started started(FreshTestFolder("no-strip"));
  EXPECT_FALSE(started.form->LearnedStrip());
  EXPECT_EQ(started.form->GetTrayIcon().Hint, L"Vantrel：正在寻找“斗地主”窗口");
}

TEST(LearnedStrip, OfTheStripsBesideTheProgramAndTheLocalOneThatServeTheOneWrittenLastIsUsed) {
  const Bitmap built_in = LoadProgramPictures().imgTemplet;
  Bitmap beside_strip = built_in;
  beside_strip.SetPixel(kCellWidth * 7, 0, kWhite);
  Bitmap local_strip = built_in;
  local_strip.SetPixel(kCellWidth * 9, 0, kWhite);
  std::vector<std::uint8_t> damaged = EncodeBmp24(built_in);
  damaged.resize(200);
  enum class Is { kNone, kGood, kDamaged };
  struct Case {
    const char* what;
    Is beside;
    Is local;
    const Bitmap* used;  // none for the built-in strip
    bool hint_says_unusable;
    // Exactly one file is aged per case; with the default, the local file is made a day older than
    // the one beside the program.
    bool beside_older = false;  // else the local one is written a day earlier
  } const cases[] = {
      {"both serve, the local one written last", Is::kGood, Is::kGood, &local_strip, false, true},
      {"both serve, the one beside written last", Is::kGood, Is::kGood, &beside_strip, false},
      {"only the local one", Is::kNone, Is::kGood, &local_strip, false},
      {"beside damaged, local serves", Is::kDamaged, Is::kGood, &local_strip, false},
      {"beside damaged, no local one", Is::kDamaged, Is::kNone, nullptr, true},
      {"beside none, local damaged", Is::kNone, Is::kDamaged, nullptr, true},
      {"neither", Is::kNone, Is::kNone, nullptr, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Fresh folders for each case keep files from an earlier case out of the next one.
    const std::filesystem::path beside = FreshTestFolder("order-beside");
    const std::filesystem::path local = FreshTestFolder("order-local");
    // Each folder gets its good strip, the truncated bytes, or nothing, as the case says; the two
    // good strips differ in which cell is marked (7 beside, 9 local).
    for (const auto& [folder, is, strip] :
         {std::tuple{beside, c.beside, &beside_strip}, std::tuple{local, c.local, &local_strip}}) {
      if (is == Is::kGood) WriteFile(folder / L"vantrel-cards.bmp", EncodeBmp24(*strip));
      if (is == Is::kDamaged) WriteFile(folder / L"vantrel-cards.bmp", damaged);
    }
    const std::filesystem::path older = (c.beside_older ? beside : local) / L"vantrel-cards.bmp";
    // Cases without a file on that side skip the aging. In "beside damaged, no local one" the
    // local path is missing, so nothing is aged and the built-in strip is expected.
    if (std::filesystem::exists(older)) {
      std::filesystem::last_write_time(
          older, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
    }
    Started started(FormFolders{beside, FreshTestFolder("pictures"), local});
    EXPECT_EQ(started.form->LearnedStrip(), c.used != nullptr);
    EXPECT_EQ(started.form->Pictures().imgTemplet, c.used ? *c.used : built_in);
    const std::wstring& hint = started.form->GetTrayIcon().Hint;
    // In "beside damaged, local serves" the damaged file is skipped for the local one, and the
    // hint is expected not to call anything unusable.
    EXPECT_EQ(hint.find(L"\u65E0\u6CD5\u4F7F\u7528") != std::wstring::npos,  // "无法使用"
              c.hint_says_unusable)
        << "hint: " << hint.size() << " characters";
    if (c.used) {
      EXPECT_NE(hint.find(L"\u5DF2\u5B66 53 \u5F20\u724C"), std::wstring::npos);  // "已学 53 张牌"
    }
  }
}

// A save's fault as the teaching window shows it; empty when saved.
std::string SaveShown(const std::optional<SaveFault>& fault) {
  // Turns a fault into the text the teaching window shows; no fault gives an empty string.
  return fault ? SaveFaultText(*fault) : std::string();
}

TEST(LearnedStrip, ASaveThatCanWriteNowhereSaysWhyAndChangesNothing) {
  const TeachingSheet sheet = AceOfSpadesSheet();

  int writes = 0;
  ShellCalls calls;
  // Every write counts itself and fails, so each place the form tries is both counted and refused.
  calls.write_strip = [&](const std::wstring&, std::span<const std::uint8_t>) {
    ++writes;
    throw std::runtime_error("Access is denied");
  };
  const std::filesystem::path beside = FreshTestFolder("nowhere-beside");
  Started started(
      FormFolders{beside, FreshTestFolder("pictures"), FreshTestFolder("nowhere-local")}, calls);
  const TemplateBank before = started.form->Bank();
  EXPECT_EQ(SaveShown(started.form->SaveLearnedStrip(sheet)),
            "\u65E0\u6CD5\u4FDD\u5B58 vantrel-cards.bmp\uFF08Access is denied\uFF09");
  // Two writes show the save tries the program's folder first and then the local folder before
  // giving up.
  EXPECT_EQ(writes, 2) << "beside the program, then the local folder";
  EXPECT_FALSE(started.form->LearnedStrip());
  // The bank, the learned flag and the hint must all stay as at start-up when no place takes the
  // save.
  EXPECT_EQ(started.form->Bank().TemplateCrcs, before.TemplateCrcs);
  EXPECT_EQ(started.form->GetTrayIcon().Hint, L"Vantrel：正在寻找“斗地主”窗口");

  // The same sheet where the program's folder can be written: saved there, in use at once.
  Started writable(
      FormFolders{FreshTestFolder("somewhere-beside"), FreshTestFolder("pictures"), {}});
  // Without a write_strip override the form is built with default shell calls.
  EXPECT_EQ(SaveShown(writable.form->SaveLearnedStrip(sheet)), "");
  EXPECT_TRUE(writable.form->LearnedStrip());
  // Only cell 6 is compared, since the sheet teaches that one card.
  EXPECT_EQ(writable.form->Bank().TemplateCrcs[6],
            BuildLearnedBank(sheet.Strip(Bitmap())).TemplateCrcs[6]);
  // The saved strip holds exactly one learned cell, the one the sheet chose.
  EXPECT_EQ(LearnedCellCount(writable.form->Pictures().imgTemplet), 1);
}

TEST(LearnedStrip, TheNextStartUsesTheStripSavedLastWhereverItWent) {
  // The program's folder holds an old strip and refuses the save, which goes to the local folder.
  const Bitmap built_in = LoadProgramPictures().imgTemplet;
  Bitmap old_strip = built_in;
  old_strip.SetPixel(kCellWidth * 7, 0, kWhite);  // card 7 not learned
  const std::filesystem::path beside = FreshTestFolder("saved-last-beside");
  // The local folder is one level deeper than the fresh folder, and the save must still leave the
  // file there.
  const std::filesystem::path local = FreshTestFolder("saved-last-local") / "Vantrel";
  const std::filesystem::path old_file = beside / L"vantrel-cards.bmp";
  WriteFile(old_file, EncodeBmp24(old_strip));
  // Aging the old strip a day makes the local file written by the save the newer of the two.
  std::filesystem::last_write_time(
      old_file, std::filesystem::file_time_type::clock::now() - std::chrono::hours(24));
  ShellCalls calls;
  calls.write_strip = [&](const std::wstring& path, std::span<const std::uint8_t> bytes) {
    // Only writes into the program's folder are refused; anything else is written to the given
    // path.
    if (std::filesystem::path(path).parent_path() == beside) {
      throw std::runtime_error("Access is denied");
    }
    ReplaceFileWith(path.c_str(), bytes);
  };
  const FormFolders folders{beside, FreshTestFolder("pictures"), local};

  // Saved over the old strip.
  const TeachingSheet sheet = AceOfSpadesSheet();
  Bitmap saved;
  {
    Started first(folders, calls);
    ASSERT_EQ(first.form->Pictures().imgTemplet, old_strip);
    ASSERT_EQ(SaveShown(first.form->SaveLearnedStrip(sheet)), "");
    // Keeps the strip in use after the save, which the next start must load again.
    saved = first.form->Pictures().imgTemplet;
  }
  ASSERT_TRUE(std::filesystem::exists(local / L"vantrel-cards.bmp"));
  ASSERT_NE(saved, old_strip);
  // Falling back to the local folder must leave the refused folder's old file byte for byte as it
  // was.
  EXPECT_EQ(ReadBytes(old_file), EncodeBmp24(old_strip)) << "the old strip was touched";

  // The next start, over the same folders: the strip saved last.
  {
    Started next(folders, calls);
    EXPECT_TRUE(next.form->LearnedStrip());
    EXPECT_EQ(next.form->Pictures().imgTemplet, saved);
    EXPECT_EQ(next.form->Bank().TemplateCrcs, BuildLearnedBank(saved).TemplateCrcs);
  }
  // The control: a strip put beside the program after that save is the one used.
  WriteFile(old_file, EncodeBmp24(old_strip));
  Started later(folders, calls);
  EXPECT_EQ(later.form->Pictures().imgTemplet, old_strip);
}

}  // namespace
}  // namespace vantrel::wine_test
