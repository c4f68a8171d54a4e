// The program's own file calls by wide names: what is found under the learned strip's name (its
// bytes, nothing, a folder, a file too large to read), the folders made for the table pictures,
// and the joining and splitting of names. The folders have Chinese names, as a player's often do.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>
#include <fstream>
#include <vector>

#include "tests/windows/test_folders.h"
#include "win32/win32_files.h"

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

}  // namespace
}  // namespace vantrel::wine_test
