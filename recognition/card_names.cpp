// The card names, made from the catalogue's ranks and kinds so that each name follows the index
// order of the catalogue itself.
#include "recognition/card_names.h"

#include <array>
#include <cctype>

#include "recognition/poke_table.h"

namespace vantrel {
namespace {

// By catalogue kind kSpade..kClub.
constexpr std::array<std::string_view, 5> kSuitLetters = {"", "S", "H", "D", "C"};
constexpr std::array<std::string_view, 5> kSuitChinese = {"", "黑桃", "红桃", "方块", "梅花"};

bool Valid(int index) {
  return index >= 0 && index < kCardCount;
}

std::string Upper(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return out;
}

std::string_view Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t");
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(" \t");
  return text.substr(first, last - first + 1);
}

}  // namespace

std::string CardShortName(int index) {
  if (!Valid(index)) return {};
  if (index == 0) return "BJ";
  if (index == 1) return "SJ";
  const PokeInfoType& card = PokeTable[index];
  return std::string(card.name) + std::string(kSuitLetters[card.kind]);
}

std::string CardChineseName(int index) {
  if (!Valid(index)) return {};
  if (index == 0) return "大王";
  if (index == 1) return "小王";
  const PokeInfoType& card = PokeTable[index];
  return std::string(kSuitChinese[card.kind]) + std::string(card.name);
}

int ParseCardName(std::string_view name) {
  name = Trimmed(name);
  if (name.empty()) return -1;
  if (const int index = CodeToIndex(name); index >= 0) return index;
  const std::string upper = Upper(name);
  for (int k = 0; k < kCardCount; ++k) {
    if (upper == CardShortName(k) || name == CardChineseName(k)) return k;
  }
  return -1;
}

}  // namespace vantrel
