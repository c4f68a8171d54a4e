// Vantrel.exe and tools\vantrel-table.exe as a player runs them: from the folder the release zip
// was unpacked into, whose name holds spaces and Chinese, in a Wine prefix made for this run alone
// (run_from_zip.sh makes both). Vantrel.exe attaches to the stand-in game, stamps the logo and
// ends cleanly from its tray menu, and carries the project's version and its description in its
// version resource.
//
// VANTREL_EXE and VANTREL_TABLE_EXE name the unpacked programs; VANTREL_PROJECT_VERSION and its
// three numbers are the CMake project's version.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "tests/windows/two_programs.h"

namespace vantrel::wine_test {
namespace {

// The file a running process was started from, or empty.
std::wstring ImageOf(DWORD process_id) {
  const HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, process_id);
  if (process == nullptr) return L"";
  wchar_t path[MAX_PATH * 2];
  DWORD size = static_cast<DWORD>(std::size(path));
  const BOOL ok = QueryFullProcessImageNameW(process, 0, path, &size);
  CloseHandle(process);
  return ok ? std::wstring(path, size) : L"";
}

bool SameFile(const std::wstring& a, const std::wstring& b) {
  return CompareStringOrdinal(a.c_str(), -1, b.c_str(), -1, TRUE) == CSTR_EQUAL;
}

using FromTheUnpackedZip = TwoPrograms;

TEST_F(FromTheUnpackedZip, AttachesStampsTheLogoAndEndsFromTheTrayMenu) {
  // The programs are the unpacked ones, in a folder named as a player's might be.
  ASSERT_NE(VantrelExe().find(L"\u65B0\u5EFA\u6587\u4EF6\u5939 (2)"), std::wstring::npos)
      << "not the unpacked folder";
  ASSERT_NE(GetFileAttributesW(VantrelExe().c_str()), INVALID_FILE_ATTRIBUTES);
  ASSERT_NE(GetFileAttributesW(TableExe().c_str()), INVALID_FILE_ATTRIBUTES);

  HWND overlay = nullptr;
  HWND game = StartAttached(overlay);
  ASSERT_NE(game, nullptr) << "no overlay attached, or no logo stamped";
  EXPECT_TRUE(SameFile(ImageOf(vantrel_->Id()), VantrelExe())) << ImageOf(vantrel_->Id());
  EXPECT_TRUE(SameFile(ImageOf(tables_[0]->Id()), TableExe())) << ImageOf(tables_[0]->Id());

  HWND menu = OpenTrayMenu(600, 500);
  ASSERT_NE(menu, nullptr) << "no tray menu opened";
  ChooseTrayExit(menu);
  ExpectCleanExit();
  EXPECT_FALSE(Marked(overlay)) << "the overlay outlived the program";
  EXPECT_TRUE(tables_[0]->Running()) << "the game went down with the program";
}

TEST(UnpackedVantrelExe, CarriesTheProjectVersion) {
  const std::wstring exe = VantrelExe();
  DWORD ignored = 0;
  const DWORD size = GetFileVersionInfoSizeW(exe.c_str(), &ignored);
  ASSERT_GT(size, 0u) << "no version resource";
  std::vector<unsigned char> info(size);
  ASSERT_TRUE(GetFileVersionInfoW(exe.c_str(), 0, size, info.data()));

  VS_FIXEDFILEINFO* fixed = nullptr;
  UINT length = 0;
  ASSERT_TRUE(VerQueryValueW(info.data(), L"\\", reinterpret_cast<void**>(&fixed), &length));
  ASSERT_GE(length, sizeof(VS_FIXEDFILEINFO));
  const DWORD ms = MAKELONG(VANTREL_PROJECT_VERSION_MINOR, VANTREL_PROJECT_VERSION_MAJOR);
  const DWORD ls = MAKELONG(0, VANTREL_PROJECT_VERSION_PATCH);
  EXPECT_EQ(fixed->dwFileVersionMS, ms);
  EXPECT_EQ(fixed->dwFileVersionLS, ls);
  EXPECT_EQ(fixed->dwProductVersionMS, ms);
  EXPECT_EQ(fixed->dwProductVersionLS, ls);

  // The description Explorer shows, in Chinese: the resource compiler read the file as UTF-8.
  const struct {
    const wchar_t* name;
    std::wstring value;
  } strings[] = {
      {L"FileVersion", L"" VANTREL_PROJECT_VERSION},
      {L"ProductVersion", L"" VANTREL_PROJECT_VERSION},
      {L"FileDescription", L"Vantrel \u6597\u5730\u4E3B\u8BB0\u724C\u5668"},  // "斗地主记牌器"
  };
  for (const auto& s : strings) {
    wchar_t* text = nullptr;
    const std::wstring key = std::wstring(L"\\StringFileInfo\\040904B0\\") + s.name;
    ASSERT_TRUE(VerQueryValueW(info.data(), key.c_str(), reinterpret_cast<void**>(&text), &length))
        << "no " << s.name;
    EXPECT_EQ(std::wstring(text), s.value) << s.name;
  }
}

}  // namespace
}  // namespace vantrel::wine_test
