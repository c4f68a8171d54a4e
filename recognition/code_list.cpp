// Code list operations.
#include "recognition/code_list.h"

#include <algorithm>

namespace vantrel {

std::optional<std::size_t> CodeList::Find(std::string_view code) const {
  // Linear scan from the front, so with repeated codes the first position is returned.
  const auto it = std::find(items_.begin(), items_.end(), code);
  if (it == items_.end()) return std::nullopt;
  return static_cast<std::size_t>(it - items_.begin());
}

std::string CodeList::CommaText() const {
  std::string text;
  for (std::size_t i = 0; i < items_.size(); ++i) {
    // Separator before each item but the first: codes "7" and "-1" give "7,-1".
    if (i > 0) text += ',';
    text += items_[i];
  }
  return text;
}

}  // namespace vantrel
