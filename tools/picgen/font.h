// Text through FreeType: a font file opened once, and a line of text rendered into a coverage
// mask cropped to its ink. Sizes are in pixels and may differ across and down, which lets a
// fixed-pitch text be stretched to a given box. Needs FreeType and the font files on disk.
#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "tools/picgen/coverage.h"

namespace vantrel::picgen {

struct TextStyle {
  double height = 12;   // pixels per em, down
  double width = 0;     // pixels per em, across; 0 means the same as `height`
  bool mono = false;    // one-bit rendering (every covered pixel 255)
  double embolden = 0;  // strokes made this many pixels thicker
  double pitch = 0;     // if not 0: every character advances this many pixels (glyphs sit on
                        // whole pixels, so a fractional pitch spaces them unevenly by one)
};

class Font {
 public:
  // Throws std::runtime_error naming the file when it cannot be opened.
  explicit Font(const std::string& path, int face_index = 0);
  ~Font();
  Font(const Font&) = delete;
  Font& operator=(const Font&) = delete;

  // The text's coverage, cropped to its ink. Throws std::runtime_error when the font lacks one
  // of the characters.
  Coverage Render(std::u32string_view text, const TextStyle& style) const;

  // The size, in steps of 1/4 pixel, just below the first one at which the ink is more than
  // `max_height` high or `max_width` wide. Throws std::runtime_error if even 4 pixels are too big.
  // Only the size of `base` changes.
  double FittingSize(std::u32string_view text, int max_width, int max_height,
                     const TextStyle& base = {}) const;
  // The text at its fitting size.
  Coverage RenderFitting(std::u32string_view text, int max_width, int max_height,
                         const TextStyle& base = {}) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace vantrel::picgen
