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

// Variants of an art that real clients' art has and ours does not, for tests of what may not be
// taken for granted. Only the corner indices change: in kPipsApart the suit pip stands one row
// lower beside every other rank (A, Q, 10, 8, 6, 4), so that one suit's pip is not in one place
// beside every rank; in kGlyphsApart the ranks of red cards lose two pixels of ink, so that a
// rank's glyph differs by a few pixels between red and black; in kFaceBesidePip a bit of the face
// (a centre pip's edge beside the ranks 4 to 10, the court letter's beside J, Q, K) stands right
// of the pip, at a place of its own on each card, so that the ink below a suit's rank differs
// from card to card.
enum class ArtVariant { kAsDrawn, kPipsApart, kGlyphsApart, kFaceBesidePip };
inline constexpr ArtVariant kArtVariants[] = {ArtVariant::kAsDrawn, ArtVariant::kPipsApart,
                                              ArtVariant::kGlyphsApart, ArtVariant::kFaceBesidePip};

// Where a face's two corner indices lie: the cell the row reader cuts top-left (kCellWidth x
// kCellHeight of the recognition core), and the same rectangle turned by half a turn bottom-right.
inline constexpr Rect kTopLeftIndex{0, 0, 20, 30};
inline constexpr Rect kBottomRightIndex{kCardWidth - 20, kCardHeight - 30, kCardWidth, kCardHeight};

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

// The pictures of `art`; of a variant, the art's faces with the variant's corner indices.
TablePictures LoadTablePictures(CardArt art = CardArt::kClassic,
                                ArtVariant variant = ArtVariant::kAsDrawn);

// "classic", "second", "third": the art's name on the command lines and in its files;
// ParseCardArt gives none for any other.
constexpr const char* CardArtName(CardArt art) {
  return art == CardArt::kSecond ? "second" : art == CardArt::kThird ? "third" : "classic";
}
std::optional<CardArt> ParseCardArt(std::string_view name);
// "as-drawn", "pips-apart", "glyphs-apart", "face-beside-pip", as the variants' files are named.
constexpr const char* ArtVariantName(ArtVariant variant) {
  return variant == ArtVariant::kPipsApart       ? "pips-apart"
         : variant == ArtVariant::kGlyphsApart   ? "glyphs-apart"
         : variant == ArtVariant::kFaceBesidePip ? "face-beside-pip"
                                                 : "as-drawn";
}

}  // namespace vantrel
