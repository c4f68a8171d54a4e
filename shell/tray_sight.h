// What the strip's side knows, turned into what the tray tells: the number of cards collected that
// the bank does not know, and the once-per-run moment to say that a whole deal has shown some.
#pragma once

#include <cstddef>

#include "learning/corner_collection.h"

namespace vantrel {

// The corners collected that the bank does not know and that never stand twice in one row: a
// corner twice in a row is the back of face-down cards (or two cards the game draws alike), no
// card a player can teach.
std::size_t UnknownCardCount(const CornerCollection& corners);

// Once per run of the program: the first time a deal ends (the tracker no longer follows the one
// it followed) with cards collected that the bank does not know.
class UnknownCardsNews {
 public:
  // After each step: whether to tell now.
  bool Stepped(bool deal_under_way, std::size_t unknown_cards);
  bool Told() const { return told_; }

 private:
  bool was_under_way_ = false;
  bool told_ = false;
};

}  // namespace vantrel
