// The program's own file calls by wide names: what is found under the learned strip's name (its
// bytes, nothing, a folder, a file too large to read), the folders made for the table pictures,
// the joining and splitting of names, a file written whole (flushed before it takes its name, or
// not there at all), and the words a failed write is told in. The folders have Chinese names, as a
// player's often do.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>
#include <vector>

#include "tests/windows/test_folders.h"
#include "win32/win32_error_text.h"
#include "win32/win32_files.h"
#include "win32/win32_new_file.h"

namespace vantrel::wine_test {
namespace {

namespace fs = std::filesystem;
using Found = StripFile::Found;

void WriteBytes(const fs::path& file, std::size_t size) {
  std::vector<char> bytes(size);
  for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<char>(i * 7);
  std::ofstream(file, std::ios::binary).write(bytes.data(), static_cast<std::streamsize>(size));
}

TEST(ProgramFiles, WhatIsFoundUnderTheStripsNameIsToldApart) {
  const fs::path folder = FreshTestFolder("程序文件夹");
  WriteBytes(folder / L"strip.bmp", 5000);
  WriteBytes(folder / L"largest.bmp", kMaxStripFileBytes);
  WriteBytes(folder / L"too-large.bmp", kMaxStripFileBytes + 1);
  WriteBytes(folder / L"empty.bmp", 0);
  fs::create_directory(folder / L"folder.bmp");
  const struct {
    const wchar_t* name;
    Found found;
    std::size_t size;
  } kCases[] = {
      {L"strip.bmp", Found::kBytes, 5000},      {L"largest.bmp", Found::kBytes, kMaxStripFileBytes},
      {L"empty.bmp", Found::kBytes, 0},         {L"too-large.bmp", Found::kTooLarge, 0},
      {L"folder.bmp", Found::kNotAFile, 0},     {L"missing.bmp", Found::kNone, 0},
      {L"missing\\strip.bmp", Found::kNone, 0},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(fs::path(c.name).string());
    const StripFile file = ReadStripFile(JoinPath(folder.wstring(), c.name));
    EXPECT_EQ(file.found, c.found);
    ASSERT_EQ(file.bytes.size(), c.size);
    for (std::size_t i = 0; i < c.size; i += 997) {
      ASSERT_EQ(file.bytes[i], static_cast<std::uint8_t>(i * 7)) << i;
    }
  }
}

TEST(ProgramFiles, TheFoldersForThePicturesAreMadeWithTheOnesMissingAbove) {
  const fs::path root = FreshTestFolder("我的图片");
  const std::wstring deep = JoinPath(JoinPath(root.wstring(), L"一"), L"二\\Vantrel");
  EXPECT_FALSE(PathExists(deep));
  EXPECT_TRUE(MakeFolders(deep));
  EXPECT_TRUE(fs::is_directory(fs::path(deep)));
  EXPECT_TRUE(MakeFolders(deep)) << "a folder that is there already";
  // A file where a folder should be.
  std::ofstream(root / L"file") << "a file";
  EXPECT_TRUE(PathExists((root / L"file").wstring()));
  EXPECT_FALSE(MakeFolders(JoinPath((root / L"file").wstring(), L"Vantrel")));
  EXPECT_FALSE(MakeFolders((root / L"file").wstring()));
}

TEST(ProgramFiles, NamesAreJoinedAndSplitAtTheirSeparators) {
  const struct {
    const wchar_t* folder;
    const wchar_t* name;
    const wchar_t* joined;
  } kJoins[] = {
      {L"C:\\Games", L"vantrel-cards.bmp", L"C:\\Games\\vantrel-cards.bmp"},
      {L"C:\\", L"vantrel-cards.bmp", L"C:\\vantrel-cards.bmp"},
      {L"Z:/tmp/", L"a.png", L"Z:/tmp/a.png"},
      {L"", L"vantrel-cards.bmp", L"vantrel-cards.bmp"},
  };
  for (const auto& j : kJoins) EXPECT_EQ(JoinPath(j.folder, j.name), j.joined);
  const struct {
    const wchar_t* file;
    const wchar_t* folder;
  } kSplits[] = {
      {L"C:\\Games\\斗地主\\Vantrel.exe", L"C:\\Games\\斗地主"},
      {L"C:\\Vantrel.exe", L"C:\\"},
      {L"\\\\server\\share\\Vantrel.exe", L"\\\\server\\share"},
      {L"Z:/work/Vantrel.exe", L"Z:/work"},
      {L"Vantrel.exe", L""},
  };
  for (const auto& s : kSplits) EXPECT_EQ(FolderOf(s.file), s.folder);
}

std::vector<std::uint8_t> ReadBytes(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ProgramFiles, AWholeWriteIsFlushedBeforeItTakesItsNameOrLeavesNothing) {
  const fs::path folder = FreshTestFolder("整个文件");
  const std::vector<std::uint8_t> old_bytes = {1, 2, 3};
  const std::vector<std::uint8_t> bytes(70000, 0x5A);
  struct Case {
    const char* what;
    bool replace;       // ReplaceFileWith over an old file, else WriteNewFileWhole
    DWORD flush_fault;  // the flush fails with it; 0: it succeeds
    DWORD move_fault;   // the move fails with it; 0: it succeeds
  } const cases[] = {
      {"replaced", true, 0, 0},
      {"new", false, 0, 0},
      {"replaced, the disk full at the flush", true, ERROR_DISK_FULL, 0},
      {"new, the disk full at the flush", false, ERROR_DISK_FULL, 0},
      {"replaced, the old file held open", true, 0, ERROR_SHARING_VIOLATION},
      {"new, the name taken meanwhile", false, 0, ERROR_ALREADY_EXISTS},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const fs::path file =
        folder / (std::string(c.what).substr(0, 3) + std::to_string(&c - cases) + ".bmp");
    if (c.replace) std::ofstream(file, std::ios::binary).write("\1\2\3", 3);
    std::vector<std::string> calls;
    WholeFileCalls seam;
    seam.flush = [&](HANDLE h) {
      calls.push_back("flush");
      if (c.flush_fault != 0) {
        SetLastError(c.flush_fault);
        return FALSE;
      }
      return FlushFileBuffers(h);
    };
    seam.move = [&](const wchar_t* from, const wchar_t* to, DWORD flags) {
      calls.push_back("move");
      EXPECT_EQ(std::wstring(from), file.wstring() + L".new");
      EXPECT_EQ(std::wstring(to), file.wstring());
      EXPECT_NE(flags & MOVEFILE_WRITE_THROUGH, 0u);
      EXPECT_EQ((flags & MOVEFILE_REPLACE_EXISTING) != 0, c.replace);
      // The data are on the disk before the name is.
      EXPECT_EQ(ReadBytes(fs::path(from)), bytes);
      if (c.move_fault != 0) {
        SetLastError(c.move_fault);
        return FALSE;
      }
      return MoveFileExW(from, to, flags);
    };
    bool thrown = false;
    try {
      if (c.replace) {
        ReplaceFileWith(file.c_str(), bytes, seam);
      } else {
        WriteNewFileWhole(file.c_str(), bytes, seam);
      }
    } catch (const std::runtime_error&) {
      thrown = true;
    }
    const bool fails = c.flush_fault != 0 || c.move_fault != 0;
    EXPECT_EQ(thrown, fails);
    const std::vector<std::string> expected = c.flush_fault != 0
                                                  ? std::vector<std::string>{"flush"}
                                                  : std::vector<std::string>{"flush", "move"};
    EXPECT_EQ(calls, expected);
    EXPECT_FALSE(fs::exists(file.wstring() + L".new")) << "the new file is left";
    if (!fails) {
      EXPECT_EQ(ReadBytes(file), bytes);
    } else if (c.replace) {
      EXPECT_EQ(ReadBytes(file), old_bytes) << "the old file was touched";
    } else {
      EXPECT_FALSE(fs::exists(file)) << "a file is there";
    }
  }
  // A new file is never written over one that has the name.
  const fs::path taken = folder / "taken.png";
  std::ofstream(taken, std::ios::binary).write("\1\2\3", 3);
  EXPECT_THROW(WriteNewFileWhole(taken.c_str(), bytes), std::runtime_error);
  EXPECT_EQ(ReadBytes(taken), old_bytes);
  EXPECT_FALSE(fs::exists(taken.wstring() + L".new"));
}

TEST(ProgramFiles, AFailedWriteIsToldInChineseOrInTheSystemsWordsNeverByItsNumber) {
  const struct {
    DWORD code;
    const char* says;
  } kOurs[] = {
      {ERROR_ACCESS_DENIED, "没有权限"},
      {ERROR_SHARING_VIOLATION, "文件正被其他程序使用"},
      {ERROR_LOCK_VIOLATION, "文件正被其他程序使用"},
      {ERROR_DISK_FULL, "磁盘已满"},
      {ERROR_HANDLE_DISK_FULL, "磁盘已满"},
      {ERROR_PATH_NOT_FOUND, "找不到路径"},
      {ERROR_FILE_NOT_FOUND, "找不到路径"},
  };
  for (const auto& c : kOurs) EXPECT_EQ(ErrorText(c.code), c.says) << c.code;
  // Another cause in the system's words, without its full stop or line break; a code the system
  // has no words for by its number, said so.
  const std::string other = ErrorText(ERROR_WRITE_PROTECT);
  EXPECT_FALSE(other.empty());
  EXPECT_EQ(other.find("system error"), std::string::npos);
  EXPECT_EQ(other.find(std::to_string(ERROR_WRITE_PROTECT)), std::string::npos) << other;
  EXPECT_NE(other.back(), '.');
  EXPECT_NE(other.back(), '\n');
  EXPECT_EQ(ErrorText(0x2000ABCD), "错误代码 " + std::to_string(0x2000ABCDu));

  // A real write into a folder that is not there.
  const fs::path missing = FreshTestFolder("错误") / "没有" / "vantrel-cards.bmp";
  try {
    ReplaceFileWith(missing.c_str(), std::vector<std::uint8_t>{1, 2, 3});
    ADD_FAILURE() << "written into a folder that is not there";
  } catch (const std::runtime_error& e) {
    EXPECT_STREQ(e.what(), "找不到路径");
  }
}

}  // namespace
}  // namespace vantrel::wine_test
