// Joining and shortening the hint's parts, counted in the UTF-16 units the tray counts.
#include "shell/tray_hint.h"

#include <algorithm>

namespace vantrel {
namespace {

constexpr const char* kName = "Vantrel";
constexpr const char* kAfterName = "\uFF1A";  // "："
constexpr const char* kBetween = "\uFF1B";    // "；"
constexpr const char* kEllipsis = "\u2026";   // "…"

// The byte length of the UTF-8 sequence that starts with `lead`.
std::size_t SequenceLength(unsigned char lead) {
  if (lead >= 0xF0) return 4;
  if (lead >= 0xE0) return 3;
  if (lead >= 0xC0) return 2;
  return 1;
}

// `text` without its last character.
void DropLastCharacter(std::string& text) {
  std::size_t i = text.size();
  while (i > 0) {
    --i;
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) break;
  }
  text.resize(i);
}

}  // namespace

std::size_t Utf16Length(const std::string& text) {
  std::size_t units = 0;
  for (std::size_t i = 0; i < text.size();) {
    const std::size_t n = SequenceLength(static_cast<unsigned char>(text[i]));
    // Only four-byte sequences lie beyond the BMP and need a surrogate pair; "牌", three bytes, is
    // one unit.
    units += n == 4 ? 2 : 1;
    i += n;
  }
  return units;
}

std::string ComposeTrayHint(const std::vector<std::string>& given) {
  std::vector<std::string> parts;
  for (const std::string& p : given) {
    // Empty parts are dropped first so the separator never doubles.
    if (!p.empty()) parts.push_back(p);
  }
  if (parts.empty()) return kName;
  const auto compose = [&] {
    std::string hint = std::string(kName) + kAfterName;
    for (std::size_t i = 0; i < parts.size(); ++i) {
      if (i > 0) hint += kBetween;
      hint += parts[i];
    }
    return hint;
  };
  std::vector<bool> shortened(parts.size(), false);
  std::string hint = compose();
  // Each round cuts the longest part, the first of equals, by one character. A part's first cut
  // swaps a character for the ellipsis and leaves its length as it was; later rounds remove the
  // old ellipsis too, so the part then loses one unit per round.
  while (Utf16Length(hint) > kTrayHintLimit) {
    const auto longest = std::max_element(
        parts.begin(), parts.end(),
        [](const std::string& a, const std::string& b) { return Utf16Length(a) < Utf16Length(b); });
    const std::size_t k = static_cast<std::size_t>(longest - parts.begin());
    if (shortened[k]) DropLastCharacter(*longest);  // the old ellipsis
    DropLastCharacter(*longest);
    if (longest->empty()) break;  // the name and the separators alone are too long
    *longest += kEllipsis;
    shortened[k] = true;
    hint = compose();
  }
  return hint;
}

std::string HintStateText(const HintSight& sight) {
  // Refusals come before attachment, and names_doubtful and unknown_cards are reached only when
  // the table is found.
  if (sight.refused == Refusal::kAdministrator) return kAdministratorHint;
  if (sight.refused == Refusal::kOther) return kRefusedHint;
  if (!sight.attached) return kLookingForGameHint;
  if (sight.no_picture) return kNoPictureHint;
  switch (sight.table) {
    case TableSight::kNotFound:
      return kTableNotFoundHint;
    case TableSight::kWaiting:
      return kWaitingForDealHint;
    case TableSight::kFound:
      break;
  }
  if (sight.names_doubtful) return kNamesDoubtfulHint;
  if (sight.unknown_cards > 0) {
    return "有 " + std::to_string(sight.unknown_cards) + " 张牌还不认得：右键图标 → 学习牌面…";
  }
  return kTrackingHint;
}

}  // namespace vantrel
