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

void FoldColourRow(const Colour* row, std::uint32_t& reg) {
  std::uint8_t bytes[3 * kCellWidth];
  for (int x = 0; x < kCellWidth; ++x) {
    bytes[3 * x] = RedOf(row[x]);
    bytes[3 * x + 1] = GreenOf(row[x]);
    bytes[3 * x + 2] = BlueOf(row[x]);
  }
  CrcUpdate(bytes, sizeof bytes, reg);
}

std::uint32_t GetColourFingerprint(const Bitmap& image) {
  std::uint32_t reg = 0xFFFFFFFF;
  Colour row[kCellWidth];
  for (int y = 0; y < kCellHeight; ++y) {
    for (int x = 0; x < kCellWidth; ++x) {
      row[x] = image.Contains(x, y) ? image.Pixel(x, y) : kWhite;
    }
    if (y == 0) row[0] = kBlack;
    FoldColourRow(row, reg);
  }
  return ~reg;
}

int MatchCardCell(const TemplateBank& bank, Bitmap& cell) {
  cell.SetPixel(0, 0, kBlack);
  // The colours are gone once the cell is two-coloured; a bank that may ask for them keeps them.
  const Bitmap colour = bank.ColourRule ? cell : Bitmap();
  return bank.Find(GetCardFingerprint(cell), [&] { return GetColourFingerprint(colour); });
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
