// Reading and writing labels.txt. A line is "NUMBER FINGERPRINT LABEL # WHERE": the number is the
// player's guide only, the fingerprint is what a label belongs to, and the rest after '#' is a
// note for the player that the tool ignores when reading.
#include "tools/vantrel/learn_labels.h"
#include "graphics/path_text.h"

#include <cstdio>
#include <fstream>
#include <sstream>

#include "recognition/card_names.h"
#include "recognition/poke_table.h"
#include "tools/vantrel/command_line.h"

namespace vantrel::cli {
namespace {

std::string Hex(std::uint32_t fingerprint) {
  char text[9];
  std::snprintf(text, sizeof text, "%08x", fingerprint);
  return text;
}

bool ParseHex(const std::string& text, std::uint32_t& value) {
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

bool IsNumber(const std::string& text) {
  return !text.empty() && text.size() < 10 &&
         text.find_first_not_of("0123456789") == std::string::npos;
}

std::string CardText(int card) {
  return CardCode(card) + " (" + CardShortName(card) + ", " + CardChineseName(card) + ")";
}

}  // namespace

std::string FormatLabels(const std::vector<LabelLine>& lines) {
  std::string text;
  for (const LabelLine& line : lines) {
    text += std::to_string(line.number) + " " + Hex(line.fingerprint) + " " + line.label + " # " +
            line.where + "\n";
  }
  return text;
}

std::vector<std::string> SplitNames(const std::string& names) {
  // A Chinese keyboard's commas, full-width and enumeration, separate as well.
  std::string text = names + " ";
  for (const std::string wide : {"\xEF\xBC\x8C", "\xE3\x80\x81"}) {
    for (auto at = text.find(wide); at != std::string::npos; at = text.find(wide)) {
      text.replace(at, wide.size(), " ");
    }
  }
  std::vector<std::string> out;
  std::string name;
  for (char c : text) {
    if (c == ' ' || c == ',' || c == '\t') {
      if (!name.empty()) out.push_back(name);
      name.clear();
    } else {
      name += c;
    }
  }
  return out;
}

void PlayerLabels::Add(std::uint32_t fingerprint, int card, const std::string& text,
                       const std::string& file, const std::string& place) {
  const std::string here = file + ": " + (place.empty() ? "" : place + ": ");
  const std::string source = place.empty() ? file : file + ", " + place;
  if (const auto it = by_fingerprint_.find(fingerprint); it != by_fingerprint_.end()) {
    if (it->second.card == card) return;
    throw InputError(here + "corner " + Hex(fingerprint) + " is labelled " + CardText(card) +
                     " here but " + CardText(it->second.card) + " at " + it->second.source +
                     "; a corner is one card");
  }
  if (const auto it = by_card_.find(card); it != by_card_.end()) {
    throw InputError(here + CardText(card) + " is the label of corner " + Hex(fingerprint) +
                     " here and of corner " + Hex(it->second) + " at " +
                     by_fingerprint_.at(it->second).source + "; a card has one corner");
  }
  by_fingerprint_[fingerprint] = {card, text, source};
  by_card_[card] = fingerprint;
}

void PlayerLabels::ReadFile(const std::string& path) {
  std::ifstream in(PathFromUtf8(path), std::ios::binary);
  if (!in) throw InputError(path + ": cannot be read");
  std::string line;
  for (int number = 1; std::getline(in, line); ++number) {
    const std::string at = path + ":" + std::to_string(number);
    if (number == 1 && line.rfind("\xEF\xBB\xBF", 0) == 0) line.erase(0, 3);
    if (!line.empty() && line.back() == '\r') line.pop_back();
    const std::string fields = line.substr(0, line.find('#'));
    std::istringstream words(fields);
    std::string counter, hex, label, extra;
    words >> counter >> hex >> label;
    if (counter.empty()) continue;  // a blank line, or a note of the player's own
    std::uint32_t fingerprint = 0;
    if (!IsNumber(counter) || !ParseHex(hex, fingerprint) || label.empty() || (words >> extra)) {
      throw InputError(at +
                       ": not a line of the form 'NUMBER FINGERPRINT LABEL # WHERE', with 8 hex "
                       "digits for the fingerprint");
    }
    if (label == "??") continue;
    const int card = ParseCardName(label);
    if (card < 0) {
      throw InputError(at + ": unknown card name '" + label +
                       "' (vantrel learn --help lists them)");
    }
    Add(fingerprint, card, label, at, "");
  }
  if (in.bad()) throw InputError(path + ": cannot be read");
}

const PlayerLabel* PlayerLabels::Find(std::uint32_t fingerprint) const {
  const auto it = by_fingerprint_.find(fingerprint);
  return it == by_fingerprint_.end() ? nullptr : &it->second;
}

}  // namespace vantrel::cli
