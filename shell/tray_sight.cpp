// The unknown cards counted, the moment to tell of them, and the balloon that tells.
#include "shell/tray_sight.h"

#include "shell/tray_balloons.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vantrel {

std::size_t UnknownCardCount(const CornerCollection& corners) {
  const std::vector<std::optional<std::size_t>> twice = corners.RowsWithTwice();
  return static_cast<std::size_t>(
      std::count_if(twice.begin(), twice.end(), [](const auto& row) { return !row; }));
}

bool UnknownCardsNews::Stepped(bool deal_under_way, std::size_t unknown_cards) {
  const bool ended = was_under_way_ && !deal_under_way;
  was_under_way_ = deal_under_way;
  if (told_ || !ended || unknown_cards == 0) return false;
  told_ = true;
  return true;
}

std::string UnknownCardsTitle(std::size_t cards) {
  return "有 " + std::to_string(cards) + " 张牌还不认得";
}

}  // namespace vantrel
