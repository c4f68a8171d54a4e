// The player's labels: the file's lines and the hand's names, each with where it came from, for
// messages that send the player to the right place.
#include "tools/vantrel/learn_labels.h"

#include <fstream>
#include <iterator>

#include "graphics/path_text.h"
#include "recognition/card_names.h"
#include "recognition/label_file.h"
#include "tools/vantrel/command_line.h"

namespace vantrel::cli {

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

std::vector<GivenLabel> ReadLabelsFile(const std::string& path) {
  std::ifstream in(PathFromUtf8(path), std::ios::binary);
  if (!in) throw InputError(path + ": cannot be read");
  const std::string text{std::istreambuf_iterator<char>(in), {}};
  if (in.bad()) throw InputError(path + ": cannot be read");
  const LabelFile file = ParseLabelFile(text);
  if (file.fault_line) {
    throw InputError(path + ":" + std::to_string(*file.fault_line) + ": " + file.fault);
  }
  std::vector<GivenLabel> labels;
  for (const ReadLabel& read : file.labels) {
    if (read.card < 0) continue;
    labels.push_back(
        {read.key, std::nullopt, read.card, read.label, path + ":" + std::to_string(read.line)});
  }
  return labels;
}

std::vector<GivenLabel> HandLabels(const CornerCollection& corners, std::size_t picture,
                                   const std::string& path, const std::string& names) {
  const std::vector<std::string> parts = SplitNames(names);
  const auto row = corners.RowIn(picture, "OwnHandRect");
  const std::size_t shown = row ? corners.Rows()[*row].corners.size() : 0;
  if (parts.size() != shown) {
    throw InputError(path + ": --hand gives " + std::to_string(parts.size()) +
                     " names, but the own hand shows " + std::to_string(shown) +
                     " card corners; give one name, or ??, for each card from left to right");
  }
  std::vector<GivenLabel> labels;
  for (std::size_t i = 0; i < parts.size(); ++i) {
    if (parts[i] == "??") continue;
    const int card = ParseCardName(parts[i]);
    if (card < 0) {
      throw InputError(path + ": --hand: unknown card name '" + parts[i] +
                       "' (vantrel learn --help lists them)");
    }
    labels.push_back({{},
                      corners.Rows()[*row].corners[i],
                      card,
                      parts[i],
                      path + ": --hand card " + std::to_string(i + 1)});
  }
  return labels;
}

}  // namespace vantrel::cli
