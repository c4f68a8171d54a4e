// Reading and writing labels.txt.
#include "learning/label_file.h"

#include <algorithm>
#include <cstdio>
#include <sstream>

#include "recognition/card_names.h"
#include "recognition/display_order.h"

namespace vantrel {
namespace {

// The buffer holds 8 digits plus the terminator; for example, 0x1f becomes "0000001f".
std::string Hex(std::uint32_t fingerprint) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", fingerprint);
  return text;
}

// Exactly 8 digits of either case are required, so eight 4-bit shifts fill the 32 bits without
// overflow.
bool ParseHex(std::string_view text, std::uint32_t& value) {
  if (text.size() != 8) return false;
  value = 0;
  for (char c : text) {
    int digit;
    if (c >= '0' && c <= '9') {
      digit = c - '0';
    } else if (c >= 'a' && c <= 'f') {
      digit = c - 'a' + 10;
    } else if (c >= 'A' && c <= 'F') {
      digit = c - 'A' + 10;
    } else {
      return false;
    }
    value = value << 4 | static_cast<std::uint32_t>(digit);
  }
  return true;
}

// Without a slash the key takes the plain form and its colour is cleared. With a slash, both
// halves must each be 8 hex digits.
bool ParseKey(std::string_view text, CornerKey& key) {
  const auto slash = text.find('/');
  if (slash == std::string_view::npos) {
    key.colour.reset();
    return ParseHex(text, key.two_colour);
  }
  std::uint32_t colour = 0;
  if (!ParseHex(text.substr(0, slash), key.two_colour) ||
      !ParseHex(text.substr(slash + 1), colour)) {
    return false;
  }
  key.colour = colour;
  return true;
}

// Only digits are accepted, at most 9 of them. The number is checked but never converted.
bool IsNumber(const std::string& text) {
  return !text.empty() && text.size() < 10 &&
         text.find_first_not_of("0123456789") == std::string::npos;
}

}  // namespace

std::string ProposalLabel(const Proposal& proposal) {
  // A card in range gives its short name plus "?". Failing that, a rank in range gives the rank
  // plus "x?". Anything else gives an empty label.
  if (proposal.card >= 0 && proposal.card < kCardCount) return CardShortName(proposal.card) + "?";
  if (proposal.rank >= kJokerRank && proposal.rank < kRankNames)
    return RankNameText(proposal.rank) + "x?";
  return {};
}

std::string_view AcceptedName(std::string_view label) {
  if (label.size() > 1 && label.back() == '?' && label != "??") label.remove_suffix(1);
  return label;
}

bool IsRankAlone(std::string_view label) {
  if (label.size() < 3 || !label.ends_with("x?")) return false;
  const std::string rank(label.substr(0, label.size() - 2));
  // After "x?" is cut off, the rank counts only if it equals the literal or forms a card with "S"
  // added; for example, "10x?" gives "10S".
  return rank == "\xE7\x8E\x8B" || ParseCardName(rank + "S") >= 0;
}

bool IsRankAloneOf(std::string_view label, int card) {
  // The expected label is built from the card's rank. Both lengths must agree, and only ASCII
  // letters are compared without case, so "ax?" matches "Ax?".
  const std::string rank = ProposalLabel({-1, RankNameOf(card)});
  const auto upper = [](char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 32) : c; };
  return std::equal(rank.begin(), rank.end(), label.begin(), label.end(),
                    [&](char a, char b) { return upper(a) == upper(b); });
}

std::string FormatLabels(const std::vector<LabelLine>& lines) {
  std::string text;
  for (const LabelLine& line : lines) {
    std::string key = Hex(line.key.two_colour);
    if (line.key.colour) key += "/" + Hex(*line.key.colour);
    text += std::to_string(line.number) + " " + key + " " + line.label + " # " + line.where + "\n";
  }
  return text;
}

LabelFile ParseLabelFile(std::string_view text) {
  LabelFile file;
  std::size_t start = 0;
  // Every line is counted, blank ones included, so a fault's line number matches the player's
  // editor.
  for (int number = 1; start < text.size(); ++number) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string line(text.substr(start, end - start));
    start = end + 1;
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    // Everything from the first '#' is dropped before the words are split, which means a label can
    // never contain '#'.
    std::istringstream words(line.substr(0, line.find('#')));
    std::string counter, key_text, label, extra;
    words >> counter >> key_text >> label;
    if (counter.empty()) continue;  // a blank line, or a note of the player's own
    ReadLabel read{number, {}, label, -1};
    // A fourth word is also a fault. Parsing stops at the first fault, and the labels read before
    // it are kept.
    if (!IsNumber(counter) || !ParseKey(key_text, read.key) || label.empty() || (words >> extra)) {
      file.fault = LabelFileFault{LabelFileFault::Kind::kNotALine, number, {}};
      return file;
    }
    if (label != "??" && !IsRankAlone(label)) {
      read.card = ParseCardName(AcceptedName(label));
      if (read.card < 0) {
        file.fault = LabelFileFault{LabelFileFault::Kind::kUnknownName, number, label};
        return file;
      }
    }
    file.labels.push_back(std::move(read));
  }
  return file;
}

}  // namespace vantrel
