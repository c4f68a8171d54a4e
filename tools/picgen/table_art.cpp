// Felt and table texts. The felt is periodic value noise: random values on a coarse grid that
// wraps round, smoothly interpolated, so the tile repeats without a seam; a fine grain on top.
#include "tools/picgen/table_art.h"

#include <array>
#include <cmath>

#include "tools/picgen/coverage.h"
#include "tools/picgen/prng.h"

namespace vantrel::picgen {
namespace {

constexpr int kFelt = 128;

// Value noise of period kFelt with `cells` grid cells across, in [0, 1).
std::vector<double> PeriodicNoise(Prng& prng, int cells) {
  std::vector<double> grid(static_cast<std::size_t>(cells) * cells);
  for (double& v : grid) v = prng.Unit();
  auto at = [&](int gx, int gy) { return grid[((gy % cells) * cells) + (gx % cells)]; };
  auto smooth = [](double t) { return t * t * (3 - 2 * t); };
  std::vector<double> out(static_cast<std::size_t>(kFelt) * kFelt);
  const double step = static_cast<double>(kFelt) / cells;
  for (int y = 0; y < kFelt; ++y)
    for (int x = 0; x < kFelt; ++x) {
      const double fx = x / step, fy = y / step;
      const int gx = static_cast<int>(fx), gy = static_cast<int>(fy);
      const double tx = smooth(fx - gx), ty = smooth(fy - gy);
      const double top = at(gx, gy) * (1 - tx) + at(gx + 1, gy) * tx;
      const double bottom = at(gx, gy + 1) * (1 - tx) + at(gx + 1, gy + 1) * tx;
      out[static_cast<std::size_t>(y) * kFelt + x] = top * (1 - ty) + bottom * ty;
    }
  return out;
}

}  // namespace

Bitmap DrawFelt() {
  Prng prng(0xF317);
  const std::vector<double> coarse = PeriodicNoise(prng, 4);
  const std::vector<double> fine = PeriodicNoise(prng, 16);
  Bitmap felt(kFelt, kFelt);
  for (int y = 0; y < kFelt; ++y)
    for (int x = 0; x < kFelt; ++x) {
      const std::size_t i = static_cast<std::size_t>(y) * kFelt + x;
      const double shade = 0.6 * coarse[i] + 0.4 * fine[i] + (prng.Unit() - 0.5) * 0.25;
      const int d = static_cast<int>(std::lround(shade * 18.0));  // roughly -2 .. 20
      felt.SetPixel(x, y,
                    Rgb(static_cast<std::uint8_t>(22 + d / 2), static_cast<std::uint8_t>(98 + d),
                        static_cast<std::uint8_t>(52 + d / 2)));
    }
  return felt;
}

const std::vector<TableText>& TableTexts() {
  static const std::vector<TableText> kTexts = {
      {"title.bmp", U"\u6597\u5730\u4E3B", 14},  // 斗地主, for the caption bar
      {"pass.bmp", U"\u4E0D\u51FA", 22},         // 不出
      {"landlord.bmp", U"\u5730\u4E3B", 16},     // 地主
      {"farmer.bmp", U"\u519C\u6C11", 16},       // 农民
      {"bid.bmp", U"\u53EB\u5730\u4E3B", 22},    // 叫地主
      {"no-bid.bmp", U"\u4E0D\u53EB", 22},       // 不叫
      {"win.bmp", U"\u80DC\u5229", 40},          // 胜利
      {"lose.bmp", U"\u5931\u8D25", 40},         // 失败
  };
  return kTexts;
}

PalettedImage DrawTextMask(const Fonts& fonts, const TableText& text) {
  TextStyle style;
  style.height = text.size;
  const Coverage m = fonts.cjk.Render(text.text, style);
  PalettedImage out;
  out.width = m.width;
  out.height = m.height;
  out.indices = m.alpha;
  for (int i = 0; i < 256; ++i) {
    const auto v = static_cast<std::uint8_t>(i);
    out.palette.push_back(Rgb(v, v, v));
  }
  return out;
}

}  // namespace vantrel::picgen
