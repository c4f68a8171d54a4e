// The simulated game's pictures, decoded from the files compiled in by cmake/EmbedFiles.cmake.
#include "resources/table_pictures.h"

#include "graphics/bmp_file.h"
#include "table_files.h"

namespace vantrel {

namespace {

std::span<const std::uint8_t> CardsFile(CardArt art) {
  switch (art) {
    case CardArt::kSecond:
      return table_files::cards_second_bmp();
    case CardArt::kThird:
      return table_files::cards_third_bmp();
    case CardArt::kClassic:
      break;
  }
  return table_files::cards_bmp();
}

}  // namespace

TablePictures LoadTablePictures(CardArt art) {
  TablePictures t;
  t.cards = DecodeBmp(CardsFile(art));
  t.felt = DecodeBmp(table_files::felt_bmp());
  t.title = DecodeBmp(table_files::title_bmp());
  t.pass = DecodeBmp(table_files::pass_bmp());
  t.landlord = DecodeBmp(table_files::landlord_bmp());
  t.farmer = DecodeBmp(table_files::farmer_bmp());
  t.bid = DecodeBmp(table_files::bid_bmp());
  t.no_bid = DecodeBmp(table_files::no_bid_bmp());
  t.win = DecodeBmp(table_files::win_bmp());
  t.lose = DecodeBmp(table_files::lose_bmp());
  return t;
}

const char* CardArtName(CardArt art) {
  switch (art) {
    case CardArt::kSecond:
      return "second";
    case CardArt::kThird:
      return "third";
    case CardArt::kClassic:
      break;
  }
  return "classic";
}

std::optional<CardArt> ParseCardArt(std::string_view name) {
  for (CardArt art : kCardArts)
    if (name == CardArtName(art)) return art;
  return std::nullopt;
}

}  // namespace vantrel
