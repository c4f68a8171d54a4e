// Corner traits from a corner's colours. Every threshold is relative to the corner's own face and
// its own strongest ink, so that one glyph drawn in two inks, or on two faces, gives one shape.
// Colour is named only when the ink is plainly red or plainly dark throughout; anything else
// (blue or green inks, mixed inks, light ink on a dark face) is unclear and says nothing. The pip
// is the glyph under the rank alone, whatever of the face a real deck shows beside it.
#include "recognition/corner_traits.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <map>
#include <utility>
#include <vector>

#include "recognition/fingerprint.h"

namespace vantrel {
namespace {

// The corner's inside: the outline's row 0 and column 0 are the card's edge, not its face.
constexpr int kFirst = 1;

// Below this a corner has no ink worth reading (a blank face, a back's even pattern).
constexpr int kLeastInk = 96;
// The ink of a band row, as a fraction of the strongest: faint anti-aliased rims still count, so
// the gap between rank and pip is a row without any ink.
constexpr int kBandDivisor = 4;
// A part with fewer inked pixels than this is a speck, not a glyph.
constexpr int kLeastShapePixels = 4;
// Strong ink pixels (at least 60% of the strongest) decide the colour, and there must be a few.
constexpr int kLeastStrongPixels = 6;
// How far the pip's middle may stand from the rank's, in pixels: a glyph of odd width and one of
// even width centred on one column differ by half a pixel, their faint rims by a little more.
constexpr int kMostOffCentre = 2;

struct Rgb3 {
  int r, g, b;
};

Rgb3 Split(Colour c) {
  return {RedOf(c), GreenOf(c), BlueOf(c)};
}

int Distance(Rgb3 a, Rgb3 b) {
  return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b);
}

Rgb3 FaceOf(const Bitmap& cell) {
  std::map<Colour, int> counts;
  for (int y = kFirst; y < kCellHeight; ++y)
    for (int x = kFirst; x < kCellWidth; ++x) ++counts[cell.Pixel(x, y)];
  Colour face = kWhite;
  int most = 0;
  for (const auto& [colour, count] : counts) {
    if (count > most) face = colour, most = count;
  }
  return Split(face);
}

// How far each pixel of the inside stands from the face.
struct InkMap {
  int at[kCellHeight][kCellWidth] = {};
  int strongest = 0;
};

InkMap MapInk(const Bitmap& cell, Rgb3 face) {
  InkMap map;
  for (int y = kFirst; y < kCellHeight; ++y)
    for (int x = kFirst; x < kCellWidth; ++x) {
      map.at[y][x] = Distance(Split(cell.Pixel(x, y)), face);
      map.strongest = std::max(map.strongest, map.at[y][x]);
    }
  return map;
}

// Which pixels of the inside belong to a part.
using PartMask = std::array<std::array<bool, kCellWidth>, kCellHeight>;

PartMask Rows(int top, int bottom) {
  PartMask mask{};
  for (int y = top; y <= bottom; ++y)
    for (int x = kFirst; x < kCellWidth; ++x) mask[y][x] = true;
  return mask;
}

CornerShape ShapeOf(const InkMap& map, const PartMask& part) {
  int strongest = 0;
  for (int y = kFirst; y < kCellHeight; ++y)
    for (int x = kFirst; x < kCellWidth; ++x)
      if (part[y][x]) strongest = std::max(strongest, map.at[y][x]);
  int left = kCellWidth, right = -1, high = kCellHeight, low = -1, count = 0;
  const auto inked = [&](int x, int y) { return part[y][x] && 2 * map.at[y][x] >= strongest; };
  for (int y = kFirst; y < kCellHeight; ++y)
    for (int x = kFirst; x < kCellWidth; ++x) {
      if (!inked(x, y)) continue;
      left = std::min(left, x), right = std::max(right, x);
      high = std::min(high, y), low = std::max(low, y);
      ++count;
    }
  CornerShape shape;
  if (count < kLeastShapePixels) return shape;
  shape.width = right - left + 1;
  shape.height = low - high + 1;
  for (int y = high; y <= low; ++y)
    for (int x = left; x <= right; ++x) shape.ink.push_back(inked(x, y));
  return shape;
}

// Ink that counts for bands and pieces: faint anti-aliased rims too.
bool Faint(const InkMap& map, int x, int y) {
  return kBandDivisor * map.at[y][x] >= map.strongest;
}

struct Box {
  int left = kCellWidth, right = -1, top = kCellHeight, bottom = -1;

