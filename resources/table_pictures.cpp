// The simulated game's pictures, decoded from the files compiled in by cmake/EmbedFiles.cmake.
#include "resources/table_pictures.h"

#include "graphics/bmp_file.h"
#include "table_files.h"

namespace vantrel {

namespace {

// The classic art breaks out of the switch to the single return after it, so every path returns a
// file without a default case.
std::span<const std::uint8_t> CardsFile(CardArt art) {
  switch (art) {
    case CardArt::kSecond:
      return table_files::cards_second_bmp();
    case CardArt::kThird:
      return table_files::cards_third_bmp();
    case CardArt::kClassic:
      break;
  }
  return table_files::cards_bmp();
}

// The variant's corner indices: 54 cells of kTopLeftIndex's size side by side, cell k those of
// face k, the top-left index in the upper row and the bottom-right one below it.
std::span<const std::uint8_t> CornersFile(CardArt art, ArtVariant variant) {
  using namespace table_files;
  // kAsDrawn has no corners file: every variant other than kPipsApart and kFaceBesidePip falls to
  // the glyphs-apart file, and only LoadTablePictures' check keeps kAsDrawn from reading it.
  switch (art) {
    case CardArt::kSecond:
      return variant == ArtVariant::kPipsApart       ? corners_second_pips_apart_bmp()
             : variant == ArtVariant::kFaceBesidePip ? corners_second_face_beside_pip_bmp()
                                                     : corners_second_glyphs_apart_bmp();
    case CardArt::kThird:
      return variant == ArtVariant::kPipsApart       ? corners_third_pips_apart_bmp()
             : variant == ArtVariant::kFaceBesidePip ? corners_third_face_beside_pip_bmp()
                                                     : corners_third_glyphs_apart_bmp();
    case CardArt::kClassic:
      break;
  }
  return variant == ArtVariant::kPipsApart       ? corners_classic_pips_apart_bmp()
         : variant == ArtVariant::kFaceBesidePip ? corners_classic_face_beside_pip_bmp()
                                                 : corners_classic_glyphs_apart_bmp();
}

// Cell k of the corners strip is w wide. Its upper h rows are the top-left index and its lower h
// rows the bottom-right one, and both go to card k at x = 77k. With the 20 x 30 index, cell 2 (x
// 40 to 60) lands at (154, 0) and at (154 + 57, 66). A 1080-wide strip stops the loop after k =
// 53, so the back keeps its drawing.
void PutCornerIndices(Bitmap& cards, const Bitmap& corners) {
  const int w = kTopLeftIndex.Width(), h = kTopLeftIndex.Height();
  for (int k = 0; k * w < corners.Width(); ++k) {
    const int left = kCardWidth * k;
    CopyRect(cards, {left + kTopLeftIndex.Left, kTopLeftIndex.Top}, corners,
             Rect{w * k, 0, w * k + w, h});
    CopyRect(cards, {left + kBottomRightIndex.Left, kBottomRightIndex.Top}, corners,
             Rect{w * k, h, w * k + w, 2 * h});
  }
}

}  // namespace

TablePictures LoadTablePictures(CardArt art, ArtVariant variant) {
  TablePictures t;
  t.cards = DecodeBmp(CardsFile(art));
  if (variant != ArtVariant::kAsDrawn)
    PutCornerIndices(t.cards, DecodeBmp(CornersFile(art, variant)));
  t.felt = DecodeBmp(table_files::felt_bmp());
  t.title = DecodeBmp(table_files::title_bmp());
  t.pass = DecodeBmp(table_files::pass_bmp());
  t.landlord = DecodeBmp(table_files::landlord_bmp());
  t.farmer = DecodeBmp(table_files::farmer_bmp());
  t.bid = DecodeBmp(table_files::bid_bmp());
  t.no_bid = DecodeBmp(table_files::no_bid_bmp());
  t.win = DecodeBmp(table_files::win_bmp());
  t.lose = DecodeBmp(table_files::lose_bmp());
  return t;
}

// Names compare exactly, so each name CardArtName gives parses back to its art, and any other
// spelling gives none.
std::optional<CardArt> ParseCardArt(std::string_view name) {
  for (CardArt art : kCardArts)
    if (name == CardArtName(art)) return art;
  return std::nullopt;
}

}  // namespace vantrel
