// Fingerprints, matching and the template bank build.
#include "recognition/fingerprint.h"

#include <vector>

#include "graphics/bmp_form.h"
#include "recognition/crc32.h"

namespace vantrel {

std::uint32_t GetCardFingerprint(Bitmap& image) {
  std::vector<std::uint8_t> form;
  image.ReduceToTwoColours();
  WriteTwoColourBmp(image, form);
  std::uint32_t reg = 0xFFFFFFFF;
  if (!form.empty()) CrcUpdate(form.data(), form.size(), reg);
  return ~reg;
}

int TemplateBank::Find(std::uint32_t fingerprint) const {
  for (int k = 0; k < kCardCount; ++k) {
    if (TemplateCrcs[k] == fingerprint) return k;
  }
  return -1;
}

int MatchCardCell(const TemplateBank& bank, Bitmap& cell) {
  cell.SetPixel(0, 0, kBlack);
  return bank.Find(GetCardFingerprint(cell));
}

TemplateBank BuildTemplateBank(const Bitmap& imgTemplet) {
  TemplateBank bank;
  // One working image for all cells: after the first fingerprint it is two-coloured, and each
  // later copy converts as it lands, which gives the same images as fresh colour copies.
  Bitmap work(kCellWidth, kCellHeight);
  for (int k = 0; k < kCardCount; ++k) {
    CopyRect(work, {0, 0}, imgTemplet, Rect{kCellWidth * k, 0, kCellWidth * (k + 1), kCellHeight});
    bank.TemplateCrcs[k] = GetCardFingerprint(work);
  }
  return bank;
}

}  // namespace vantrel