  void Add(int x, int y) {
    left = std::min(left, x), right = std::max(right, x);
    top = std::min(top, y), bottom = std::max(bottom, y);
  }
  void Add(const Box& b) { Add(b.left, b.top), Add(b.right, b.bottom); }
  bool Overlaps(const Box& b) const {
    return left <= b.right && b.left <= right && top <= b.bottom && b.top <= bottom;
  }
  int TwiceCentre() const { return left + right; }
};

// The 8-connected runs of faint ink within rows top..bottom: which run each pixel is in (-1 for
// none), and each run's box and count of pixels.
struct Pieces {
  std::array<std::array<int, kCellWidth>, kCellHeight> of;
  std::vector<Box> box;
  std::vector<int> pixels;
};

Pieces PiecesOf(const InkMap& map, int top, int bottom) {
  Pieces pieces;
  for (auto& row : pieces.of) row.fill(-1);
  for (int y = top; y <= bottom; ++y)
    for (int x = kFirst; x < kCellWidth; ++x) {
      if (!Faint(map, x, y) || pieces.of[y][x] >= 0) continue;
      const int id = static_cast<int>(pieces.box.size());
      pieces.box.emplace_back();
      pieces.pixels.push_back(0);
      // Each pixel is pushed once, when it joins the piece: the inside's size bounds the stack.
      std::array<std::pair<int, int>, kCellWidth * kCellHeight> stack;
      int depth = 0;
      stack[depth++] = {x, y};
      pieces.of[y][x] = id;
      while (depth > 0) {
        const auto [px, py] = stack[--depth];
        pieces.box[id].Add(px, py);
        ++pieces.pixels[id];
        for (int dy = -1; dy <= 1; ++dy)
          for (int dx = -1; dx <= 1; ++dx) {
            const int nx = px + dx, ny = py + dy;
            if (nx < kFirst || nx >= kCellWidth || ny < top || ny > bottom) continue;
            if (pieces.of[ny][nx] >= 0 || !Faint(map, nx, ny)) continue;
            pieces.of[ny][nx] = id;
            stack[depth++] = {nx, ny};
          }
      }
    }
  return pieces;
}

// Whether a piece runs out of the corner at its right or bottom edge: the face's ink, a picture
// or a centre pip cut off there, for the index stands clear of those edges.
bool CutOff(const Box& piece) {
  return piece.right == kCellWidth - 1 || piece.bottom == kCellHeight - 1;
}

// Where the rank glyph stands: its pieces' boxes, specks and the face's ink left out (neither is
// part of the glyph, so neither says where its middle is).
Box RankBox(const InkMap& map, int top, int bottom) {
  const Pieces pieces = PiecesOf(map, top, bottom);
  Box rank;
  for (std::size_t p = 0; p < pieces.box.size(); ++p)
    if (pieces.pixels[p] >= kLeastShapePixels && !CutOff(pieces.box[p])) rank.Add(pieces.box[p]);
  return rank;
}

// The pip: the ink below the rank that stands under the rank glyph, and nothing beside it. A real
// deck's corner shows beside its pip the edge of the face picture or of a centre pip, different
// on each card, so all the ink below the rank would differ between cards of one suit.
//
// The ink below the rank falls into pieces, 8-connected runs of faint ink. The pip is the piece
// met first straight down from the middle of the rank glyph, with every piece whose box overlaps
// the boxes taken, until no more do; it is read only when it stands centred under the rank.
// Why this cannot make two suits one: it takes whole pieces, never a part of one, and all of the
// pip glyph (a filled pip is one piece; an outlined one's inner pieces lie within its outline's
// box); what it leaves out stands clear of the pip's box on every side. So a pip read is the
// whole glyph under the rank, with at most some face ink that reaches into its box, and two
// corners share a pip only if the ink under their ranks is one shape pixel for pixel, which two
// suits' glyphs are not. Face ink taken in makes that corner's pip its own: a share lost, never a
// false one. Nor is a bit of face on its own read as the pip: a pip stands right under the rank,
// so the first piece down the rank's middle is the pip's; where none is met, or what is met is
// off-centre (no pip under the rank), the corner has no pip, which says nothing.
//
// Here: the pip under a rank glyph standing in `rank`, in the rows from `below` down.
PartMask PipUnderRank(const InkMap& map, const Box& rank, int below) {
  PartMask piece_of{};
  if (rank.right < 0) return piece_of;  // no glyph in the rank's rows, only specks or the face's
  const Pieces pieces = PiecesOf(map, below, kCellHeight - 1);
  const auto& piece = pieces.of;

  // The first piece down the rank's middle column (or the columns beside it, for a middle that
  // falls between two).
  const int middle = rank.TwiceCentre() / 2;
  int first = -1;
  for (int y = below; y < kCellHeight && first < 0; ++y)
    for (int x = std::max(kFirst, middle - 1); x <= std::min(kCellWidth - 1, middle + 1); ++x)
      if (piece[y][x] >= 0) {
        first = piece[y][x];
        break;
      }
  if (first < 0) return piece_of;
  std::vector<bool> taken(pieces.box.size(), false);
  taken[first] = true;
  Box pip = pieces.box[first];
  for (bool grew = true; grew;) {
    grew = false;
    for (std::size_t p = 0; p < pieces.box.size(); ++p)
      if (!taken[p] && pieces.box[p].Overlaps(pip))
        taken[p] = true, pip.Add(pieces.box[p]), grew = true;
  }
  if (std::abs(pip.TwiceCentre() - rank.TwiceCentre()) > 2 * kMostOffCentre) return piece_of;
  for (int y = below; y < kCellHeight; ++y)
    for (int x = kFirst; x < kCellWidth; ++x)
      piece_of[y][x] = piece[y][x] >= 0 && taken[piece[y][x]];
  return piece_of;
}

// Red keeps its red channel where the face's green and blue fall away; the test is against the
// face's own balance, so that a cream face's warmth is not taken for red.
bool Reddish(Rgb3 p, Rgb3 face, int margin) {
  return (p.r - p.g) - (face.r - face.g) >= margin;
}

InkColour ColourOf(const Bitmap& cell, const InkMap& map, Rgb3 face) {
  long sum_r = 0, sum_g = 0, sum_b = 0;
  int full = 0, strong = 0, red = 0, dark = 0;
  for (int y = kFirst; y < kCellHeight; ++y)
    for (int x = kFirst; x < kCellWidth; ++x) {
      const int ink = map.at[y][x];
      if (10 * ink < 6 * map.strongest) continue;
      const Rgb3 p = Split(cell.Pixel(x, y));
      ++strong;
      red += Reddish(p, face, 40);
      dark += !Reddish(p, face, 25);
      if (10 * ink >= 9 * map.strongest) sum_r += p.r, sum_g += p.g, sum_b += p.b, ++full;
    }
  if (strong < kLeastStrongPixels) return InkColour::kUnclear;
  const int r = static_cast<int>(sum_r / full), g = static_cast<int>(sum_g / full),
            b = static_cast<int>(sum_b / full);
  if (red == strong && r >= 110 && r - g >= 70 && r - b >= 30) return InkColour::kRed;
  if (dark == strong && std::max({r, g, b}) <= 100) return InkColour::kBlack;
  return InkColour::kUnclear;
}

}  // namespace

