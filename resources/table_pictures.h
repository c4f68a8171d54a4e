// The simulated game's own pictures, from the files under resources/simulator/, compiled into the
// simulator and the stand-in game only (never into Vantrel.exe): the full-size cards, the felt,
// and the few texts the table shows, which are drawn ahead so the simulator needs no font.
#pragma once

#include <optional>
#include <string_view>

#include "graphics/bitmap.h"

namespace vantrel {

// The simulated game's card arts: the classic one, which the program's template strip is cut
// from; a second one drawn with another font, other pips and other inks, none of whose corners
// the program's strip recognises (the art of a client the program has not learned); and a third
// one drawn as real card art often is, on cream faces with no pure white, its glyphs
// anti-aliased and its two jokers alike but for their colour, so that under the two-colour rule
// all its corners are one and only colour tells its cards apart.
enum class CardArt { kClassic, kSecond, kThird };
inline constexpr CardArt kCardArts[] = {CardArt::kClassic, CardArt::kSecond, CardArt::kThird};

inline constexpr int kCardWidth = 77;  // as the row reader measures a card: edge to edge + 1
inline constexpr int kCardHeight = 96;

struct TablePictures {
  // 55 cards of one art side by side, kCardWidth x kCardHeight each: face k at
  // x = kCardWidth * k for k = 0..53 in card index order, the back at x = kCardWidth * 54.
  Bitmap cards;
  Bitmap felt;  // a tile the table is filled with, repeated from the client area's origin
  // Texts as coverage masks: each pixel's blue channel is the text's coverage, 0 (none) to 255
  // (full); the painter blends its own ink with what lies below.
  Bitmap title;     // "斗地主", for the caption bar
  Bitmap pass;      // "不出"
  Bitmap landlord;  // "地主"
  Bitmap farmer;    // "农民"
  Bitmap bid;       // "叫地主"
  Bitmap no_bid;    // "不叫"
  Bitmap win;       // "胜利"
  Bitmap lose;      // "失败"
};

TablePictures LoadTablePictures(CardArt art = CardArt::kClassic);

// "classic", "second", "third": the art's name on the command lines; ParseCardArt gives none for
// any other.
const char* CardArtName(CardArt art);
std::optional<CardArt> ParseCardArt(std::string_view name);

}  // namespace vantrel
