// The catalogue's constant data and the code conversions.
#include "recognition/poke_table.h"

namespace vantrel {
namespace {

constexpr std::array<std::string_view, 13> kRankNames = {"2", "A", "K", "Q", "J", "10", "9",
                                                         "8", "7", "6", "5", "4", "3"};

// Rank names by rank position, 0 for "2" through 12 for "3", the order CardIndex counts in.
constexpr std::array<PokeInfoType, kCardCount> MakeTable() {
  std::array<PokeInfoType, kCardCount> table{};
  table[0] = {kJokerName, kJoker};
  table[1] = {kJokerName, kJoker};
  // Each rank's four kinds fill consecutive indices through CardIndex, e.g. rank position 1 ("A")
  // of hearts lands at 2 + 4 + 1 = 7.
  for (int r = 0; r < 13; ++r) {
    for (int kind = kSpade; kind <= kClub; ++kind) {
      table[CardIndex(r, kind)] = {kRankNames[r], static_cast<std::uint8_t>(kind)};
    }
  }
  return table;
}

}  // namespace

const std::array<PokeInfoType, kCardCount> PokeTable = MakeTable();

std::string CardCode(int index) {
  // The leading "0" pads one-digit text: 7 gives "07", 53 gives "053" cut to "53".
  const std::string text = "0" + std::to_string(index);
  return text.substr(text.size() - 2);
}

int CodeToIndex(std::string_view code) {
  if (code.size() != 2 || code[0] < '0' || code[0] > '9' || code[1] < '0' || code[1] > '9') {
    return -1;
  }
  const int index = (code[0] - '0') * 10 + (code[1] - '0');
  // Two digits can reach 99, so "54".."99" are rejected here.
  return index < kCardCount ? index : -1;
}

}  // namespace vantrel