CornerTraits ReadCornerTraits(const Bitmap& cell) {
  CornerTraits traits;
  if (cell.Width() < kCellWidth || cell.Height() < kCellHeight) return traits;
  const Rgb3 face = FaceOf(cell);
  const InkMap map = MapInk(cell, face);
  if (map.strongest < kLeastInk) return traits;
  traits.colour = ColourOf(cell, map, face);

  // Bands: runs of rows with any ink. The rank is the first; the pip stands below it. A corner
  // of one band (rank and pip touching) gives no parts: where one ends is not known. The face's
  // ink cut off at the corner's edge makes no band, so that a picture's edge running past the
  // row between rank and pip does not join the two.
  const Pieces pieces = PiecesOf(map, kFirst, kCellHeight - 1);
  std::vector<bool> cut_off(pieces.box.size());
  for (std::size_t p = 0; p < pieces.box.size(); ++p) cut_off[p] = CutOff(pieces.box[p]);
  struct Band {
    int top, bottom;
  };
  std::vector<Band> bands;
  for (int y = kFirst; y < kCellHeight; ++y) {
    bool inked = false;
    for (int x = kFirst; x < kCellWidth; ++x) {
      const int p = pieces.of[y][x];
      inked = inked || (p >= 0 && !cut_off[p]);
    }
    if (!inked) continue;
    if (!bands.empty() && bands.back().bottom == y - 1) {
      bands.back().bottom = y;
    } else {
      bands.push_back({y, y});
    }
  }
  if (bands.size() < 2) return traits;
  const Band& rank = bands.front();
  traits.rank = ShapeOf(map, Rows(rank.top, rank.bottom));
  if (traits.rank.Empty()) return traits;  // a speck above: no glyph to read a pip under
  traits.pip =
      ShapeOf(map, PipUnderRank(map, RankBox(map, rank.top, rank.bottom), rank.bottom + 1));
  return traits;
}

}  // namespace vantrel
