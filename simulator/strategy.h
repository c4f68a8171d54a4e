// A simple player for every seat: bids on a strong hand, leads its lowest combinations without
// breaking up sets, follows with the cheapest play that beats, keeps bombs for the end of a deal
// and lets a partner's play stand. It only ever picks a legal move that its play area can show.
#pragma once

#include <array>
#include <optional>

#include "simulator/moves.h"
#include "simulator/random.h"
#include "simulator/table_state.h"

namespace vantrel::sim {

// What a seat knows when it is its turn.
struct TurnView {
  int seat = kOwnSeat;
  int landlord = kNoSeat;
  std::array<int, kSeatCount> hand_sizes{};
  const Move* previous = nullptr;  // the play to beat; none when the seat leads
  int previous_seat = kNoSeat;
};

// The most cards a play of `seat` may hold: what its play area shows in one row.
int PlayCapacity(int seat);

// Whether the seat calls for the landlord with this hand.
bool WantsToBid(const Cards& hand, Rng& rng);

// The seat's play, or none to pass. Leading never passes.
std::optional<Move> ChoosePlay(const Cards& hand, const TurnView& view);

}  // namespace vantrel::sim
