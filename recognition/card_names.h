// The names a player gives the 54 cards, beside the catalogue's codes: a short rank-and-suit form
// ("AS", "10H", "BJ" and "SJ" for the jokers) and the Chinese names ("黑桃A", "红桃10", "大王",
// "小王"), both in UTF-8. Suits: S spade 黑桃, H heart 红桃, D diamond 方块, C club 梅花.
#pragma once

#include <string>
#include <string_view>

namespace vantrel {

// The short name of card `index` (0..53), e.g. "BJ", "2S", "10H", "3C".
std::string CardShortName(int index);
// The Chinese name of card `index` (0..53) in UTF-8, e.g. "大王", "黑桃2", "方块10".
std::string CardChineseName(int index);

// The card index a player's name stands for: a code "00".."53", a short name in either case
// ("as", "10h", "bj"), or a Chinese name; -1 for anything else. Surrounding spaces are not
// part of a name.
int ParseCardName(std::string_view name);

}  // namespace vantrel
