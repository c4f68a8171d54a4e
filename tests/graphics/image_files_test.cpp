// Picture files on disk: saving and loading both formats, the errors that name the file, and
// that a write that fails leaves nothing behind. Each test works in a folder of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/image_files.h"
#include "tests/graphics/bitmap_testing.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

class ImageFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("vantrel-image-files-" + std::to_string(::getpid()) + "-" + test->name());
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
  }

  // The names in the folder, sorted.
  std::vector<std::string> Listing(const fs::path& dir) const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) {
      names.push_back(entry.path().filename().string());
    }
    std::sort(names.begin(), names.end());
    return names;
  }
  std::vector<std::string> Listing() const { return Listing(dir_); }

  void WriteBytes(const fs::path& path, const std::string& bytes) const {
    std::ofstream(path, std::ios::binary) << bytes;
  }

  // What an operation throws, or "" when it throws nothing.
  template <typename F>
  static std::string ErrorOf(F&& f) {
    try {
      f();
    } catch (const ImageFileError& e) {
      return e.what();
    }
    return "";
  }

  fs::path dir_;
};

TEST_F(ImageFiles, SavedPicturesLoadBackInBothFormats) {
  const Bitmap image = Gradient(23, 7);
  for (const char* name : {"a.png", "b.bmp", "c.PNG", "d.Bmp"}) {
    SaveImageFile(dir_ / name, image);
    EXPECT_TRUE(SameBitmap(LoadImageFile(dir_ / name), image)) << name;
  }
  EXPECT_EQ(Listing(), (std::vector<std::string>{"a.png", "b.bmp", "c.PNG", "d.Bmp"}));

  // By extension: a PNG signature, and a 24-bit BMP.
  std::ifstream png(dir_ / "c.PNG", std::ios::binary);
  EXPECT_EQ(png.get(), 0x89);
  std::ifstream bmp(dir_ / "b.bmp", std::ios::binary);
  std::string head(30, '\0');
  bmp.read(head.data(), 30);
  EXPECT_EQ(head.substr(0, 2), "BM");
  EXPECT_EQ(head[28], 24);
}

TEST_F(ImageFiles, SavingReplacesAnExistingFile) {
  const fs::path path = dir_ / "x.bmp";
  WriteBytes(path, "old contents");
  const Bitmap image = Gradient(4, 4);
  SaveImageFile(path, image);
  EXPECT_TRUE(SameBitmap(LoadImageFile(path), image));
  EXPECT_EQ(Listing(), std::vector<std::string>{"x.bmp"});
}

TEST_F(ImageFiles, LoadErrorsNameTheFileAndTheFault) {
  const fs::path missing = dir_ / "x.png";
  EXPECT_EQ(ErrorOf([&] { LoadImageFile(missing); }), missing.string() + ": no such file");

  const fs::path text = dir_ / "x.txt";
  WriteBytes(text, "hello, not a picture");
  EXPECT_EQ(ErrorOf([&] { LoadImageFile(text); }), text.string() + ": not a BMP or PNG picture");

  const fs::path empty = dir_ / "empty.bmp";
  WriteBytes(empty, "");
  EXPECT_EQ(ErrorOf([&] { LoadImageFile(empty); }), empty.string() + ": not a BMP or PNG picture");

  // A BMP cut short inside its pixels, whatever its name says.
  const fs::path cut = dir_ / "cut.png";
  SaveImageFile(dir_ / "whole.bmp", Gradient(8, 8));
  fs::copy_file(dir_ / "whole.bmp", cut);
  fs::resize_file(cut, fs::file_size(cut) - 30);
  EXPECT_EQ(ErrorOf([&] { LoadImageFile(cut); }), cut.string() + ": truncated pixel data");

  const fs::path png = dir_ / "cut2.png";
  SaveImageFile(png, Gradient(8, 8));
  fs::resize_file(png, 40);
  EXPECT_EQ(ErrorOf([&] { LoadImageFile(png); }).rfind(png.string() + ": damaged PNG: ", 0), 0u);

  EXPECT_EQ(ErrorOf([&] { LoadImageFile(dir_); }), dir_.string() + ": not a file");
}

TEST_F(ImageFiles, HugeFilesAreRefusedUnread) {
  // A sparse file far larger than any picture; refused by its size alone.
  const fs::path huge = dir_ / "huge.bmp";
  WriteBytes(huge, "BM");
  fs::resize_file(huge, std::uintmax_t{300} << 20);
  EXPECT_EQ(ErrorOf([&] { LoadImageFile(huge); }),
            huge.string() + ": file of 314572800 bytes is larger than allowed");
}

TEST_F(ImageFiles, FailedSavesLeaveNothingBehind) {
  const Bitmap image = Gradient(5, 5);

  const fs::path other = dir_ / "x.gif";
  std::string error = ErrorOf([&] { SaveImageFile(other, image); });
  EXPECT_EQ(error.rfind(other.string() + ": cannot write: ", 0), 0u) << error;
  const fs::path bare = dir_ / "noextension";
  error = ErrorOf([&] { SaveImageFile(bare, image); });
  EXPECT_EQ(error.rfind(bare.string() + ": cannot write: ", 0), 0u) << error;

  // A folder that does not exist.
  const fs::path nowhere = dir_ / "missing" / "x.png";
  error = ErrorOf([&] { SaveImageFile(nowhere, image); });
  EXPECT_EQ(error.rfind(nowhere.string() + ": cannot write: ", 0), 0u) << error;

  // Nothing to write.
  error = ErrorOf([&] { SaveImageFile(dir_ / "empty.png", Bitmap()); });
  EXPECT_EQ(error.rfind((dir_ / "empty.png").string() + ": cannot write: ", 0), 0u) << error;

  // The target is a folder that is not empty: the temporary file is written, the rename fails,
  // and the temporary file must go again.
  const fs::path taken = dir_ / "taken.bmp";
  fs::create_directories(taken);
  WriteBytes(taken / "inside", "keep");
  error = ErrorOf([&] { SaveImageFile(taken, image); });
  EXPECT_EQ(error.rfind(taken.string() + ": cannot write: ", 0), 0u) << error;
  EXPECT_EQ(Listing(taken), std::vector<std::string>{"inside"});

  EXPECT_EQ(Listing(), std::vector<std::string>{"taken.bmp"});
}

TEST_F(ImageFiles, ReadOnlyFolderLeavesNothingBehind) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
  const fs::path locked = dir_ / "locked";
  fs::create_directories(locked);
  fs::permissions(locked, fs::perms::owner_read | fs::perms::owner_exec);
  const std::string error = ErrorOf([&] { SaveImageFile(locked / "x.png", Gradient(3, 3)); });
  fs::permissions(locked, fs::perms::owner_all);
  EXPECT_EQ(error, (locked / "x.png").string() + ": cannot write: Permission denied");
  EXPECT_TRUE(Listing(locked).empty());
}

}  // namespace
}  // namespace vantrel
