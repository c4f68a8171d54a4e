// Picture files on disk: saving and loading both formats, the errors that name the file, and
// that a write that fails leaves nothing behind. Each test works in a folder of its own.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "graphics/image_files.h"
#include "tests/graphics/bitmap_testing.h"

namespace vantrel {
namespace {

namespace fs = std::filesystem;

void WriteBytes(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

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
  const fs::path& dir = dir_;
  const struct {
    const char* name;
    // Makes what is loaded in the test's folder and returns its path.
    std::function<fs::path()> make;
    std::string fault;    // after "PATH: "
    bool starts = false;  // the fault only starts so (libpng's own words follow)
  } cases[] = {
      {"missing", [&dir] { return dir / "x.png"; }, "no such file"},
      {"text",
       [&dir] {
         WriteBytes(dir / "x.txt", "hello, not a picture");
         return dir / "x.txt";
       },
       "not a BMP or PNG picture"},
      {"empty",
       [&dir] {
         WriteBytes(dir / "empty.bmp", "");
         return dir / "empty.bmp";
       },
       "not a BMP or PNG picture"},
      // A BMP cut short inside its pixels, whatever its name says.
      {"BMP cut, named .png",
       [&dir] {
         SaveImageFile(dir / "whole.bmp", Gradient(8, 8));
         fs::copy_file(dir / "whole.bmp", dir / "cut.png");
         fs::resize_file(dir / "cut.png", fs::file_size(dir / "cut.png") - 30);
         return dir / "cut.png";
       },
       "truncated pixel data"},
      {"PNG cut",
       [&dir] {
         SaveImageFile(dir / "cut2.png", Gradient(8, 8));
         fs::resize_file(dir / "cut2.png", 40);
         return dir / "cut2.png";
       },
       "damaged PNG: ", true},
      {"folder", [&dir] { return dir; }, "not a file"},
      // A sparse file far larger than any picture; refused by its size alone, unread.
      {"huge",
       [&dir] {
         WriteBytes(dir / "huge.bmp", "BM");
         fs::resize_file(dir / "huge.bmp", std::uintmax_t{300} << 20);
         return dir / "huge.bmp";
       },
       "file of 314572800 bytes is larger than allowed"},
  };
  for (const auto& c : cases) {
    const fs::path path = c.make();
    const std::string error = ErrorOf([&] { LoadImageFile(path); });
    const std::string want = path.string() + ": " + c.fault;
    if (c.starts) {
      EXPECT_EQ(error.rfind(want, 0), 0u) << c.name << ": " << error;
    } else {
      EXPECT_EQ(error, want) << c.name;
    }
  }
}

TEST_F(ImageFiles, FailedSavesLeaveNothingBehind) {
  const fs::path& dir = dir_;
  const struct {
    const char* name;
    // Makes what stands in the way and returns the target.
    std::function<fs::path()> make;
    Bitmap image = Gradient(5, 5);
  } cases[] = {
      {"unknown type", [&dir] { return dir / "x.gif"; }},
      {"no extension", [&dir] { return dir / "noextension"; }},
      {"no such folder", [&dir] { return dir / "missing" / "x.png"; }},
      {"nothing to write", [&dir] { return dir / "empty.png"; }, Bitmap()},
      // A folder that is not empty: the temporary file is written, the rename fails, and the
      // temporary file must go again.
      {"target is a folder",
       [&dir] {
         fs::create_directories(dir / "taken.bmp");
         WriteBytes(dir / "taken.bmp" / "inside", "keep");
         return dir / "taken.bmp";
       }},
  };
  for (const auto& c : cases) {
    const fs::path target = c.make();
    const std::string error = ErrorOf([&] { SaveImageFile(target, c.image); });
    EXPECT_EQ(error.rfind(target.string() + ": cannot write: ", 0), 0u) << c.name << ": " << error;
  }
  EXPECT_EQ(Listing(dir_ / "taken.bmp"), std::vector<std::string>{"inside"});
  EXPECT_EQ(Listing(), std::vector<std::string>{"taken.bmp"});
}

// sysfs takes no new file from anyone, the superuser included (mounted read-write it answers
// "Permission denied", mounted read-only "Read-only file system"), so this runs as root too.
TEST_F(ImageFiles, ReadOnlyFolderLeavesNothingBehind) {
  const fs::path locked = "/sys";
  ASSERT_TRUE(fs::is_directory(locked)) << "the test needs sysfs at /sys";
  const std::vector<std::string> before = Listing(locked);
  const fs::path target = locked / ("vantrel-image-files-" + std::to_string(::getpid()) + ".png");
  const std::string error = ErrorOf([&] { SaveImageFile(target, Gradient(3, 3)); });
  const std::string prefix = target.string() + ": cannot write: ";
  EXPECT_TRUE(error == prefix + "Permission denied" || error == prefix + "Read-only file system")
      << error;
  EXPECT_EQ(Listing(locked), before);
  // Beside it, the same save into a folder of our own is written.
  EXPECT_EQ(ErrorOf([&] { SaveImageFile(dir_ / "x.png", Gradient(3, 3)); }), "");
  EXPECT_EQ(Listing(), std::vector<std::string>{"x.png"});
}

}  // namespace
}  // namespace vantrel
