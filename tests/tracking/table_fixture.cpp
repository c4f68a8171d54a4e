// The table builder's drawing and the recorders.
#include "tests/tracking/table_fixture.h"

#include <algorithm>

#include "recognition/poke_table.h"
#include "tests/tracking/test_pictures.h"
#include "tracking/table_geometry.h"

namespace vantrel::testing {
namespace {

// Full-size card cell, 77 x 96; fanned cards in a row start 20 pixels apart, each covering most of
// the one before.
constexpr int kCardW = 77;
constexpr int kCardH = 96;
constexpr int kFan = 20;
constexpr Colour kBackBlue = 0x283CA0;
// Probe points for the builder's default 1000-pixel width.
constexpr ProbePoints kProbes = ComputeProbePoints(1000);

// Half-open ranges: x1 and y1 are not painted, so (0, 0, 2, 1) sets two pixels.
void FillRect(Bitmap& b, int x0, int y0, int x1, int y1, Colour c) {
  for (int y = y0; y < y1; ++y) {
    for (int x = x0; x < x1; ++x) b.SetPixel(x, y, c);
  }
}

// A 1-pixel black outline around the w x h rectangle at (x, y), filled with `inside`.
void Framed(Bitmap& b, int x, int y, int w, int h, Colour inside) {
  // Black over the whole area, then the inside over it one pixel in; with w or h under 3 nothing
  // of the inside shows.
  FillRect(b, x, y, x + w, y + h, kBlack);
  FillRect(b, x + 1, y + 1, x + w - 1, y + h - 1, inside);
}

}  // namespace

TableBuilder::TableBuilder(int width, int height) : image_(width, height, kFelt) {}

void TableBuilder::Card(int x, int y, int index) {
  // A negative index draws a white blank with a black outline, which matches no template.
  if (index < 0) {
    Framed(image_, x, y, kCardW, kCardH, kWhite);
    return;
  }
  // Cell index of the strip starts at x = 77 * index, e.g. card 3 copies x 231 to 307.
  CopyRect(image_, {x, y}, TestTablePictures().cards,
           Rect{kCardW * index, 0, kCardW * (index + 1), kCardH});
}

void TableBuilder::Back(int x, int y, int width) {
  Framed(image_, x, y, width, kCardH - 19, kBackBlue);  // 77 rows tall
}

void TableBuilder::Row(int x, int y, const std::vector<int>& cards) {
  // Card i goes 20 * i to the right of x and is drawn after card i - 1, so it covers all but that
  // card's left 20 columns.
  for (std::size_t i = 0; i < cards.size(); ++i) Card(x + kFan * static_cast<int>(i), y, cards[i]);
}

TableBuilder& TableBuilder::BottomFaceUp(std::array<int, 3> cards) {
  // The bottom places' x come from the default table geometry; both bottom builders put the row's
  // top at y 42.
  const int xs[3] = {TableAt({}).BottomCard(1).x, TableAt({}).BottomCard(2).x,
                     TableAt({}).BottomCard(3).x};
  for (int k = 0; k < 3; ++k) {
    // kNoCard leaves felt; -1 is drawn as a blank.
    if (cards[k] != kNoCard) Card(xs[k], 42, cards[k]);
  }
  return *this;
}

TableBuilder& TableBuilder::BottomFaceDown() {
  for (int k = 1; k <= 3; ++k) {
    const int x = TableAt({}).BottomCard(k).x;
    Back(x, 42, kCardW);
    // A back's top border is two rows deep: the pixel below the deal probe is black too.
    FillRect(image_, x, 43, x + kCardW, 44, kBlack);
  }
  return *this;
}

TableBuilder& TableBuilder::OwnHand(const std::vector<int>& cards) {
  Row(layout::OwnHandRect.Left + 6, layout::OwnHandRect.Top + 10, cards);
  return *this;
}

TableBuilder& TableBuilder::LeftPlay(const std::vector<int>& cards) {
  Row(180, kProbes.LeftPlayProbe.y, cards);
  return *this;
}

TableBuilder& TableBuilder::RightPlay(const std::vector<int>& cards) {
  const int last_right = 830;
  // The last card ends at x 830: with three cards the row starts at 830 - 76 - 40 = 714 and the
  // last card spans 754 to 830.
  Row(last_right - (kCardW - 1) - kFan * (static_cast<int>(cards.size()) - 1),
      kProbes.RightPlayProbe.y, cards);
  return *this;
}

TableBuilder& TableBuilder::OwnPlay(const std::vector<int>& cards) {
  Row(400, layout::OwnPlayRect.Top + 10, cards);
  // The own row's top is 10 below OwnPlayRect's, so the probe is blackened directly.
  image_.SetPixel(kProbes.OwnPlayProbe.x, kProbes.OwnPlayProbe.y, kBlack);
  return *this;
}

TableBuilder& TableBuilder::Pixel(int x, int y, Colour c) {
  image_.SetPixel(x, y, c);
  return *this;
}

TableBuilder& TableBuilder::LeftStack(int backs) {
  const int centre = layout::LeftHandRect.Left + layout::LeftHandRect.Width() / 2;
  // Backs 60 wide, centred in the rect and 6 pixels apart downwards, each later one drawn over the
  // one before.
  for (int i = 0; i < backs; ++i) Back(centre - 30, layout::LeftHandRect.Top + 10 + 6 * i, 60);
  return *this;
}

TableBuilder& TableBuilder::RightStack(int backs) {
  const int centre = layout::RightHandRect.Left + layout::RightHandRect.Width() / 2;
  for (int i = 0; i < backs; ++i) Back(centre - 30, layout::RightHandRect.Top + 10 + 6 * i, 60);
  return *this;
}

Colour RecordingContext::ReadPixel(int x, int y) {
  log.push_back(ReadLog({x, y}));
  reads.push_back({x, y});
  return inner_.ReadPixel(x, y);
}

// Always reports success; the region comes from the still picture shown.
bool RecordingContext::CopyRegion(const Rect& region, Bitmap& into) {
  log.push_back(CaptureLog(region));
  captures.push_back(region);
  into = inner_.CaptureRegion(region);
  return true;
}

void RecordingContext::Stamp(const Bitmap& picture, Point at) {
  log.push_back("stamp " + std::to_string(at.x) + "," + std::to_string(at.y));
  inner_.Stamp(picture, at);
}

void RecordingDrawing::DrawCardCell(int index, CellMode mode, int x, int y) {
  // The mode is logged as its number, so "cell -1 1 50 55" is index -1, mode 1, at (50, 55).
  log.push_back("cell " + std::to_string(index) + " " + std::to_string(static_cast<int>(mode)) +
                " " + std::to_string(x) + " " + std::to_string(y));
}

std::string ReadLog(Point p) {
  return "read " + std::to_string(p.x) + "," + std::to_string(p.y);
}

std::string CaptureLog(const Rect& r) {
  return "capture " + std::to_string(r.Left) + "," + std::to_string(r.Top) + "," +
         std::to_string(r.Right) + "," + std::to_string(r.Bottom);
}

std::string UnseenWithout(const std::vector<int>& cards) {
  std::string text;
  // Codes come in ascending index order; indices in cards outside 0 to kCardCount - 1 remove
  // nothing.
  for (int i = 0; i < kCardCount; ++i) {
    if (std::find(cards.begin(), cards.end(), i) != cards.end()) continue;
    if (!text.empty()) text += ',';
    text += CardCode(i);
  }
  return text;
}

}  // namespace vantrel::testing
