// The player's labels: the file's lines and the hand's names, each with where it came from, for
// messages that send the player to the right place.
#include "tools/vantrel/learn_labels.h"

#include <algorithm>
#include <fstream>
#include <iterator>

#include "graphics/path_text.h"
#include "learning/label_file.h"
#include "recognition/card_names.h"
#include "tools/vantrel/command_line.h"

namespace vantrel::cli {
namespace {

// Both ReadLabelsFile and HandLabels report an unknown name with this text, so each points the
// player to the same `learn --help` list.
std::string UnknownNameText(const std::string& name) {
  return "unknown card name '" + name + "' (" + CommandName("learn") + " --help lists them)";
}

}  // namespace

std::vector<std::string> SplitNames(const std::string& names) {
  // A Chinese keyboard's commas, full-width and enumeration, separate as well.
  std::string text = names + " ";
  // Each wide separator becomes a plain space, so the single-byte loop below splits on it too. The
  // search restarts from the start after every replacement because the replacement shortens the
  // text.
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

LabelsRead ReadLabelsFile(const std::string& path) {
  std::ifstream in(PathFromUtf8(path), std::ios::binary);
  if (!in) throw InputError(path + ": cannot be read");
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  // The open check above covers only opening the file; bad() catches a read that fails part-way.
  if (in.bad()) throw InputError(path + ": cannot be read");
  const LabelFile file = ParseLabelFile(text);
  if (file.fault) {
    const std::string where = path + ":" + std::to_string(file.fault->line) + ": ";
    // Every fault kind throws, so parsing goes on only for a file with no fault; the message
    // carries the faulty line's number.
    switch (file.fault->kind) {
      case LabelFileFault::Kind::kNotALine:
        throw InputError(where +
                         "not a line of the form 'NUMBER FINGERPRINT LABEL # WHERE', the "
                         "fingerprint 8 hex digits, or two such joined by '/'");
      case LabelFileFault::Kind::kUnknownName:
        throw InputError(where + UnknownNameText(file.fault->label));
    }
  }
  LabelsRead read;
  for (const ReadLabel& line : file.labels) {
    // Every rank-alone label goes into ranks_left whether or not it names a card; the check below
    // decides separately whether it also becomes a GivenLabel.
    if (IsRankAlone(line.label)) read.ranks_left.push_back({line.key, line.label});
    // A negative card means the line names no card, so it gets no GivenLabel.
    if (line.card < 0) continue;
    // An accepted proposal is the player's name from now on.
    read.labels.push_back({line.key, std::nullopt, line.card, std::string(AcceptedName(line.label)),
                           path + ":" + std::to_string(line.line)});
  }
  return read;
}

std::vector<GivenLabel> HandLabels(const CornerCollection& corners, std::size_t picture,
                                   const std::string& path, const std::string& names) {
  const std::vector<std::string> parts = SplitNames(names);
  const auto row = corners.RowIn(picture, "OwnHandRect");
  // A picture with no "OwnHandRect" row counts as an empty hand, so any names at all make the
  // count check below throw.
  const std::vector<int> hand = row ? corners.Rows()[*row].corners : std::vector<int>();
  const std::size_t shown = hand.size();
  if (parts.size() != shown) {
    throw InputError(path + ": --hand gives " + std::to_string(parts.size()) +
                     " names, but the own hand shows " + std::to_string(shown) +
                     " card corners; give one name, or ??, for each card from left to right");
  }
  std::vector<GivenLabel> labels;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i] == "??") continue;
    const int card = ParseCardName(parts[i]);
    // The name is checked before the corner, so an unknown name throws even where the corner at
    // that position cannot be labelled.
    if (card < 0) throw InputError(path + ": --hand: " + UnknownNameText(parts[i]));
    // A corner left out past the collection's bound cannot be named.
    if (hand[i] < 0) continue;
    labels.push_back({{},
                      static_cast<std::size_t>(hand[i]),
                      card,
                      parts[i],
                      path + ": --hand card " + std::to_string(i + 1)});
  }
  return labels;
}

}  // namespace vantrel::cli
