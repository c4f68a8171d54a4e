// Painting the table. The frame, caption, felt, seats and the empty bottom-card slots never
// change and are painted once; each picture starts from a copy of them. Cards are copied from the
// card strip unchanged, so their outlines stay the only exact black apart from the marker above
// the user's pile; everything else is blended (paint_tools.h), which never gives exact black.
#include "simulator/table_painter.h"

#include <algorithm>
#include <stdexcept>

#include "graphics/canvas.h"
#include "simulator/paint_tools.h"
#include "tracking/table_search.h"

namespace vantrel::sim {
namespace {

// Colours of the frame and the table's furniture.
constexpr Colour kFrame = Rgb(64, 92, 134);
// The caption is a vertical gradient from this colour at its top row to kCaptionBottom at its last
// row.
constexpr Colour kCaptionTop = Rgb(112, 150, 204);
constexpr Colour kCaptionBottom = Rgb(70, 104, 156);
constexpr Colour kTitleInk = Rgb(255, 255, 255);
constexpr Colour kCloseButton = Rgb(200, 72, 64);
// The dark green blended at partial alpha for every shadow, edge fade and text plate; Mix lifts
// any result that would be exact black, so shading never produces the outline colour.
constexpr Colour kShade = Rgb(6, 28, 14);
constexpr Colour kSlotEdge = Rgb(150, 200, 160);
constexpr Colour kGold = Rgb(240, 190, 64);
constexpr Colour kTextShadow = Rgb(10, 40, 20);
constexpr Colour kPassInk = Rgb(255, 244, 214);
constexpr Colour kBidInk = Rgb(255, 200, 72);
constexpr Colour kNoBidInk = Rgb(214, 222, 216);
constexpr Colour kTurnGlow = Rgb(255, 220, 96);

// The seats' furniture: an avatar with a badge under it, and where a pass or bid is written.
struct SeatLook {
  // Centre pixel of the seat's avatar disc; the turn glow and the landlord or farmer badge are
  // placed from it.
  Point avatar;
  Colour coat;
  int text_y;  // centre row of a pass or bid
};
// Indexed by seat number, so the entries must stay in the seats' numeric order.
constexpr SeatLook kSeatLooks[kSeatCount] = {
    {{150, 622}, Rgb(176, 60, 52), 497},  // the user
    {{910, 522}, Rgb(60, 96, 168), 357},  // right
    {{75, 522}, Rgb(92, 132, 60), 357},   // left
};
constexpr int kAvatarRadius = 24;
constexpr int kLeftTextLeft = 184;
constexpr int kRightTextRight = 826;
constexpr int kOwnTextCentre = 495;
constexpr Point kResultCentre{495, 262};

// A card-sized rectangle whose top-left is `at`, e.g. at (100, 200) gives {100, 200, 100 +
// kCardWidth, 200 + kCardHeight}.
Rect CardRect(Point at) {
  return Rect{at.x, at.y, at.x + kCardWidth, at.y + kCardHeight};
}

// The shadow is blended one pixel right and down at opacity 200 before the ink, so the ink covers
// all but the shadow's lower-right fringe.
void PaintText(Bitmap& img, const Bitmap& mask, Point at, Colour ink) {
  BlendMask(img, mask, {at.x + 1, at.y + 1}, kTextShadow, 200);
  BlendMask(img, mask, at, ink);
}

// Paints every pixel of the frame rectangle with the frame colour first, then the caption gradient
// inside a one-pixel border, then lighter top and left edges over it.
void PaintFrame(Bitmap& img, const WindowFrame& f, const Bitmap& title) {
  BlendRect(img, Rect{0, 0, f.width, f.height}, kFrame, 255);
  FillVerticalGradient(img, Rect{1, 1, f.width - 1, f.top - 1}, kCaptionTop, kCaptionBottom);
  // Outer edge, a shade lighter, as window frames have it.
  const Colour edge = Mix(kFrame, kTitleInk, 60);
  BlendRect(img, Rect{0, 0, f.width, 1}, edge, 255);
  BlendRect(img, Rect{0, 0, 1, f.height}, edge, 255);

  // Caption rows run from 1 to f.top - 2; for f.top = 30, caption_h is 28 and mid is 15, the row
  // on which icon, title and buttons are centred.
  const int caption_h = f.top - 2;
  const int mid = 1 + caption_h / 2;
  // The game's icon: a small card with a red heart-coloured pip.
  FillRoundRect(img, Rect{8, mid - 8, 20, mid + 8}, 2, Rgb(250, 250, 244));
  FillRing(img, 14, mid, 0, 3.5, Rgb(204, 24, 40));
  PaintText(img, title, {28, mid - title.Height() / 2}, kTitleInk);

  // Minimise, maximise and close.
  const int bh = std::min(caption_h - 6, 20);
  const int top = mid - bh / 2;
  const int bw = 30;
  // The close button's left column keeps an 8-pixel margin on the right; buttons i = 0 and 1 sit
  // (2 - i) steps of 32 pixels (width plus 2-pixel gap) further left.
  const int close_left = f.width - 8 - bw;
  for (int i = 0; i < 3; ++i) {
    const Rect b{close_left - (2 - i) * (bw + 2), top, close_left - (2 - i) * (bw + 2) + bw,
                 top + bh};
    FillRoundRect(img, b, 3, i == 2 ? kCloseButton : Mix(kCaptionBottom, kTitleInk, 40));
    const int cx = (b.Left + b.Right) / 2, cy = (b.Top + b.Bottom) / 2;
    // Minimise is a two-row bar below the button's centre; maximise is a 10 by 10 square outline,
    // one to two pixels thick.
    if (i == 0) BlendRect(img, Rect{cx - 5, cy + 3, cx + 5, cy + 5}, kTitleInk, 255);
    if (i == 1) {
      BlendRect(img, Rect{cx - 5, cy - 5, cx + 5, cy - 3}, kTitleInk, 255);
      BlendRect(img, Rect{cx - 5, cy - 5, cx - 4, cy + 5}, kTitleInk, 255);
      BlendRect(img, Rect{cx + 4, cy - 5, cx + 5, cy + 5}, kTitleInk, 255);
      BlendRect(img, Rect{cx - 5, cy + 4, cx + 5, cy + 5}, kTitleInk, 255);
    }
    // The close cross is two diagonals, each two pixels wide, set directly in title white rather
    // than blended.
    if (i == 2)
      for (int d = -5; d <= 5; ++d)
        for (int t = 0; t <= 1; ++t) {
          img.SetPixel(cx + d + t, cy + d, kTitleInk);
          img.SetPixel(cx - d + t, cy + d, kTitleInk);
        }
  }
}

// Tiles the felt into a client-sized bitmap, darkens it there, then copies it in, so the fade is
// measured from the client edges and not the window's.
void PaintFelt(Bitmap& img, const WindowFrame& f, const Bitmap& felt) {
  const Rect client = f.Client();
  Bitmap area(client.Width(), client.Height());
  FillTiled(area, Rect{0, 0, area.Width(), area.Height()}, felt);
  // Light falls on the middle of the table; its edges lie in shadow.
  constexpr int kFade = 90;
  for (int y = 0; y < area.Height(); ++y)
    for (int x = 0; x < area.Width(); ++x) {
      const int d = std::min({x, y, area.Width() - 1 - x, area.Height() - 1 - y});
      // Alpha falls linearly with distance d from the nearest edge: d = 0 gives 80, d = 45 gives
      // 40, and d = 89 gives (1 * 80) / 90 = 0 in integer division.
      if (d < kFade) area.SetPixel(x, y, Mix(area.Pixel(x, y), kShade, (kFade - d) * 80 / kFade));
    }
  CopyRect(img, {client.Left, client.Top}, area, Rect{0, 0, area.Width(), area.Height()});
}

// Shapes are layered in order: drop shadow, pale face disc, coat, head, hair, then the head again
// lower down so the hair shows only as a fringe, and last the gold rim.
void PaintAvatar(Bitmap& img, const SeatLook& s) {
  const double cx = s.avatar.x + 0.5, cy = s.avatar.y + 0.5;
  FillRing(img, cx + 2, cy + 2, 0, kAvatarRadius + 1, kShade, 90);
  FillRing(img, cx, cy, 0, kAvatarRadius, Rgb(214, 228, 220));
  FillRoundRect(img, Rect{s.avatar.x - 13, s.avatar.y + 6, s.avatar.x + 14, s.avatar.y + 22}, 8,
                s.coat);
  FillRing(img, cx, cy - 5, 0, 8.5, Rgb(242, 204, 164));
  FillRing(img, cx, cy - 8, 0, 7.0, Rgb(70, 48, 36), 200);
  FillRing(img, cx, cy - 4, 0, 6.5, Rgb(242, 204, 164));
  FillRing(img, cx, cy, kAvatarRadius - 2.5, kAvatarRadius + 0.5, Rgb(196, 160, 76));
}

}  // namespace

// Requires a non-negative frame and a table offset that TableOffsetRange accepts.
bool OtherFrame::Covered() const {
  const Point offset = TableOffset();
  return top >= 0 && left >= 0 && TableOffsetRange().Contains(offset.x, offset.y);
}

// How far this frame's client area is shifted from where kLayoutFrame places it.
Point OtherFrame::TableOffset() const {
  return {left - kLayoutFrame.x, top - kLayoutFrame.y};
}

// Also bounds the caption to 12..36 rows, the side borders so the hand regions stay inside the
// client area, and the height to twice kWindowHeight.
bool WindowFrame::Valid() const {
  // The layout is made for a window 1000 wide; the client area must hold every region.
  return width == kWindowWidth && top >= 12 && top <= 36 && left >= 0 &&
         left <= layout::LeftHandRect.Left && right >= 0 &&
         right <= width - layout::RightHandRect.Right && bottom >= 0 &&
         height - bottom >= layout::OwnHandRect.Bottom && height <= 2 * kWindowHeight;
}

// Throws std::invalid_argument when the frame fails Valid or the card strip cannot hold kCardCount
// faces plus the back.
TablePainter::TablePainter(TablePictures pictures, WindowFrame frame)
    : pictures_(std::move(pictures)), frame_(frame) {
  if (!frame_.Valid()) throw std::invalid_argument("window frame does not fit the table layout");
  if (pictures_.cards.Width() < kCardWidth * (kCardCount + 1) ||
      pictures_.cards.Height() < kCardHeight)
    throw std::invalid_argument("card strip too small");
  // The back is the strip's slot at index kCardCount; a clockwise quarter turn makes it
  // kCardHeight wide, matching kBackSideWidth.
  back_sideways_ = TurnClockwise(Crop(pictures_.cards, CardRect({kCardWidth * kCardCount, 0})));

  // Everything painted here is the same in every picture; PaintWindow starts each picture from a
  // copy of it.
  background_ = Bitmap(frame_.width, frame_.height);
  PaintFrame(background_, frame_, pictures_.title);
  PaintFelt(background_, frame_, pictures_.felt);
  for (int left : kBottomLeft) {
    const Rect slot = CardRect({left, kBottomTop});
    FillRoundRect(background_, slot, 4, kShade, 70);
    FillRoundRect(background_, slot, 4, kSlotEdge, 50);
    FillRoundRect(background_, Rect{slot.Left + 1, slot.Top + 1, slot.Right - 1, slot.Bottom - 1},
                  3, kShade, 110);
  }
  for (const SeatLook& s : kSeatLooks) PaintAvatar(background_, s);
}

// Convenience form returning a new bitmap; the two-argument overload reuses the caller's bitmap.
Bitmap TablePainter::PaintWindow(const TableState& table) const {
  Bitmap img;
  PaintWindow(table, img);
  return img;
}

void TablePainter::PaintWindow(const TableState& table, Bitmap& image) const {
  // Assigning the cached background discards whatever the bitmap held before the table is layered
  // on.
  image = background_;
  PaintTable(image, table);
}

// Cuts the frame away and keeps only the client area.
Bitmap TablePainter::PaintClient(const TableState& table) const {
  return Crop(PaintWindow(table), frame_.Client());
}

// Throws std::invalid_argument unless other.Covered(); the client picture is wrapped in a new
// frame with other.top caption rows and other.left border columns on the left, right and bottom.
Bitmap TablePainter::PaintWindowInFrame(const TableState& table, OtherFrame other) const {
  if (!other.Covered()) throw std::invalid_argument("window frame outside the table search");
  const Bitmap client = PaintClient(table);
  const WindowFrame f{client.Width() + 2 * other.left,
                      client.Height() + other.top + other.left,
                      other.left,
                      other.top,
                      other.left,
                      other.left};
  Bitmap img(f.width, f.height);
  // A caption too thin for its buttons and title is only its colour.
  if (f.top >= 20) {
    PaintFrame(img, f, pictures_.title);
  } else {
    BlendRect(img, Rect{0, 0, f.width, f.height}, kFrame, 255);
  }
  CopyRect(img, {other.left, other.top}, client, Rect{0, 0, client.Width(), client.Height()});
  return img;
}

// Layers in order: seat glow and badges, bottom cards, opponents' stacks, piles and texts, the
// user's hand, and last the result ribbon over everything; with no deal only the seats are
// painted.
void TablePainter::PaintTable(Bitmap& img, const TableState& t) const {
  PaintSeats(img, t);
  if (t.phase == Phase::kNoDeal) return;
  PaintBottomCards(img, t);
  PaintStacks(img, t);
  PaintAreas(img, t);
  PaintOwnHand(img, t);
  if (t.phase == Phase::kResult) PaintResult(img, t);
}

// Copies the card's column of the strip unblended, so its outline keeps its exact black; card
// kCardCount gives the back.
void TablePainter::PaintCard(Bitmap& img, int card, Point at) const {
  CopyRect(img, at, pictures_.cards, CardRect({kCardWidth * card, 0}));
}

// One shadow spans the whole fan; cards are copied left to right, so each covers all but the
// leftmost kFanStep columns of the one before it.
void TablePainter::PaintFan(Bitmap& img, const Cards& cards, int left, int top) const {
  if (cards.empty()) return;
  const int n = static_cast<int>(cards.size());
  CastShadow(img, Rect{left, top, left + kFanStep * (n - 1) + kCardWidth, top + kCardHeight}, 3);
  for (int i = 0; i < n; ++i) PaintCard(img, cards[i], {left + kFanStep * i, top});
}

// Before BottomFaceUp the three slots show backs.
void TablePainter::PaintBottomCards(Bitmap& img, const TableState& t) const {
  if (!t.BottomShown()) return;
  for (int k = 0; k < 3; ++k) {
    const Point at{kBottomLeft[k], kBottomTop};
    CastShadow(img, CardRect(at), 3);
    PaintCard(img, t.BottomFaceUp() ? t.bottom[k] : kCardCount, at);
  }
}

// Each opponent's stack shows one sideways back per card, kStackStep rows apart and centred on the
// seat's stack centre; 17 cards cover 96 + kBackSideHeight rows.
void TablePainter::PaintStacks(Bitmap& img, const TableState& t) const {
  for (const auto& [seat, centre] :
       {std::pair{kLeftSeat, kLeftStackCentre}, std::pair{kRightSeat, kRightStackCentre}}) {
    const int n = static_cast<int>(t.hands[seat].size());
    if (n == 0) continue;
    const int left = centre - kBackSideWidth / 2;
    CastShadow(img,
               Rect{left, kStackTop, left + kBackSideWidth,
                    kStackTop + kStackStep * (n - 1) + kBackSideHeight},
               3);
    for (int i = 0; i < n; ++i)
      CopyRect(img, {left, kStackTop + kStackStep * i}, back_sideways_,
               Rect{0, 0, kBackSideWidth, kBackSideHeight});
  }
}

// Selected cards stand kRaise rows higher; each card's shadow is cast before the card, and the
// next card then covers most of it.
void TablePainter::PaintOwnHand(Bitmap& img, const TableState& t) const {
  const Cards& hand = t.hands[kOwnSeat];
  const int n = static_cast<int>(hand.size());
  if (n == 0) return;
  const int left = CentredRowLeft(layout::OwnHandRect, n);
  for (int i = 0; i < n; ++i) {
    const bool raised =
        std::find(t.selected.begin(), t.selected.end(), hand[i]) != t.selected.end();
    const Point at{left + kFanStep * i, raised ? kOwnHandRaisedTop : kOwnHandTop};
    CastShadow(img, CardRect(at), 3);
    PaintCard(img, hand[i], at);
  }
}

// The left pile grows rightward from kLeftPileLeft, the right pile leftward so its last card ends
// at kRightPileRight, and the user's pile is centred in OwnPlayRect.
void TablePainter::PaintAreas(Bitmap& img, const TableState& t) const {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const SeatArea& a = t.areas[seat];
    if (a.shown == Shown::kCards) {
      const int n = static_cast<int>(a.cards.size());
      if (seat == kLeftSeat) PaintFan(img, a.cards, kLeftPileLeft, kSidePileTop);
      if (seat == kRightSeat) PaintFan(img, a.cards, RightPileLeft(n), kSidePileTop);
      if (seat == kOwnSeat) {
        PaintFan(img, a.cards, CentredRowLeft(layout::OwnPlayRect, n), kOwnPileTop);
        // The marker over the user's pile: a gold ring around a black centre.
        const Point m = kOwnPileMarker;
        FillRing(img, m.x + 0.5, m.y + 0.5, 2.5, kOwnPileMarkerRadius + 0.5, kGold);
        // The 21 pixels with dx² + dy² ≤ 5 are set to exact black directly, the one black the
        // painter makes on purpose outside card outlines.
        for (int dy = -2; dy <= 2; ++dy)
          for (int dx = -2; dx <= 2; ++dx)
            if (dx * dx + dy * dy <= 5) img.SetPixel(m.x + dx, m.y + dy, kBlack);
      }
      continue;
    }
    // Pass, bid and no-bid each choose a picture and ink; every other state leaves text null and
    // nothing is drawn.
    const Bitmap* text = nullptr;
    Colour ink = kPassInk;
    switch (a.shown) {
      case Shown::kPass:
        text = &pictures_.pass;
        break;
      case Shown::kBid:
        text = &pictures_.bid, ink = kBidInk;
        break;
      case Shown::kNoBid:
        text = &pictures_.no_bid, ink = kNoBidInk;
        break;
      default:
        break;
    }
    if (!text) continue;
    // The text is centred on the seat's text row; left text starts at kLeftTextLeft, right text
    // ends at kRightTextRight, and the user's is centred on kOwnTextCentre.
    const int y = kSeatLooks[seat].text_y - text->Height() / 2;
    const int x = seat == kLeftSeat    ? kLeftTextLeft
                  : seat == kRightSeat ? kRightTextRight - text->Width()
                                       : kOwnTextCentre - text->Width() / 2;
    // The plate extends 10 pixels beyond the text on each side and 6 above and below.
    const Rect plate{x - 10, y - 6, x + text->Width() + 10, y + text->Height() + 6};
    FillRoundRect(img, plate, 8, kShade, 110);
    PaintText(img, *text, {x, y}, ink);
  }
}

