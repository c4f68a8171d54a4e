// Which template strip the program recognises cards with, chosen once at start-up: the strip a
// player has learned, "vantrel-cards.bmp" in a given folder (the program's own), when that file
// is there and serves; otherwise the built-in strip. The tray icon's hint says which it is, and
// why a learned strip that is there was refused (its part of the hint, shell/tray_hint.h).
#pragma once

#include <filesystem>
#include <string>

#include "graphics/bitmap.h"

namespace vantrel {

inline constexpr const char* kLearnedStripFile = "vantrel-cards.bmp";

struct TemplateChoice {
  Bitmap strip;
  // The strip's part of the tray hint, UTF-8: nothing with the built-in strip,
  // "vantrel-cards.bmp" with a learned one, "vantrel-cards.bmp 无法使用（REASON）" when the file is
  // there but refused.
  std::string hint_part;
  bool learned = false;
};

TemplateChoice ChooseTemplateStrip(const std::filesystem::path& folder, Bitmap built_in);

}  // namespace vantrel
