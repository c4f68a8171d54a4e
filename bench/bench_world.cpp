// The benchmarks' table states: seeded shuffles dealt as the game deals (17 cards each, three
// bottom cards to the landlord), painted once, and read back once through the row reader and the
// gauge before anything is timed.
#include "bench/bench_world.h"

#include <numeric>
#include <stdexcept>
#include <string>

#include "capture/still_image_context.h"
#include "recognition/card_row_reader.h"
#include "resources/table_pictures.h"
#include "simulator/random.h"
#include "tools/sim_replay/read_back.h"
#include "tracking/table_geometry.h"

namespace vantrel::bench {
namespace {

using sim::Cards;
using sim::TableState;

// Seat s gets deck[17s] to deck[17s+16], and deck[51..53] become the bottom cards, which the
// landlord also takes, so the landlord holds 20 cards and the others 17.
TableState DealtTable(std::uint64_t seed, sim::Seat landlord) {
  Cards deck(kCardCount);
  std::iota(deck.begin(), deck.end(), 0);
  sim::Rng rng(seed);
  rng.Shuffle(deck);
  TableState t;
  for (int seat = 0; seat < sim::kSeatCount; ++seat) {
    t.hands[seat].assign(deck.begin() + 17 * seat, deck.begin() + 17 * (seat + 1));
  }
  for (int k = 0; k < 3; ++k) t.bottom[k] = deck[51 + k];
  t.hands[landlord].insert(t.hands[landlord].end(), t.bottom.begin(), t.bottom.end());
  // Hands are sorted only after the bottom cards join them, so the landlord's 20 lie in the same
  // shown order as a 17-card hand.
  for (Cards& hand : t.hands) sim::SortForShow(hand);
  t.phase = sim::Phase::kPlaying;
  t.landlord = landlord;
  t.turn = landlord;
  return t;
}

// Each seat puts down the first `counts[seat]` cards of its hand; all three piles stay shown.
TableState WithPiles(TableState t, const int (&counts)[sim::kSeatCount]) {
  // For example, counts {4, 6, 5} move the first 4, 6 and 5 cards of each sorted hand into that
  // seat's shown pile; each count must not exceed its hand's size.
  for (int seat = 0; seat < sim::kSeatCount; ++seat) {
    Cards& hand = t.hands[seat];
    const Cards pile(hand.begin(), hand.begin() + counts[seat]);
    hand = sim::Without(hand, pile);
    t.areas[seat] = sim::SeatArea{sim::Shown::kCards, pile};
  }
  t.turn = sim::kOwnSeat;
  return t;
}

// The exception reaches main, which prints it and exits with 1 before any benchmark is registered.
void Require(bool ok, const std::string& what) {
  if (!ok) throw std::runtime_error("bench pictures: " + what);
}

void RequireRow(const TemplateBank& bank, const Bitmap& frame, const Rect& region,
                const CodeList& expected, const std::string& what) {
  StillImageContext context(frame);
  const CodeList row = ReadCardRow(context, bank, region);
  // The message gives both lists, so a failed check shows which cards were misread.
  Require(row == expected, what + " reads as " + row.CommaText() + ", not " + expected.CommaText());
}

void RequireStack(const Bitmap& frame, const Rect& region, int expected, const std::string& what) {
  StillImageContext context(frame);
  // Only the number of cards in the stack is checked, since the gauge reports a count and no
  // faces.
  const int n = CountHandCards(context, region);
  Require(n == expected,
          what + " counts " + std::to_string(n) + ", not " + std::to_string(expected));
}

}  // namespace

CodeList Codes(const Cards& cards) {
  CodeList codes;
  for (int card : cards) codes.Append(CardCode(card));
  return codes;
}

// Members are built in their declaration order, so `bank` can use `program`, `three_piles` can use
// `deal_start_left`, and each frame comes after `painter` and its state; reordering the header's
// fields would break these initialisers.
BenchWorld::BenchWorld()
    : program(LoadProgramPictures()),
      bank(BuildTemplateBank(program.imgTemplet)),
      painter(LoadTablePictures()),
      deal_start_left(DealtTable(20240611, sim::kLeftSeat)),
      deal_start_right(DealtTable(20240612, sim::kRightSeat)),
      own_landlord(DealtTable(20240613, sim::kOwnSeat)),
      three_piles(WithPiles(deal_start_left, {4, 6, 5})),
      deal_start_left_frame(painter.PaintWindow(deal_start_left)),
      deal_start_right_frame(painter.PaintWindow(deal_start_right)),
      own_landlord_frame(painter.PaintWindow(own_landlord)),
      three_piles_frame(painter.PaintWindow(three_piles)),
      hand17(Codes(deal_start_left.hands[sim::kOwnSeat])),
      hand20(Codes(own_landlord.hands[sim::kOwnSeat])),
      learned_bank(sim::CornerBank(LoadTablePictures(CardArt::kThird).cards)) {
  TableState jokers = deal_start_left;
  // Only the own hand changes, and it is painted with the third art's painter rather than
  // `painter`, so `learned_frame` differs from the first deal's frame in art and hand.
  jokers.hands[sim::kOwnSeat] = {0, 1, 3, 7, 12, 16, 20, 25, 29, 33, 37, 41, 44, 46, 49, 51, 53};
  learned_frame = sim::TablePainter(LoadTablePictures(CardArt::kThird)).PaintWindow(jokers);
  learned_hand17 = Codes(jokers.hands[sim::kOwnSeat]);
  // Without the colour rule, the third art's corners would all read as one shape, and the row
  // check below could not tell its cards apart.
  Require(learned_bank.ColourRule, "the third art's strip is read by colour");
  RequireRow(learned_bank, learned_frame, layout::OwnHandRect, learned_hand17,
             "the hand with both jokers");
  Require(hand17.Count() == 17 && hand20.Count() == 20, "hand sizes");
  RequireRow(bank, deal_start_left_frame, layout::OwnHandRect, hand17, "the hand of 17");
  RequireRow(bank, deal_start_right_frame, layout::OwnHandRect,
             Codes(deal_start_right.hands[sim::kOwnSeat]), "the second deal's hand");
  RequireRow(bank, own_landlord_frame, layout::OwnHandRect, hand20, "the hand of 20");
  // In the first deal the left seat is the landlord, so its stack counts 20 and the right seat's
  // counts 17.
  RequireStack(deal_start_left_frame, layout::LeftHandRect, 20, "the landlord's stack");
  RequireStack(deal_start_left_frame, layout::RightHandRect, 17, "the right stack");
  // piles[seat] must be the play area of seat number `seat`, so this order has to follow the
  // simulator's seat numbering.
  const Rect piles[sim::kSeatCount] = {layout::OwnPlayRect, layout::RightPlayRect,
                                       layout::LeftPlayRect};
  for (int seat = 0; seat < sim::kSeatCount; ++seat) {
    RequireRow(bank, three_piles_frame, piles[seat], Codes(three_piles.areas[seat].cards),
               "pile " + std::to_string(seat));
  }
}

}  // namespace vantrel::bench
