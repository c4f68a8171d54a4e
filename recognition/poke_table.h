// The card catalogue: the 54 cards by index, their names and kinds, and the two-character card
// codes that every list of cards in the system holds. Index 0 is the big joker, 1 the small joker,
// then four cards per rank from "2" down to "3", in the suit order spade, heart, diamond, club.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vantrel {

constexpr int kCardCount = 54;

// Card kinds.
enum : std::uint8_t { kJoker = 0, kSpade = 1, kHeart = 2, kDiamond = 3, kClub = 4 };

struct PokeInfoType {
  std::string_view name;  // the rank as printed; "王" for both jokers, stored as GBK bytes
  std::uint8_t kind;      // kJoker .. kClub
};

// The GBK bytes of "王", the name of both jokers.
inline constexpr std::string_view kJokerName = "\xCD\xF5";

extern const std::array<PokeInfoType, kCardCount> PokeTable;

// The card code of an index: "0" followed by its decimal text, keeping the rightmost two
// characters. 0..9 give "00".."09", 10..53 give "10".."53", -1 gives "-1".
std::string CardCode(int index);

// The card index of a code "00".."53"; -1 for anything else, "-1" included.
int CodeToIndex(std::string_view code);

// Hearts and diamonds are the red suits, spades and clubs the black ones.
constexpr bool IsRedKind(std::uint8_t kind) {
  return kind == kHeart || kind == kDiamond;
}

// The index of the card of rank position r (0 for "2" .. 12 for "3") and suit kind 1..4.
constexpr int CardIndex(int rank_position, int kind) {
  return 2 + 4 * rank_position + (kind - 1);
}

}  // namespace vantrel
