// Parsing of vantrel-table's command line: every number is checked whole and against its range,
// the art by its name.
#include "tools/vantrel-table/table_options.h"

#include <cerrno>
#include <cwchar>
#include <string>

namespace vantrel::table {
namespace {

bool ParseNumber(const std::wstring& text, long long low, long long high, long long& out) {
  if (text.empty()) return false;
  wchar_t* end = nullptr;
  errno = 0;
  const long long v = std::wcstoll(text.c_str(), &end, 10);
  if (errno != 0 || end != text.c_str() + text.size() || v < low || v > high) return false;
  out = v;
  return true;
}

// "TOP,LEFT", each 0 .. 200 (which frames the table can be painted for, the window says once it
// has measured its own).
bool ParseFrameCorner(const std::wstring& text, FrameCorner& out) {
  const std::size_t comma = text.find(L',');
  if (comma == std::wstring::npos) return false;
  long long top = 0, left = 0;
  if (!ParseNumber(text.substr(0, comma), 0, 200, top) ||
      !ParseNumber(text.substr(comma + 1), 0, 200, left)) {
    return false;
  }
  out = FrameCorner{static_cast<int>(top), static_cast<int>(left)};
  return true;
}

}  // namespace

std::optional<TableOptions> ParseTableOptions(const std::vector<std::wstring>& args,
                                              std::wstring& error) {
  TableOptions o;
  bool caption_given = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::wstring& a = args[i];
    if (a == L"--help") {
      o.help = true;
      continue;
    }
    if (a == L"--version") {
      o.version = true;
      continue;
    }
    if (a == L"--step") {
      o.step = true;
      continue;
    }
    if (a == L"--ansi-caption") {
      o.ansi_caption = true;
      continue;
    }
    if (a == L"--no-clip-children") {
      o.clip_children = false;
      continue;
    }
    if (a == L"--menu-bar") {
      o.menu_bar = true;
      continue;
    }
    if (a != L"--seed" && a != L"--deals" && a != L"--pace" && a != L"--x" && a != L"--y" &&
        a != L"--caption" && a != L"--art" && a != L"--paint-for-frame" && a != L"--taller-frame") {
      error = L"unknown option " + a;
      return std::nullopt;
    }
    if (i + 1 >= args.size()) {
      error = a + L" needs a value";
      return std::nullopt;
    }
    const std::wstring& v = args[++i];
    long long n = 0;
    bool ok = true;
    if (a == L"--caption") {
      o.caption = v;
      caption_given = true;
    } else if (a == L"--art") {
      // The names are ASCII; anything wider is no art's name.
      std::string name;
      for (wchar_t c : v) name += c < 0x80 ? static_cast<char>(c) : '?';
      const std::optional<CardArt> art = ParseCardArt(name);
      ok = art.has_value();
      if (ok) o.art = *art;
    } else if (a == L"--paint-for-frame") {
      FrameCorner corner;
      ok = ParseFrameCorner(v, corner);
      if (ok) o.paint_for_frame = corner;
    } else if (a == L"--taller-frame") {
      ok = ParseNumber(v, 0, 100, n);
      o.taller_frame = static_cast<int>(n);
    } else if (a == L"--seed") {
      ok = ParseNumber(v, 0, (1LL << 62), n);
      o.seed = static_cast<std::uint64_t>(n);
    } else if (a == L"--deals") {
      ok = ParseNumber(v, 0, 1000, n);
      o.deals = static_cast<int>(n);
    } else if (a == L"--pace") {
      ok = ParseNumber(v, 10, 60000, n);
      o.pace_ms = static_cast<int>(n);
    } else if (a == L"--x") {
      ok = ParseNumber(v, -10000, 10000, n);
      o.x = static_cast<int>(n);
    } else {
      ok = ParseNumber(v, -10000, 10000, n);
      o.y = static_cast<int>(n);
    }
    if (!ok) {
      error = L"bad value for " + a + L": " + v;
      return std::nullopt;
    }
  }
  if (caption_given && o.ansi_caption) {
    error = L"--caption and --ansi-caption together";
    return std::nullopt;
  }
  return o;
}

}  // namespace vantrel::table
