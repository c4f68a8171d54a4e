// The painter's duties on painted tables: the probes in every phase, the logo's place, exact black
// nowhere but on card outlines and the user's pile marker, and every row and stack read back by
// the row reader and the hand-size gauge exactly as painted, at every size the table can show.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>

#include "capture/still_image_context.h"
#include "recognition/card_row_reader.h"
#include "simulator/game.h"
#include "simulator/random.h"
#include "simulator/table_painter.h"
#include "tests/shell/strip_fault.h"
#include "tests/tracking/test_pictures.h"
#include "tools/sim_replay/read_back.h"

namespace vantrel::sim {
namespace {

// Joins the faults one per line for a failure message; no faults give an empty string.
std::string Describe(const std::vector<std::string>& faults) {
  std::string s;
  for (const std::string& f : faults) s += f + "\n";
  return s;
}

// One painter serves the whole suite, while each test gets a fresh generator seeded 31 and its own
// image buffer, so each test draws the same hands on every run.
class PainterTest : public ::testing::Test {
 protected:
  // Built before the suite's first test and shared by every test through the static pointer.
  static void SetUpTestSuite() {
    painter_ = new TablePainter(vantrel::testing::TestTablePictures());
  }
  static void TearDownTestSuite() {
    // Resetting the pointer to null means a later set-up of the suite starts without a dangling
    // painter.
    delete painter_;
    painter_ = nullptr;
  }

  // A table in play with the given hand for the user and n cards for each opponent.
  static TableState Playing(Cards own, int left = 17, int right = 17) {
    // The landlord is the right seat and the bottom is cards 0, 1 and 2. Each opponent holds the
    // given number of copies of card 53.
    TableState t;
    t.phase = Phase::kPlaying;
    t.landlord = kRightSeat;
    t.bottom = {0, 1, 2};
    // The own hand is put in shown order first, because the raised patterns below pick cards by
    // their position in this order.
    SortForShow(own);
    t.hands[kOwnSeat] = own;
    t.hands[kLeftSeat].assign(left, 53);
    t.hands[kRightSeat].assign(right, 53);
    return t;
  }
  // `n` different cards drawn from the deck.
  Cards Draw(int n) {
    // Distinct cards come from shuffling the whole deck and keeping the first n, so n may not
    // exceed kCardCount. Separate calls draw independently, so a pile may repeat cards of the hand
    // it is painted beside.
    Cards deck(kCardCount);
    std::iota(deck.begin(), deck.end(), 0);
    rng_.Shuffle(deck);
    deck.resize(n);
    SortForShow(deck);
    return deck;
  }
  void ExpectReadsBack(const TableState& t, const std::string& what) {
    // Paints into the shared image_ buffer, which each call overwrites, then compares what the
    // tracker would read with the table.
    painter_->PaintWindow(t, image_);
    const auto faults = ReadBackFaults(image_, t);
    EXPECT_TRUE(faults.empty()) << what << "\n" << Describe(faults);
  }

