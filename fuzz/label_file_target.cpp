// ParseLabelFile on the bytes as labels.txt, as a player may leave it: any bytes, any line ends,
// any length. It must never throw, give only cards of the catalogue (or -1 for "??" and for a
// rank alone, "10x?"), a proposal ("AS?") as its name, lines in file order and before any fault,
// and what it read must read back the same once written out again by FormatLabels.
#include <string_view>

#include "fuzz/fuzz_targets.h"
#include "learning/label_file.h"
#include "recognition/card_names.h"
#include "recognition/poke_table.h"

namespace vantrel::fuzz {

void FuzzLabelFile(Input data) {
  const std::string_view text(reinterpret_cast<const char*>(data.data()), data.size());
  const LabelFile file = ParseLabelFile(text);
  int last = 0;
  std::vector<LabelLine> lines;
  for (const ReadLabel& label : file.labels) {
    FuzzCheck(label.line > last, "labels out of file order");
    FuzzCheck(label.card >= -1 && label.card < kCardCount, "a card outside the catalogue");
    FuzzCheck((label.card == -1) == (label.label == "??" || IsRankAlone(label.label)),
              "a card for ?? or a rank alone, or none for a name");
    FuzzCheck(label.card == -1 || label.card == ParseCardName(AcceptedName(label.label)),
              "a proposal read as another card than its name");
    FuzzCheck(!label.label.empty() && label.label.find_first_of(" \t\r\n#") == std::string::npos,
              "a label that is not one word");
    last = label.line;
    lines.push_back({label.line, label.key, label.label, "note"});
  }
  if (file.fault) FuzzCheck(file.fault->line > last, "a fault before a line read");
  const LabelFile again = ParseLabelFile(FormatLabels(lines));
  FuzzCheck(!again.fault, "labels written out again do not read");
  FuzzCheck(again.labels.size() == file.labels.size(), "labels lost when written out again");
  for (std::size_t i = 0; i < again.labels.size(); ++i) {
    FuzzCheck(
        again.labels[i].key == file.labels[i].key && again.labels[i].card == file.labels[i].card,
        "a label reads otherwise when written out again");
  }
}

}  // namespace vantrel::fuzz
