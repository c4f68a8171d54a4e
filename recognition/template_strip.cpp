// The learned strip's check. The fingerprints compared are the template bank's own, so the check
// sees each cell exactly as recognition will.
#include "recognition/template_strip.h"

#include <string>

#include "graphics/bmp_file.h"
#include "recognition/card_names.h"

namespace vantrel {

bool IsLearnedCell(const Bitmap& strip, int k) {
  return TwoColour(strip.Pixel(kCellWidth * k, 0)) == kBlack;
}

std::string TemplateStripFault(const Bitmap& strip) {
  if (strip.Width() != kStripWidth || strip.Height() != kStripHeight) {
    return "大小为 " + std::to_string(strip.Width()) + "×" + std::to_string(strip.Height()) +
           "，应为 " + std::to_string(kStripWidth) + "×" + std::to_string(kStripHeight);
  }
  const TemplateBank bank = BuildTemplateBank(strip);
  bool any_learned = false;
  for (int k = 0; k < kCardCount; ++k) {
    if (!IsLearnedCell(strip, k)) continue;
    any_learned = true;
    for (int j = 0; j < k; ++j) {
      if (IsLearnedCell(strip, j) && bank.TemplateCrcs[j] == bank.TemplateCrcs[k]) {
        return CardChineseName(j) + " 与 " + CardChineseName(k) + " 的牌角相同";
      }
    }
  }
  if (!any_learned) return "一张牌也没有学会";
  return {};
}

LoadedStrip LoadTemplateStrip(std::span<const std::uint8_t> bmp_file) {
  LoadedStrip loaded;
  try {
    loaded.strip = DecodeBmp(bmp_file);
  } catch (const ImageFileError&) {
    loaded.fault = "不是可读的 BMP 图片";
    return loaded;
  }
  loaded.fault = TemplateStripFault(loaded.strip);
  if (!loaded.fault.empty()) loaded.strip = Bitmap();
  return loaded;
}

}  // namespace vantrel
