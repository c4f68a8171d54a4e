// An ordered list of card codes, the shared list type of the tracker and the renderer. Codes are
// compared as whole texts; the comma text joins them with commas and no spaces.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vantrel {

class CodeList {
 public:
  CodeList() = default;
  CodeList(std::initializer_list<std::string> codes) : items_(codes) {}

  void Append(std::string code) { items_.push_back(std::move(code)); }
  // Position of the first item equal to `code`, or none.
  std::optional<std::size_t> Find(std::string_view code) const;
  bool Contains(std::string_view code) const { return Find(code).has_value(); }
  void Delete(std::size_t position) { items_.erase(items_.begin() + position); }
  void Clear() { items_.clear(); }
  std::size_t Count() const { return items_.size(); }
  const std::string& operator[](std::size_t position) const { return items_[position]; }
  std::string CommaText() const;

  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }
  const std::vector<std::string>& Items() const { return items_; }

  friend bool operator==(const CodeList&, const CodeList&) = default;

 private:
  std::vector<std::string> items_;
};

}  // namespace vantrel
