// Whole deals of the simulated game as the frames a player would see: one table state per repaint
// of the game window, from the deal through the bidding, the reveal and every play or pass to the
// result and the cleared table. Each frame also says what happened in it. One seed gives the same
// frames on every machine; the table's habits change only the order in which they show the
// cards, never the deal or its play.
#pragma once

#include <cstdint>
#include <vector>

#include "simulator/moves.h"
#include "simulator/random.h"
#include "simulator/table_habits.h"
#include "simulator/table_state.h"

namespace vantrel::sim {

enum class EventKind {
  kOpening,  // the empty table before the first deal
  kDeal,     // the cards are dealt
  kBid,      // a seat calls for the landlord ("叫地主")
  kNoBid,    // a seat does not ("不叫")
  kReveal,   // the landlord takes the bottom cards; they turn face up
  kSelect,   // the user raises the cards about to be played
  kPlay,
  kPass,
  kResult,
  kClear,  // the table is cleared for the next deal
};

struct Event {
  EventKind kind = EventKind::kOpening;
  int seat = kNoSeat;
  Move move;           // for kPlay
  bool leads = false;  // for kPlay: the play opens a round, beating nothing
};

struct Frame {
  TableState table;
  Event event;
};

class Game {
 public:
  // Throws std::invalid_argument for habits that are not Valid().
  explicit Game(std::uint64_t seed, const TableHabits& habits = {});

  // The empty table the game shows before its first deal.
  static Frame Opening();
  // The frames of the next deal, from the deal to the cleared table.
  std::vector<Frame> NextDeal();

 private:
  Rng rng_;
  TableHabits habits_;
};

// The opening frame followed by `deals` deals from `seed`.
std::vector<Frame> PlayDeals(std::uint64_t seed, int deals, const TableHabits& habits = {});

}  // namespace vantrel::sim
