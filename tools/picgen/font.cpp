// FreeType behind Font: each glyph is hinted, rendered with FreeType's own rasteriser and laid on
// the baseline at the hinted advance. FreeType's output depends only on the font file and the
// library version, so the masks are the same on every run.
#include "tools/picgen/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>
#include <tuple>

namespace vantrel::picgen {

struct Font::Impl {
  FT_Library library = nullptr;
  FT_Face face = nullptr;
  std::string path;
  // FittingSize's answers: every card of an art asks the same one, and each costs tens of renders.
  std::map<std::tuple<std::u32string, int, int, bool, double, double>, double> fitting;
};

Font::Font(const std::string& path, int face_index) : impl_(std::make_unique<Impl>()) {
  impl_->path = path;
  if (FT_Init_FreeType(&impl_->library) != 0) throw std::runtime_error("FreeType does not start");
  if (FT_New_Face(impl_->library, path.c_str(), face_index, &impl_->face) != 0) {
    FT_Done_FreeType(impl_->library);
    throw std::runtime_error(path + ": cannot open the font");
  }
}

Font::~Font() {
  FT_Done_Face(impl_->face);
  FT_Done_FreeType(impl_->library);
}

Coverage Font::Render(std::u32string_view text, const TextStyle& style) const {
  FT_Face face = impl_->face;
  const double across = style.width > 0 ? style.width : style.height;
  if (FT_Set_Char_Size(face, std::lround(across * 64), std::lround(style.height * 64), 72, 72) != 0)
    throw std::runtime_error(impl_->path + ": cannot set the size");

  // Generous scratch room around the baseline; the result is cropped to the ink.
  const int em = static_cast<int>(std::ceil(std::max(across, style.height)));
  const int room = 2 * em + 8;
  const int width = room * (static_cast<int>(text.size()) + 2);
  const int height = 3 * em + 16;
  const int baseline = 2 * em + 8;
  Coverage canvas(width, height);

  long pen = 64 * em;  // 26.6 fixed point
  for (char32_t c : text) {
    const FT_UInt glyph = FT_Get_Char_Index(face, c);
    if (glyph == 0) throw std::runtime_error(impl_->path + ": no glyph for U+" + std::to_string(c));
    const FT_Int32 load = style.mono ? FT_LOAD_TARGET_MONO : FT_LOAD_TARGET_NORMAL;
    bool ok = FT_Load_Glyph(face, glyph, load) == 0;
    if (ok && style.embolden > 0 && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
      const FT_Pos strength = std::lround(64 * style.embolden);
      ok = FT_Outline_EmboldenXY(&face->glyph->outline, strength, strength) == 0;
    }
    ok = ok && FT_Render_Glyph(face->glyph,
                               style.mono ? FT_RENDER_MODE_MONO : FT_RENDER_MODE_NORMAL) == 0;
    if (!ok) throw std::runtime_error(impl_->path + ": cannot render U+" + std::to_string(c));
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bm = slot->bitmap;
    const int ox = static_cast<int>(pen >> 6) + slot->bitmap_left;
    const int oy = baseline - slot->bitmap_top;
    for (unsigned row = 0; row < bm.rows; ++row)
      for (unsigned col = 0; col < bm.width; ++col) {
        const unsigned char* line = bm.buffer + static_cast<long>(row) * bm.pitch;
        const std::uint8_t a = bm.pixel_mode == FT_PIXEL_MODE_MONO
                                   ? ((line[col / 8] >> (7 - col % 8)) & 1 ? 255 : 0)
                                   : line[col];
        const int x = ox + static_cast<int>(col);
        const int y = oy + static_cast<int>(row);
        if (a == 0 || x < 0 || y < 0 || x >= width || y >= height) continue;
        canvas.At(x, y) = std::max(canvas.At(x, y), a);
      }
    pen += style.pitch != 0 ? std::lround(64 * style.pitch) : slot->advance.x;
  }
  return Crop(canvas);
}

double Font::FittingSize(std::u32string_view text, int max_width, int max_height,
                         const TextStyle& base) const {
  // Only these fields of `base` shape the ink; height and width are what is searched for.
  const auto key = std::make_tuple(std::u32string(text), max_width, max_height, base.mono,
                                   base.embolden, base.pitch);
  if (const auto known = impl_->fitting.find(key); known != impl_->fitting.end())
    return known->second;
  double best = 0;
  for (int quarter = 16; quarter <= 16 * max_height; ++quarter) {
    TextStyle style = base;
    style.height = quarter / 4.0;
    style.width = 0;
    const Coverage m = Render(text, style);
    if (m.width > max_width || m.height > max_height) break;
    best = style.height;
  }
  if (best == 0) throw std::runtime_error("text does not fit its box");
  impl_->fitting.emplace(key, best);
  return best;
}

Coverage Font::RenderFitting(std::u32string_view text, int max_width, int max_height,
                             const TextStyle& base) const {
  TextStyle style = base;
  style.width = 0;
  style.height = FittingSize(text, max_width, max_height, base);
  return Render(text, style);
}

}  // namespace vantrel::picgen