  static TablePainter* painter_;
  Rng rng_{31};
  Bitmap image_;
};

TablePainter* PainterTest::painter_ = nullptr;

// Every hand size from 1 to kMaxHand, three random hands each.
TEST_F(PainterTest, OwnHandsOfEverySizeReadBack) {
  for (int n = 1; n <= kMaxHand; ++n)
    for (int round = 0; round < 3; ++round) ExpectReadsBack(Playing(Draw(n)), std::to_string(n));
}

// Each pattern's length is the hand size, and an 'x' at position i raises the i-th card of the
// sorted hand; the short patterns cover hands of one to four cards.
TEST_F(PainterTest, RaisedRunsReadBack) {
  // x: raised. Runs at either end, in the middle, alternating, all of them.
  const char* kPatterns[] = {
      "x...................",
      "...................x",
      "xx..................",
      "....xxxx............",
      "x.x.x.x.x.x.x.x.x.x.",
      ".x.x.x.x.x.x.x.x.x.x",
      "xxxxxxxxxxxxxxxxxxxx",
      ".xxxxxxxxxxxxxxxxxx.",
      "xxx..xx...x....xxxxx",
      "x",
      "x.",
      ".x",
      "..x.",
  };
  for (const char* p : kPatterns) {
    const int n = static_cast<int>(std::string_view(p).size());
    TableState t = Playing(Draw(n));
    // Selection goes by position in the hand as Playing sorted it, not in drawing order.
    for (int i = 0; i < n; ++i)
      if (p[i] == 'x') t.selected.push_back(t.hands[kOwnSeat][i]);
    ExpectReadsBack(t, p);
  }
  for (int round = 0; round < 40; ++round) {
    // The random rounds take any size the generator gives from 1 upward and raise each card when
    // Below(3) comes out 0.
    TableState t = Playing(Draw(1 + rng_.Below(kMaxHand)));
    for (int c : t.hands[kOwnSeat])
      if (rng_.Below(3) == 0) t.selected.push_back(c);
    ExpectReadsBack(t, "random raise " + std::to_string(round));
  }
}

// Every pile size up to each area's capacity, with the own area going up to kMaxHand, beside a
// five-card hand.
TEST_F(PainterTest, PilesAsLargeAsEachAreaShowsReadBack) {
  struct Area {
    int seat;
    int capacity;
  };
  for (const Area a : {Area{kLeftSeat, kLeftPileCapacity}, Area{kRightSeat, kRightPileCapacity},
                       Area{kOwnSeat, kMaxHand}}) {
    for (int n = 1; n <= a.capacity; ++n) {
      TableState t = Playing(Draw(5));
      t.areas[a.seat] = {Shown::kCards, Draw(n)};
      ExpectReadsBack(t, "seat " + std::to_string(a.seat) + ", " + std::to_string(n) + " cards");
    }
  }
  // All three piles at once, beside a full hand.
  TableState t = Playing(Draw(20), 3, 9);
  t.areas[kLeftSeat] = {Shown::kCards, Draw(13)};
  t.areas[kRightSeat] = {Shown::kCards, Draw(14)};
  t.areas[kOwnSeat] = {Shown::kCards, Draw(20)};
  ExpectReadsBack(t, "three full piles");
}

// Card i goes to the first bottom place, and the offsets of 18 and 36 (wrapped by kCardCount) put
// the other cards in the second and third places. Over the loop every card therefore visits all
// three places.
TEST_F(PainterTest, EveryCardReadsBackInEveryBottomPlace) {
  for (int i = 0; i < kCardCount; ++i) {
    TableState t = Playing(Draw(17));
    t.bottom = {i, (i + 18) % kCardCount, (i + 36) % kCardCount};
    ExpectReadsBack(t, "bottom " + std::to_string(i));
  }
}

TEST_F(PainterTest, StacksOfEverySizeAreCounted) {
  for (int n = 0; n <= kMaxHand; ++n) {
    // The left stack holds n backs and the right kMaxHand - n, so both stacks sweep every height
    // in opposite directions.
    ExpectReadsBack(Playing(Draw(17), n, kMaxHand - n), std::to_string(n));
    // The gauge on an empty place gives 0 or less.
    StillImageContext view(painter_->PaintWindow(Playing(Draw(3), 0, 0)));
    // A place with no stack only has to give 0 or less; a negative count passes too.
    EXPECT_LE(CountHandCards(view, layout::LeftHandRect), 0);
    EXPECT_LE(CountHandCards(view, layout::RightHandRect), 0);
  }
}

TEST_F(PainterTest, ProbesShowThePhaseAndTheAreas) {
  struct Case {
    Phase phase;
    bool deal_black;
    bool below_black;
  };
  // The deal probe is black in dealing, bidding and playing, while the pixel below it is black
  // only in dealing and bidding; the two together tell those phases from playing.
  const Case kCases[] = {
      {Phase::kNoDeal, false, false}, {Phase::kDealing, true, true},  {Phase::kBidding, true, true},
      {Phase::kPlaying, true, false}, {Phase::kResult, false, false},
  };
  const ProbePoints probes = ComputeProbePoints(kWindowWidth);
  // This array is indexed by seat number and compared with t.areas[s], so its order must match the
  // values of the seat constants.
  const Point play_probes[kSeatCount] = {probes.OwnPlayProbe, probes.RightPlayProbe,
                                         probes.LeftPlayProbe};
  for (const Case& c : kCases) {
    for (Shown shown : {Shown::kNothing, Shown::kCards, Shown::kPass, Shown::kBid, Shown::kNoBid}) {
      for (int seat = 0; seat < kSeatCount; ++seat) {
        // Between deals the table is empty; otherwise one seat's area shows something.
        TableState t;
        // Between deals the state stays default-constructed, so no seat shows anything whatever
        // `shown` is.
        if (c.phase != Phase::kNoDeal) {
          t = Playing(Draw(17));
          t.phase = c.phase;
          // Only kCards gets cards (one to five); the other kinds are painted with an empty list.
          t.areas[seat] = {shown, shown == Shown::kCards ? Draw(1 + rng_.Below(5)) : Cards{}};
        }
        StillImageContext view(painter_->PaintWindow(t));
        const auto black = [&](Point p) { return view.ReadPixel(p.x, p.y) == kBlack; };
        // The trace packs the case as phase*100 + shown*10 + seat. For example, phase 3, shown 1,
        // seat 2 reads 312, which stays unambiguous while shown and seat are below 10.
        SCOPED_TRACE(static_cast<int>(c.phase) * 100 + static_cast<int>(shown) * 10 + seat);
        EXPECT_EQ(black(probes.DealProbe), c.deal_black);
        EXPECT_EQ(black({probes.DealProbe.x, probes.DealProbe.y + 1}), c.below_black);
        // A play probe is black exactly when its seat shows cards, so a pass or a bid leaves it
        // unblack.
        for (int s = 0; s < kSeatCount; ++s)
          EXPECT_EQ(black(play_probes[s]), t.areas[s].shown == Shown::kCards) << "seat " << s;
        const auto faults = ReadBackFaults(view.Image(), t);
        EXPECT_TRUE(faults.empty()) << Describe(faults);
      }
    }
  }
}

// The rectangles where the painter puts cards, and the marker; exact black belongs there only.
std::vector<Rect> BlackAllowed(const TableState& t) {
  // Lists every rectangle where the painter draws a card outline, plus a small square around the
  // own pile marker. These rectangles are the only places where exact black may appear.
  std::vector<Rect> rects;
  const auto card = [&](int x, int y, int w = kCardWidth, int h = kCardHeight) {
    rects.push_back(Rect{x, y, x + w, y + h});
  };
  const auto fan = [&](int left, int top, std::size_t n) {
    for (std::size_t i = 0; i < n; ++i) card(left + kFanStep * static_cast<int>(i), top);
  };
  // Between deals nothing may be exact black.
  if (t.phase == Phase::kNoDeal) return rects;
  if (t.BottomShown())
    for (int left : kBottomLeft) card(left, kBottomTop);
  const Cards& hand = t.hands[kOwnSeat];
  // The own hand is centred in its rect by card count, and raised cards move to kOwnHandRaisedTop,
  // so `selected` changes where black is allowed.
  const int hand_left = CentredRowLeft(layout::OwnHandRect, static_cast<int>(hand.size()));
  for (std::size_t i = 0; i < hand.size(); ++i) {
    const bool raised = std::count(t.selected.begin(), t.selected.end(), hand[i]) > 0;
    card(hand_left + kFanStep * static_cast<int>(i), raised ? kOwnHandRaisedTop : kOwnHandTop);
  }
  // Each opponent's stack is a column of back sides centred on the stack centre and stepped down
  // by kStackStep per card.
  for (const auto& [seat, centre] :
       {std::pair{kLeftSeat, kLeftStackCentre}, std::pair{kRightSeat, kRightStackCentre}})
    for (std::size_t i = 0; i < t.hands[seat].size(); ++i)
      card(centre - kBackSideWidth / 2, kStackTop + kStackStep * static_cast<int>(i),
           kBackSideWidth, kBackSideHeight);
  const auto pile = [&](int seat) { return t.areas[seat].shown == Shown::kCards; };
  const auto n = [&](int seat) { return static_cast<int>(t.areas[seat].cards.size()); };
  if (pile(kLeftSeat)) fan(kLeftPileLeft, kSidePileTop, n(kLeftSeat));
  // The right pile's left edge is computed from its card count, unlike the left pile's fixed edge.
  if (pile(kRightSeat)) fan(RightPileLeft(n(kRightSeat)), kSidePileTop, n(kRightSeat));
  if (pile(kOwnSeat)) {
    fan(CentredRowLeft(layout::OwnPlayRect, n(kOwnSeat)), kOwnPileTop, n(kOwnSeat));
    // A square reaching two pixels on each side of the marker point.
    rects.push_back(Rect{kOwnPileMarker.x - 2, kOwnPileMarker.y - 2, kOwnPileMarker.x + 3,
                         kOwnPileMarker.y + 3});
  }
  return rects;
}

TEST_F(PainterTest, ExactBlackOnlyOnCardsAndTheMarker) {
  int frames = 0;
  for (const Frame& f : PlayDeals(8, 2)) {
    // Only every third frame (the 1st, 4th, 7th ...) is scanned, plus every result frame.
    if (++frames % 3 != 1 && f.event.kind != EventKind::kResult) continue;
    const Bitmap img = painter_->PaintWindow(f.table);
    const std::vector<Rect> allowed = BlackAllowed(f.table);
    int stray = 0;
    for (int y = 0; y < img.Height(); ++y)
      for (int x = 0; x < img.Width(); ++x)
        if (img.Pixel(x, y) == kBlack &&
            std::none_of(allowed.begin(), allowed.end(),
                         [&](const Rect& r) { return r.Contains(x, y); }))
          ++stray;
    EXPECT_EQ(stray, 0) << "frame " << frames;
  }
}

// Every frame of three seeded deals, including the phase changes between them.
TEST_F(PainterTest, SeededDealsReadBackFrameByFrame) {
  int frames = 0;
  for (const Frame& f : PlayDeals(3, 3))
    ExpectReadsBack(f.table, "frame " + std::to_string(frames++));
}

// Under other window frames the window's size follows the frame and the table still reads back, so
// the layout keeps its window coordinates. The client picture equals the client rect cut out of
// the window.
TEST(PainterFrame, OtherFramesKeepTheOuterCoordinates) {
  const std::vector<Frame> frames = PlayDeals(4, 1);
  for (const WindowFrame frame :
       {WindowFrame{1000, 700, 0, 12, 0, 0}, WindowFrame{1000, 740, 8, 36, 8, 8}}) {
    SCOPED_TRACE(frame.top);
    const TablePainter painter(vantrel::testing::TestTablePictures(), frame);
    for (std::size_t i = 0; i < frames.size(); i += 5) {
      const Bitmap window = painter.PaintWindow(frames[i].table);
      ASSERT_EQ(window.Width(), frame.width);
      ASSERT_EQ(window.Height(), frame.height);
      EXPECT_TRUE(ReadBackFaults(window, frames[i].table).empty()) << i;
      // The client area is the window's, shifted by the frame.
      const Bitmap client = painter.PaintClient(frames[i].table);
      const Rect c = frame.Client();
      ASSERT_EQ(client.Width(), c.Width());
      ASSERT_EQ(client.Height(), c.Height());
      Bitmap inner(c.Width(), c.Height());
      // Cuts the client rect out of the full window so it can be compared pixel for pixel with
      // PaintClient's picture.
      CopyRect(inner, {0, 0}, window, c);
      EXPECT_TRUE(inner == client);
    }
  }
}

TEST(PainterFrame, RejectsFramesTheLayoutDoesNotFit) {
  for (const WindowFrame frame :
       {WindowFrame{999, 720, 4, 30, 4, 4}, WindowFrame{1000, 720, 4, 11, 4, 4},
        WindowFrame{1000, 720, 4, 37, 4, 4}, WindowFrame{1000, 680, 4, 30, 4, 4},
        WindowFrame{1000, 720, 19, 30, 4, 4}}) {
    // Each of these frames must make the constructor throw std::invalid_argument.
    EXPECT_THROW(TablePainter(vantrel::testing::TestTablePictures(), frame), std::invalid_argument);
  }
}

// Each frame of two deals for each of seeds 5 and 6 must read back exactly with the art's own
// corner bank. With the program's bank, every face-up card must read "-1".
void ExpectDealsReadAsUnknownAndBack(const TablePainter& painter) {
  const TemplateBank own = CornerBank(painter.Pictures().cards);
  int rows = 0;
  for (std::uint64_t seed : {5u, 6u}) {
    const std::vector<Frame> frames = PlayDeals(seed, 2);
    for (std::size_t i = 0; i < frames.size(); ++i) {
      const TableState& t = frames[i].table;
      SCOPED_TRACE("seed " + std::to_string(seed) + ", frame " + std::to_string(i));
      StillImageContext view(painter.PaintWindow(t));
      const auto faults = ReadBackFaults(view.Image(), t, own);
      EXPECT_TRUE(faults.empty()) << Describe(faults);

      const auto unknown = [&](const char* name, const Rect& region, std::size_t cards) {
        // Reads the region with the program's bank and expects one "-1" per card painted there.
        const std::vector<std::string> read = ReadCardRow(view, ProgramBank(), region).Items();
        EXPECT_EQ(read, std::vector<std::string>(cards, "-1")) << name;
        ++rows;
      };
      // The own hand is checked only while a deal is on and the hand has cards.
      if (t.phase != Phase::kNoDeal && !t.hands[kOwnSeat].empty())
        unknown("OwnHandRect", layout::OwnHandRect, t.hands[kOwnSeat].size());
      const struct {
        int seat;
        const Rect& region;
      } areas[] = {{kOwnSeat, layout::OwnPlayRect},
                   {kLeftSeat, layout::LeftPlayRect},
                   {kRightSeat, layout::RightPlayRect}};
      for (const auto& a : areas)
        if (t.areas[a.seat].shown == Shown::kCards)
          unknown("play area", a.region, t.areas[a.seat].cards.size());
      if (t.BottomFaceUp())
        for (const Rect& bottom : {layout::BottomRect1, layout::BottomRect2, layout::BottomRect3})
          unknown("bottom card", bottom, 1);
    }
  }
  // This guard ensures the loops really read many rows, rather than passing because no frame
  // showed any face-up card.
  EXPECT_GT(rows, 100);
}

// The other arts keep every fact the tracker relies on: with the program's strip every card of
// them reads "-1", the corners still found one by one, and their deals read back exactly with
// the templates cut from their own corners (the third art's, one shape under the two-colour
// rule, by their colours).
TEST(PainterOtherArts, DealsReadAsUnknownWithTheProgramsStripAndBackWithTheArtsOwnCorners) {
  for (const CardArt art : {CardArt::kSecond, CardArt::kThird}) {
    SCOPED_TRACE(CardArtName(art));
    // The painter is built on the art's pictures, and the helper takes its own corner bank from
    // them.
    ExpectDealsReadAsUnknownAndBack(TablePainter(LoadTablePictures(art)));
  }
}

// An art whose own corners cannot tell two cards apart, even by colour, cannot read itself back:
// the fault names the cards. Every art we draw can.
TEST(PainterOtherArts, TheArtsOwnCornersServeTheReadBackUnlessTwoCardsShareOne) {
  for (const CardArt art : kCardArts)
    EXPECT_EQ(vantrel::testing::StripFault(CornerBankProblem(LoadTablePictures(art).cards)), "")
        << CardArtName(art);
  Bitmap cards = LoadTablePictures(CardArt::kThird).cards;
  // Copies the first cell over the next one, so two cards share one corner; the expected fault
  // names that pair.
  CopyRect(cards, {kCardWidth, 0}, cards, Rect{0, 0, kCellWidth, kCellHeight});
  EXPECT_EQ(vantrel::testing::StripFault(CornerBankProblem(cards)), "大王 与 小王 的牌角相同");
}

}  // namespace
}  // namespace vantrel::sim
