// Card faces and backs. The corner index (rank over suit pip) is drawn top-left and repeated,
// turned by half a turn, bottom-right; the middle shows the classic pip layout, a framed letter
// for the court cards, or the joker's pip. The arts differ in the rank's font, the pips' shapes,
// the inks and the face. In the classic and the second art the big joker's pip is filled and the
// small one's outlined, so that their corners differ in shape and not only in colour, and no
// corner of one art is a corner of the other after the two-colour rule. The third art draws the
// two jokers alike, one red and one dark, as many real decks do, on a cream face with its glyphs
// anti-aliased. Relies on the card catalogue for each index's rank and suit.
#include "tools/picgen/card_art.h"

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "recognition/poke_table.h"
#include "resources/table_pictures.h"
#include "tools/picgen/prng.h"

namespace vantrel::picgen {
namespace {

constexpr int W = kCardWidth;
constexpr int H = kCardHeight;

// What sets one art apart: the fonts of the ranks and the court letters, the pips, the inks,
// the face and how ink is laid on it.
struct ArtStyle {
  const Font& rank_font;
  const Font& court_font;
  std::array<char32_t, 5> pips;  // by suit kind, 1 to 4
  bool outlined_pips;            // suit pips of thin lines
  std::u32string joker_rank[2];  // big, small, in the CJK font
  char32_t joker_pip[2];
  bool joker_pip_outlined[2];
  Colour red;
  Colour dark;
  Colour corner_face;  // the face around the corner indices
  Colour paper;        // the body between them, and the tone glyphs are edged with
  bool blended;        // anti-aliased: ink blended by coverage, not in InkTones' few tones
};

ArtStyle StyleOf(const Fonts& fonts, CardArt art) {
  if (art == CardArt::kSecond) {
    // Serif ranks, outlined suit pips, jokers as 大 and 小 over a disc and a ring, crimson ink.
    return {fonts.serif_condensed_bold,
            fonts.mono_bold,
            {0, U'\u2664', U'\u2661', U'\u2662', U'\u2667'},
            true,
            {U"\u5927", U"\u5C0F"},
            {U'\u25CF', U'\u25CB'},
            {false, true},
            kSecondRedInk,
            kSecondDarkInk,
            kWhite,
            kPaper,
            false};
  }
  if (art == CardArt::kThird) {
    // Wide sans ranks, filled pips, both jokers 王 over a crowned king, on cream.
    return {fonts.sans_bold,
            fonts.serif,
            {0, U'\u2660', U'\u2665', U'\u2666', U'\u2663'},
            false,
            {U"\u738B", U"\u738B"},
            {U'\u265A', U'\u265A'},
            {false, false},
            kThirdRedInk,
            kThirdDarkInk,
            kThirdFace,
            kThirdFace,
            true};
  }
  return {fonts.condensed_bold,
          fonts.serif_bold,
          {0, U'\u2660', U'\u2665', U'\u2666', U'\u2663'},
          false,
          {U"\u738B", U"\u738B"},  // 王
          {U'\u2605', U'\u2606'},  // filled star, outline star
          {false, true},
          kRedInk,
          kDarkInk,
          kWhite,
          kPaper,
          false};
}

// One card's ink as its art lays it.
struct Ink {
  InkTones tones;
  Colour colour;
  bool blended;

