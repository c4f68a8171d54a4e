// Which template strip the program recognises cards with, chosen once at start-up: the strip a
// player has learned last, "vantrel-cards.bmp" in the folders looked in (the program's own, then
// the user's local application data), the one written last among those that are there and serve;
// otherwise the built-in strip. A save writes beside the program when it can, else into the
// local folder, so that an old strip beside the program that refused a save is older than the
// one saved: the last written is the one the player taught last. The tray icon's hint says which it
// is, and why a learned strip that is there was refused (its part of the hint, shell/tray_hint.h).
// Reading the file is the platform's (the program's own file calls, win32/win32_files.h); what
// was read decides here.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "graphics/bitmap.h"
#include "recognition/template_strip.h"

namespace vantrel {

inline constexpr const char* kLearnedStripFile = "vantrel-cards.bmp";

// Far above any strip file (1080 x 30 at 32 bits is about 130 KB), so that a stray large file
// under that name is refused, not read.
inline constexpr std::uint64_t kMaxStripFileBytes = std::uint64_t{1} << 20;

// What looking for the strip's file found.
struct StripFile {
  enum class Found {
    kNone,        // no such name
    kBytes,       // the file, read whole into `bytes`
    kNotAFile,    // a folder or another thing of that name
    kTooLarge,    // a file of more than kMaxStripFileBytes
    kUnreadable,  // there, but it cannot be read
  };
  Found found = Found::kNone;
  std::vector<std::uint8_t> bytes;
  // When the file was last written, in any unit that grows with time (on Windows, the
  // FILETIME's 100-nanosecond ticks); 0 when not known.
  std::uint64_t written = 0;
};

// Why a strip does not serve, in a few words for the player: "大小为 1000×30，应为 1080×30",
// "黑桃A 与 红桃A 的牌角相同", "一张牌也没有学会", "不是可读的 BMP 图片".
std::string StripProblemText(const StripProblem& problem);

// "已学 N 张牌": how many cards a learned strip holds, in the player's words.
std::string LearnedCountText(int learned);
// The hint's part for a learned strip in use: "已学 N 张牌（vantrel-cards.bmp）".
std::string LearnedStripHintPart(int learned);

struct TemplateChoice {
  Bitmap strip;
  // The strip's part of the tray hint, UTF-8: nothing with the built-in strip,
  // LearnedStripHintPart with a learned one, "vantrel-cards.bmp 无法使用（REASON）" when the file
  // is there but refused.
  std::string hint_part;
  bool learned = false;
};

TemplateChoice ChooseTemplateStrip(const StripFile& file, Bitmap built_in);
// The same over the files found in each place looked in, in order: of those that serve, the one
// written last (the first of them when they were written at once), else the built-in strip, the
// hint naming why the first file that is there was refused.
TemplateChoice ChooseTemplateStrip(std::span<const StripFile> files, Bitmap built_in);

}  // namespace vantrel
