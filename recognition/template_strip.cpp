// The learned strip's bank and check. The fingerprints compared are the bank's own, so the check
// sees each cell exactly as recognition will.
#include "recognition/template_strip.h"

#include "graphics/bmp_file.h"

namespace vantrel {

bool IsLearnedCell(const Bitmap& strip, int k) {
  return TwoColour(strip.Pixel(kCellWidth * k, 0)) == kBlack;
}

Bitmap EmptyLearnedStrip() {
  return Bitmap(kStripWidth, kStripHeight, kWhite);
}

void SetLearnedCell(Bitmap& strip, int k, const Bitmap& cell) {
  CopyRect(strip, {kCellWidth * k, 0}, cell, {0, 0, kCellWidth, kCellHeight});
  strip.SetPixel(kCellWidth * k, 0, kBlack);
}

int LearnedCellCount(const Bitmap& strip) {
  int count = 0;
  for (int k = 0; k < kCardCount; ++k) count += IsLearnedCell(strip, k) ? 1 : 0;
  return count;
}

namespace {

Bitmap Cell(const Bitmap& strip, int k) {
  Bitmap cell(kCellWidth, kCellHeight);
  CopyRect(cell, {0, 0}, strip, Rect{kCellWidth * k, 0, kCellWidth * (k + 1), kCellHeight});
  return cell;
}

// Whether a learned cell holds any colour but pure black and pure white.
bool InColour(const Bitmap& cell) {
  for (const Colour c : cell.Pixels()) {
    if (c != kBlack && c != kWhite) return true;
  }
  return false;
}

}  // namespace

TemplateBank BuildLearnedBank(const Bitmap& strip) {
  TemplateBank bank = BuildTemplateBank(strip);
  for (int k = 0; k < kCardCount; ++k) {
    if (!IsLearnedCell(strip, k)) continue;
    const Bitmap cell = Cell(strip, k);
    bank.Learned[k] = true;
    bank.ColourCrcs[k] = GetColourFingerprint(cell);
    bank.ColourRule = bank.ColourRule || InColour(cell);
  }
  return bank;
}

std::optional<StripProblem> CheckTemplateStrip(const Bitmap& strip) {
  if (strip.Width() != kStripWidth || strip.Height() != kStripHeight) {
    return StripProblem{StripProblem::Kind::kWrongSize, strip.Width(), strip.Height()};
  }
  const TemplateBank bank = BuildLearnedBank(strip);
  bool any_learned = false;
  for (int k = 0; k < kCardCount; ++k) {
    if (!bank.Learned[k]) continue;
    any_learned = true;
    for (int j = 0; j < k; ++j) {
      // By the two-colour rule alone a shape is one card; by the colour rule a shape and colour.
      if (bank.Learned[j] && bank.TemplateCrcs[j] == bank.TemplateCrcs[k] &&
          (!bank.ColourRule || bank.ColourCrcs[j] == bank.ColourCrcs[k])) {
        return StripProblem{StripProblem::Kind::kCardsAlike, 0, 0, j, k};
      }
    }
  }
  if (!any_learned) return StripProblem{StripProblem::Kind::kNothingLearned};
  return std::nullopt;
}

LoadedStrip LoadTemplateStrip(std::span<const std::uint8_t> bmp_file) {
  LoadedStrip loaded;
  try {
    loaded.strip = DecodeBmp(bmp_file);
  } catch (const ImageFileError&) {
    loaded.problem = StripProblem{StripProblem::Kind::kUnreadable};
    return loaded;
  }
  loaded.problem = CheckTemplateStrip(loaded.strip);
  if (loaded.problem) loaded.strip = Bitmap();
  return loaded;
}

}  // namespace vantrel