  void Paint(Bitmap& dst, const Coverage& m, int x, int y) const {
    if (blended)
      PaintBlended(dst, m, x, y, colour);
    else
      PaintToned(dst, m, x, y, tones);
  }
};

struct CardLook {
  bool joker = false;
  bool red = false;
  bool outlined_pip = false;  // a pip of thin lines, drawn bolder
  std::u32string rank;        // as printed in the corner
  char32_t pip = 0;           // suit symbol, or the joker's
};

CardLook LookOf(const ArtStyle& style, int index) {
  CardLook look;
  if (index <= 1) {
    look.joker = true;
    look.red = index == 0;
    look.rank = style.joker_rank[index];
    look.pip = style.joker_pip[index];
    look.outlined_pip = style.joker_pip_outlined[index];
    return look;
  }
  const PokeInfoType& info = PokeTable[index];
  look.rank.assign(info.name.begin(), info.name.end());
  look.red = info.kind == kHeart || info.kind == kDiamond;
  look.pip = style.pips[info.kind];
  look.outlined_pip = style.outlined_pips;
  return look;
}

// The classic look, for the overlay's small faces.
CardLook LookOf(const Fonts& fonts, int index) {
  return LookOf(StyleOf(fonts, CardArt::kClassic), index);
}

void PaintCentred(Bitmap& dst, const Coverage& m, int cx, int cy, const Ink& ink) {
  ink.Paint(dst, m, cx - m.width / 2, cy - m.height / 2);
}

// The half-turned counterpart of PaintCentred(m, cx, cy): the mask turned and placed at the
// point-mirror image, so the card is exactly symmetric.
void PaintMirrored(Bitmap& dst, const Coverage& m, int cx, int cy, const Ink& ink) {
  const int left = cx - m.width / 2;
  const int top = cy - m.height / 2;
  ink.Paint(dst, Rotate180(m), W - left - m.width, H - top - m.height);
}

// The glyphs-apart variant's change to a red card's rank: a nick of two pixels, the first pixel of
// full ink (row by row from the top) and its right neighbour cleared, so that the glyph differs
// from the same rank's dark one in a few pixels in every art, toned or blended.
void Nick(Coverage& m) {
  std::uint8_t most = 0;
  for (std::uint8_t a : m.alpha) most = std::max(most, a);
  for (int y = 0; y < m.height; ++y)
    for (int x = 0; x < m.width; ++x)
      if (m.At(x, y) == most) {
        m.At(x, y) = 0;
        if (x + 1 < m.width) m.At(x + 1, y) = 0;
        return;
      }
}

// One size for every rank, so that all corners look alike: the largest at which "10", the widest
// rank, fits the corner.
Coverage RankGlyph(const Fonts& fonts, const ArtStyle& art, const CardLook& look, int max_width,
                   int max_height) {
  if (look.joker) {
    TextStyle bold;  // the CJK font has thin strokes only
    bold.embolden = 0.8;
    return fonts.cjk.RenderFitting(look.rank, max_width, max_height, bold);
  }
  TextStyle style;
  style.height = art.rank_font.FittingSize(U"10", max_width, max_height);
  return art.rank_font.Render(look.rank, style);
}

Coverage Pip(const Fonts& fonts, const CardLook& look, int size) {
  TextStyle style;
  if (look.outlined_pip) style.embolden = size / 24.0;  // an outlined pip's lines are thin
  return fonts.sans.RenderFitting(std::u32string(1, look.pip), size, size, style);
}

// The face-beside-pip variant's bit of the face inside the corner, right of the corner's pip, as
// a real deck's index shows the edge of its picture or of a centre pip: the left columns of a
// centre pip (upright or turned) beside the ranks 4 to 10, whose pip layouts have a column near
// the index, and of the court letter beside J, Q and K; nothing beside A, 2, 3 and the jokers,
// whose middles stand clear. Its place, from a generator seeded by the art and the card: its top
// row (below the rank, so that the rank keeps its own rows) and how many columns stand in the
// corner. Always a column of face between it and the pip, and inside columns 17..19 and rows
// 16..26 (rows 27 to 29 stay paper).
void PaintFaceBesidePip(Bitmap& card, const Fonts& fonts, const ArtStyle& style, CardArt art,
                        int index, const CardLook& look, const Ink& ink) {
  if (look.joker) return;
  const std::u32string& r = look.rank;
  const bool court = r == U"K" || r == U"Q" || r == U"J";
  if (!court && (r == U"A" || r == U"2" || r == U"3")) return;
  Prng prng(1000 * (static_cast<std::uint64_t>(art) + 1) + index);
  const Coverage upright = court ? style.court_font.RenderFitting(r, 26, 24) : Pip(fonts, look, 11);
  const bool turned = prng.Below(2) == 1;  // as the card's lower half draws it
  const int left = 17 + prng.Below(2);
  const int top = 16 + prng.Below(4);
  constexpr int kRight = 19, kBottom = 26;
  const Coverage bit = turned ? Rotate180(upright) : upright;
  const int height = std::min(bit.height, kBottom + 1 - top);
  // The bit's part in the corner starts at its first inked column within the rows shown, so that
  // a letter blank at its left there (the J's) still shows its edge.
  int first = 0;
  const auto inked = [&](int x) {
    for (int y = 0; y < height; ++y)
      if (bit.At(x, y)) return true;
    return false;
  };
  while (first < bit.width && !inked(first)) ++first;
  Coverage part(std::min(bit.width - first, kRight + 1 - left), height);
  for (int y = 0; y < part.height; ++y)
    for (int x = 0; x < part.width; ++x) part.At(x, y) = bit.At(first + x, y);
  ink.Paint(card, part, left, top);
}

// Where the pips of the number cards stand, on a grid of three columns (0 left, 1 middle,
// 2 right) and seven rows (0 top to 6 bottom). Pips below the middle row are upside down.
const std::vector<std::pair<int, int>>& PipLayout(int value) {
  static const std::array<std::vector<std::pair<int, int>>, 11> kLayouts = {{
      {},
      {},
      {{1, 0}, {1, 6}},                                                                  // 2
      {{1, 0}, {1, 3}, {1, 6}},                                                          // 3
      {{0, 0}, {2, 0}, {0, 6}, {2, 6}},                                                  // 4
      {{0, 0}, {2, 0}, {1, 3}, {0, 6}, {2, 6}},                                          // 5
      {{0, 0}, {2, 0}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},                                  // 6
      {{0, 0}, {2, 0}, {1, 1}, {0, 3}, {2, 3}, {0, 6}, {2, 6}},                          // 7
      {{0, 0}, {2, 0}, {1, 1}, {0, 3}, {2, 3}, {1, 5}, {0, 6}, {2, 6}},                  // 8
      {{0, 0}, {2, 0}, {0, 2}, {2, 2}, {1, 3}, {0, 4}, {2, 4}, {0, 6}, {2, 6}},          // 9
      {{0, 0}, {2, 0}, {1, 1}, {0, 2}, {2, 2}, {0, 4}, {2, 4}, {1, 5}, {0, 6}, {2, 6}},  // 10
  }};
  return kLayouts[value];
}

void DrawMiddle(Bitmap& card, const Fonts& fonts, const ArtStyle& art, const CardLook& look,
                const Ink& ink) {
  const int cx = W / 2;
  const int cy = H / 2;
  if (look.joker) {
    const Coverage star = Pip(fonts, look, 34);
    PaintCentred(card, star, cx, cy, ink);
    const Coverage word = art.rank_font.RenderFitting(U"JOKER", 34, 8);
    PaintCentred(card, word, cx, 14, ink);
    PaintMirrored(card, word, cx, 14, ink);
    return;
  }
  // Rank values for the layout: 2..10 by name; A, K, Q, J have their own middles.
  const std::u32string& r = look.rank;
  if (r == U"A") {
    PaintCentred(card, Pip(fonts, look, 30), cx, cy, ink);
    return;
  }
  if (r == U"K" || r == U"Q" || r == U"J") {
    // A thin frame in a light tone of the ink, a large letter and a pip.
    const Colour frame = ink.tones.tone[6];
    for (int x = 21; x <= 55; ++x) {
      card.SetPixel(x, 5, frame);
      card.SetPixel(x, 90, frame);
    }
    for (int y = 5; y <= 90; ++y) {
      card.SetPixel(21, y, frame);
      card.SetPixel(55, y, frame);
    }
    const Coverage letter = art.court_font.RenderFitting(r, 26, 24);
    PaintCentred(card, letter, cx, 24, ink);
    PaintMirrored(card, letter, cx, 24, ink);
    PaintCentred(card, Pip(fonts, look, 16), cx, cy, ink);
    return;
  }
  const int value = std::stoi(std::string(r.begin(), r.end()));
  const Coverage pip = Pip(fonts, look, 11);
  constexpr std::array<int, 3> kColumns = {26, 38, 50};
  for (auto [column, row] : PipLayout(value)) {
    if (row <= 3)
      PaintCentred(card, pip, kColumns[column], 12 + (83 - 12) * row / 6, ink);
    else  // drawn as the mirror of the upright pip it faces
      PaintMirrored(card, pip, kColumns[2 - column], 12 + (83 - 12) * (6 - row) / 6, ink);
  }
}

// The face, its middle drawn or left as paper.
Bitmap DrawFace(const Fonts& fonts, CardArt art, int index, ArtVariant variant, bool middle) {
  const ArtStyle style = StyleOf(fonts, art);
  const CardLook look = LookOf(style, index);
  const Colour colour = look.red ? style.red : style.dark;
  const Ink ink{InkTones(style.paper, colour), colour, style.blended};
  Bitmap card(W, H, style.corner_face);
  // The body between the two corner indices is paper; so are rows 27 to 29 of the corner.
  for (int y = 27; y <= H - 1 - 27; ++y)
    for (int x = 1; x < W - 1; ++x) card.SetPixel(x, y, style.paper);

  // Corner index within columns 1..19 and rows 1..26: rank from row 3, pip below it. The
  // variants: red ranks nicked; the pip one row lower beside every other rank; a bit of the face
  // beside the pip.
  Coverage rank = RankGlyph(fonts, style, look, 16, 12);
  if (variant == ArtVariant::kGlyphsApart && look.red) Nick(rank);
  ink.Paint(card, rank, 10 - rank.width / 2, 3);
  const Coverage pip = Pip(fonts, look, look.joker ? 11 : 10);
  const bool lower = variant == ArtVariant::kPipsApart && !look.joker && (index - 2) / 4 % 2 == 1;
  ink.Paint(card, pip, 10 - pip.width / 2, lower ? 17 : 16);
  if (variant == ArtVariant::kFaceBesidePip)
    PaintFaceBesidePip(card, fonts, style, art, index, look, ink);

  if (middle) DrawMiddle(card, fonts, style, look, ink);

  // The same index upside down in the opposite corner.
  for (int y = 1; y <= 26; ++y)
    for (int x = 1; x <= 19; ++x) card.SetPixel(W - 1 - x, H - 1 - y, card.Pixel(x, y));

  for (int x = 0; x < W; ++x) {
    card.SetPixel(x, 0, kBlack);
    card.SetPixel(x, H - 1, kBlack);
  }
  for (int y = 0; y < H; ++y) {
    card.SetPixel(0, y, kBlack);
    card.SetPixel(W - 1, y, kBlack);
  }
  return card;
}

}  // namespace

Bitmap DrawCardFace(const Fonts& fonts, CardArt art, int index, ArtVariant variant) {
  return DrawFace(fonts, art, index, variant, true);
}

Bitmap DrawCornerIndices(const Fonts& fonts, CardArt art, ArtVariant variant) {
  const int w = kTopLeftIndex.Width(), h = kTopLeftIndex.Height();
  Bitmap strip(w * kCardCount, 2 * h);
  for (int k = 0; k < kCardCount; ++k) {
    const Bitmap face = DrawFace(fonts, art, k, variant, false);
    CopyRect(strip, {w * k, 0}, face, kTopLeftIndex);
    CopyRect(strip, {w * k, h}, face, kBottomRightIndex);
  }
  return strip;
}

Bitmap DrawCardBack() {
  Bitmap card(W, H, kWhite);
  // A blue diamond lattice inside a white margin; the outline is two pixels of black, so the row
  // just inside the top outline is black too (how a face-down card is told from a face-up one).
  const Colour field = Rgb(28, 56, 132);
  const Colour line = Rgb(92, 132, 212);
  const Colour knot = Rgb(208, 220, 246);
  for (int y = 4; y <= H - 5; ++y)
    for (int x = 4; x <= W - 5; ++x) {
      const int u = (x + y) % 8;
      const int v = (x - y + 800) % 8;
      Colour c = field;
      if (u == 0 || v == 0) c = line;
      if (u == 0 && v == 0) c = knot;
      card.SetPixel(x, y, c);
    }
  for (int x = 5; x <= W - 6; ++x) {
    card.SetPixel(x, 5, line);
    card.SetPixel(x, H - 6, line);
  }
  for (int y = 5; y <= H - 6; ++y) {
    card.SetPixel(5, y, line);
    card.SetPixel(W - 6, y, line);
  }
  for (int ring = 0; ring < 2; ++ring) {
    for (int x = ring; x < W - ring; ++x) {
      card.SetPixel(x, ring, kBlack);
      card.SetPixel(x, H - 1 - ring, kBlack);
    }
    for (int y = ring; y < H - ring; ++y) {
      card.SetPixel(ring, y, kBlack);
      card.SetPixel(W - 1 - ring, y, kBlack);
    }
  }
  return card;
}

namespace {

constexpr int kSmallW = 23;  // the card within its 25 x 35 cell
constexpr int kSmallH = 33;
constexpr Colour kSmallOutline = Rgb(44, 46, 44);

// A small card's outline with its corner pixels softened into the overlay's green.
void SmallFrame(Bitmap& cell) {
  for (int x = 0; x < kSmallW; ++x) {
    cell.SetPixel(x, 0, kSmallOutline);
    cell.SetPixel(x, kSmallH - 1, kSmallOutline);
  }
  for (int y = 0; y < kSmallH; ++y) {
    cell.SetPixel(0, y, kSmallOutline);
    cell.SetPixel(kSmallW - 1, y, kSmallOutline);
  }
  const Colour corner = Mix(kOverlayGreen, kSmallOutline, 128);
  for (auto [x, y] :
       {std::pair{0, 0}, {kSmallW - 1, 0}, {0, kSmallH - 1}, {kSmallW - 1, kSmallH - 1}})
    cell.SetPixel(x, y, corner);
}

}  // namespace

Bitmap DrawSmallFace(const Fonts& fonts, int index) {
  const CardLook look = LookOf(fonts, index);
  Bitmap cell(25, 35, kOverlayGreen);
  for (int y = 0; y < kSmallH; ++y)
    for (int x = 0; x < kSmallW; ++x) cell.SetPixel(x, y, kWhite);
  const Colour ink = look.red ? kRedInk : kDarkInk;
  if (look.joker) {
    const Coverage word = fonts.condensed_bold.RenderFitting(U"JOKER", 19, 6);
    PaintBlended(cell, word, 11 - word.width / 2, 3, ink);
    TextStyle style;
    if (index == 1) style.embolden = 0.7;  // the outline star's lines are thin
    const Coverage star = fonts.sans.RenderFitting(std::u32string(1, look.pip), 19, 19, style);
    PaintBlended(cell, star, 11 - star.width / 2, 19 - star.height / 2, ink);
  } else {
    // The rank large in the top-left corner, the suit below it.
    TextStyle style;
    style.height = fonts.condensed_bold.FittingSize(U"10", 15, 12);
    const Coverage rank = fonts.condensed_bold.Render(look.rank, style);
    PaintBlended(cell, rank, 2, 3, ink);
    const Coverage pip = fonts.sans.RenderFitting(std::u32string(1, look.pip), 13, 13);
    PaintBlended(cell, pip, 12 - pip.width / 2, 24 - pip.height / 2, ink);
  }
  SmallFrame(cell);
  return cell;
}

Bitmap DrawSmallBack() {
  Bitmap cell(25, 35, kOverlayGreen);
  const Colour field = Rgb(28, 56, 132);
  const Colour line = Rgb(92, 132, 212);
  for (int y = 0; y < kSmallH; ++y)
    for (int x = 0; x < kSmallW; ++x) {
      const bool margin = x < 2 || y < 2 || x > kSmallW - 3 || y > kSmallH - 3;
      const int u = (x + y) % 4;
      const int v = (x - y + 400) % 4;
      cell.SetPixel(x, y, margin ? kWhite : (u == 0 || v == 0) ? line : field);
    }
  SmallFrame(cell);
  return cell;
}

}  // namespace vantrel::picgen