// The turn glow shows only while bidding, dealing or playing; badges appear once a landlord is
// set, outside kNoDeal.
void TablePainter::PaintSeats(Bitmap& img, const TableState& t) const {
  for (int seat = 0; seat < kSeatCount; ++seat) {
    const SeatLook& s = kSeatLooks[seat];
    if (t.turn == seat &&
        (t.phase == Phase::kBidding || t.phase == Phase::kPlaying || t.phase == Phase::kDealing))
      FillRing(img, s.avatar.x + 0.5, s.avatar.y + 0.5, kAvatarRadius + 1, kAvatarRadius + 4,
               kTurnGlow, 230);
    if (t.landlord == kNoSeat || t.phase == Phase::kNoDeal) continue;
    const bool landlord = t.landlord == seat;
    const Bitmap& word = landlord ? pictures_.landlord : pictures_.farmer;
    const int top = s.avatar.y + kAvatarRadius + 5;
    // The badge is the word's width plus 7 pixels on each side, centred under the avatar, and its
    // shadow is offset one pixel right and two down.
    const Rect badge{s.avatar.x - word.Width() / 2 - 7, top,
                     s.avatar.x - word.Width() / 2 + word.Width() + 7, top + word.Height() + 6};
    FillRoundRect(img, Rect{badge.Left + 1, badge.Top + 2, badge.Right + 1, badge.Bottom + 2}, 6,
                  kShade, 100);
    FillRoundRect(img, badge, 6, landlord ? kGold : Rgb(66, 128, 186));
    BlendMask(img, word, {badge.Left + 7, top + 3},
              landlord ? Rgb(120, 28, 16) : Rgb(250, 250, 250));
  }
}

