// The own hand's order under every order a client may sort it in.
#include "tracking/hand_order_check.h"

#include "recognition/display_order.h"
#include "recognition/poke_table.h"

namespace vantrel {

bool InDisplayOrder(const CodeList& hand) {
  std::vector<int> cards;
  for (const std::string& code : hand) {
    if (const int card = CodeToIndex(code); card >= 0) cards.push_back(card);
  }
  if (cards.size() < 2) return true;
  static const std::vector<DisplayOrder> orders = AllDisplayOrders();
  for (const DisplayOrder& order : orders) {
    bool ascending = true;
    for (std::size_t i = 1; i < cards.size() && ascending; ++i) {
      ascending = order.PositionOf(cards[i - 1]) < order.PositionOf(cards[i]);
    }
    if (ascending) return true;
  }
  return false;
}

}  // namespace vantrel
