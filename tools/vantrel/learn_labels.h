// The labels of `vantrel learn`: labels.txt, one line per distinct corner
// ("7 3f2a9c01 ?? # frame-0002.png OwnHandRect"), and the player's labels gathered from that file
// and from --hand, one card per corner and one corner per card.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace vantrel::cli {

struct LabelLine {
  int number = 0;
  std::uint32_t fingerprint = 0;
  std::string label;  // a card's code or name, or "??"
  std::string where;  // "frame-0002.png OwnHandRect"
};

// The text of labels.txt: UTF-8, LF line ends, fields separated by single spaces.
std::string FormatLabels(const std::vector<LabelLine>& lines);

// The names of a hand as a player types them, separated by spaces or commas ('，' and '、' too).
std::vector<std::string> SplitNames(const std::string& names);

struct PlayerLabel {
  int card = -1;
  std::string text;    // as the player wrote it
  std::string source;  // "labels.txt:12" or "frame-0001.png, --hand card 3"
};

class PlayerLabels {
 public:
  // Reads a labels file the player has filled in. "??" leaves a corner unlabelled; blank lines
  // are skipped; a byte-order mark and CR line ends, as editors may leave them, are accepted.
  // Throws InputError("FILE:LINE: fault") for a damaged line, an unknown name or a conflict.
  void ReadFile(const std::string& path);
  // Labels one corner; throws InputError("FILE: fault") when the corner already has another
  // card or the card another corner. `file` is where the label comes from ("labels.txt:12",
  // "frame-0001.png"), `place` where in it, if anything more is to say ("--hand card 3").
  void Add(std::uint32_t fingerprint, int card, const std::string& text, const std::string& file,
           const std::string& place);

  const PlayerLabel* Find(std::uint32_t fingerprint) const;
  bool HasCard(int card) const { return by_card_.count(card) != 0; }
  bool Empty() const { return by_fingerprint_.empty(); }
  // Every labelled fingerprint, with its label.
  const std::map<std::uint32_t, PlayerLabel>& All() const { return by_fingerprint_; }

 private:
  std::map<std::uint32_t, PlayerLabel> by_fingerprint_;
  std::map<int, std::uint32_t> by_card_;
};

}  // namespace vantrel::cli