// The ribbon is 80 pixels wider and 28 taller than the word and centred on kResultCentre; a shadow
// offset (3, 4), an outer band and an inner panel inset 3 pixels are layered beneath the text.
void TablePainter::PaintResult(Bitmap& img, const TableState& t) const {
  const Bitmap& word = t.user_won ? pictures_.win : pictures_.lose;
  const int w = word.Width() + 80, h = word.Height() + 28;
  const Rect ribbon{kResultCentre.x - w / 2, kResultCentre.y - h / 2, kResultCentre.x - w / 2 + w,
                    kResultCentre.y - h / 2 + h};
  FillRoundRect(img, Rect{ribbon.Left + 3, ribbon.Top + 4, ribbon.Right + 3, ribbon.Bottom + 4}, 12,
                kShade, 120);
  FillRoundRect(img, ribbon, 12, t.user_won ? Rgb(226, 178, 60) : Rgb(120, 134, 150));
  FillRoundRect(img, Rect{ribbon.Left + 3, ribbon.Top + 3, ribbon.Right - 3, ribbon.Bottom - 3}, 10,
                t.user_won ? Rgb(178, 36, 32) : Rgb(62, 74, 96));
  PaintText(img, word, {kResultCentre.x - word.Width() / 2, kResultCentre.y - word.Height() / 2},
            t.user_won ? Rgb(255, 222, 110) : Rgb(220, 228, 240));
}

}  // namespace vantrel::sim
