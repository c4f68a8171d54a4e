// The self-check of the names the template bank gives cards: every client shows the player's own
// hand sorted, in one of its orders (recognition/display_order.h), so a hand that reads out of
// every such order was read under names that cannot all be right. A learned strip with two
// cards' names swapped reads every card once, as a permutation does, so no card shows twice;
// its hands read out of order. One deal may be misread (a hand still being sorted, say); two
// deals out of order are a doubt.
#pragma once

#include "recognition/code_list.h"

namespace vantrel {

// Whether the hand's cards read as codes, left to right, lie in one of the client's orders; the
// codes of cards not known ("-1") are passed over.
bool InDisplayOrder(const CodeList& hand);

class HandOrderCheck {
 public:
  static constexpr int kDealsToDoubt = 2;

  // One deal's own hand, as read at its start.
  void HandRead(const CodeList& hand) { out_of_order_ += InDisplayOrder(hand) ? 0 : 1; }
  int DealsOutOfOrder() const { return out_of_order_; }
  // The names cannot all be right: enough deals read out of order since `before` had been (the
  // count when the names last changed: what was read under the old ones says nothing of them).
  bool DoubtfulSince(int before) const { return out_of_order_ - before >= kDealsToDoubt; }

 private:
  int out_of_order_ = 0;
};

}  // namespace vantrel
