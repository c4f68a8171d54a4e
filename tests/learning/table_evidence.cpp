// Table evidence from frames: each frame with a row not read before is painted and added to a
// corner collection, in the regions whose rows are new; the collection becomes the evidence.
#include "tests/learning/table_evidence.h"

#include <map>
#include <set>
#include <string>
#include <utility>

#include "capture/still_image_context.h"
#include "learning/corner_collection.h"
#include "tracking/face_up_regions.h"

namespace vantrel::testing {
namespace {

// The rows a frame shows, as regions and the cards in each, left to right.
using Shown = std::map<std::string, sim::Cards>;

Shown RowsOf(const sim::TableState& t, bool hand, bool bottoms) {
  Shown shown;
  if (hand && !t.hands[sim::kOwnSeat].empty()) shown["OwnHandRect"] = t.hands[sim::kOwnSeat];
  if (bottoms && t.BottomShown())
    for (int k = 0; k < 3; ++k)
      shown["BottomRect" + std::to_string(k + 1)] = {t.BottomFaceUp() ? t.bottom[k] : -1};
  const std::pair<int, const char*> areas[] = {{sim::kOwnSeat, "OwnPlayRect"},
                                               {sim::kLeftSeat, "LeftPlayRect"},
                                               {sim::kRightSeat, "RightPlayRect"}};
  for (const auto& [seat, region] : areas)
    if (t.areas[seat].shown == sim::Shown::kCards) shown[region] = t.areas[seat].cards;
  return shown;
}

}  // namespace

TableEvidence EvidenceFromFrames(const std::vector<sim::Frame>& frames,
                                 const sim::TablePainter& painter, Collecting collecting) {
  const bool every = collecting == Collecting::kEveryFrame;
  CornerCollection collection;
  std::vector<Shown> pictures;  // what each picture added showed
  std::set<std::pair<std::string, sim::Cards>> read;
  bool dealt = false;
  Bitmap window;
  for (const sim::Frame& f : frames) {
    const sim::TableState& t = f.table;
    if (!t.BottomFaceUp()) dealt = false;
    if (!t.BottomFaceUp() && !every) continue;
    Shown shown = RowsOf(t, every || !dealt, every || !dealt);
    dealt = dealt || t.BottomFaceUp();
    // The bottom cards are one row: new or old together.
    sim::Cards bottoms;
    for (const char* name : {"BottomRect1", "BottomRect2", "BottomRect3"})
      if (shown.count(name)) bottoms.push_back(shown[name][0]);
    const bool new_bottoms = !bottoms.empty() && read.insert({"bottoms", bottoms}).second;
    std::vector<NamedRegion> regions;
    for (const NamedRegion& region : FaceUpRegions(TableGeometry{})) {
      const auto at = shown.find(region.name);
      if (at == shown.end()) continue;
      const bool fresh = region.kind == RowKind::kBottom
                             ? new_bottoms
                             : read.insert({region.name, at->second}).second;
      if (fresh) regions.push_back(region);
    }
    if (regions.empty()) continue;
    painter.PaintWindow(t, window);
    StillImageContext picture(window);
    collection.Add("frame", picture, regions);
    pictures.push_back(std::move(shown));
  }

  TableEvidence out;
  out.evidence = collection.Evidence();
  out.truth.assign(collection.Corners().size(), -2);
  for (const CornerRow& row : collection.Rows()) {
    std::map<std::string, std::size_t> position;  // within each region of the row
    for (std::size_t i = 0; i < row.corners.size(); ++i) {
      const sim::Cards& cards = pictures.at(row.picture).at(row.region_of[i]);
      const std::size_t at = position[row.region_of[i]]++;
      const int card = at < cards.size() ? cards[at] : -1;
      int& truth = out.truth[row.corners[i]];
      truth = truth == -2 || truth == card ? card : -1;  // one look for two cards is no card
    }
  }
  return out;
}

int CornerOfCard(const TableEvidence& table, int card) {
  for (std::size_t c = 0; c < table.truth.size(); ++c)
    if (table.truth[c] == card) return static_cast<int>(c);
  return -1;
}

}  // namespace vantrel::testing
