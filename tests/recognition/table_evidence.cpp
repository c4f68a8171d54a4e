// Table evidence from frames: the row reader's own walk finds the corners of each row, and each
// corner is cut again from the painted window in its colours.
#include "tests/recognition/table_evidence.h"

#include <map>
#include <set>
#include <tuple>

#include "capture/still_image_context.h"
#include "recognition/card_row_reader.h"
#include "recognition/crc32.h"
#include "tracking/table_geometry.h"

namespace vantrel::testing {
namespace {

using RowKind = ProposalEvidence::RowKind;

// Hashes the cell's colours as a CRC-32 over its red, green and blue bytes, row by row, starting
// from all ones and inverting the result; the top-left pixel always counts as black.
std::uint32_t ColourFingerprint(const Bitmap& cell) {
  std::vector<std::uint8_t> bytes;
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < kCellWidth; ++x) {
      // Counting the top-left pixel as black makes two cuts that differ only there hash alike,
      // which matches the black pixel `Row` and `Bottoms` write into each stored cell.
      const Colour c = x == 0 && y == 0 ? kBlack : cell.Pixel(x, y);
      bytes.insert(bytes.end(), {RedOf(c), GreenOf(c), BlueOf(c)});
    }
  std::uint32_t reg = 0xFFFFFFFF;
  CrcUpdate(bytes.data(), bytes.size(), reg);
  return ~reg;
}

// Fills `out_` from painted windows, keeping each corner once by its pair of fingerprints and each
// row once by its kind and the corner indices it holds.
class Collector {
 public:
  explicit Collector(TableEvidence& out) : out_(out) {}

  // Adds the corners of `region` as a row of `kind`, whose cards are `cards`.
  void Row(const Bitmap& window, const Rect& region, const sim::Cards& cards, RowKind kind) {
    StillImageContext context(window);
    ProposalEvidence::Row row{kind, {}};
    // `i` pairs the i-th corner found with the i-th card; with 3 corners found and 2 cards, the
    // third corner's truth is -1.
    std::size_t i = 0;
    for (const CardCorner& corner : FindCardCorners(context, region)) {
      Bitmap cell(kCellWidth, kCellHeight);
      CopyRect(cell, {0, 0}, window,
               {corner.at.x, corner.at.y, corner.at.x + kCellWidth, corner.at.y + kCellHeight});
      // Blackening this pixel keeps the stored cell equal to what `ColourFingerprint` hashed.
      cell.SetPixel(0, 0, kBlack);
      row.corners.push_back(
          Index(corner.fingerprint, std::move(cell), i < cards.size() ? cards[i] : -1));
      ++i;
    }
    Add(std::move(row));
  }

  // The bottom cards as one row; `cards` -1 where they lie face down.
  void Bottoms(const Bitmap& window, const std::array<int, 3>& cards) {
    const Rect regions[] = {BottomRect1, BottomRect2, BottomRect3};
    ProposalEvidence::Row row{RowKind::kBottom, {}};
    StillImageContext context(window);
    // Every corner found in region k takes `cards[k]`, which is -1 for a face-down card.
    for (int k = 0; k < 3; ++k)
      for (const CardCorner& corner : FindCardCorners(context, regions[k])) {
        Bitmap cell(kCellWidth, kCellHeight);
        CopyRect(cell, {0, 0}, window,
                 {corner.at.x, corner.at.y, corner.at.x + kCellWidth, corner.at.y + kCellHeight});
        cell.SetPixel(0, 0, kBlack);
        row.corners.push_back(Index(corner.fingerprint, std::move(cell), cards[k]));
      }
    Add(std::move(row));
  }

 private:
  // Returns the corner's index in `out_.evidence.corners`. A new fingerprint pair is appended with
  // its card. A pair seen again with another card becomes -1 and stays -1: seen as 7 then 7, it
  // keeps 7; seen as 7 then 8, it becomes -1.
  int Index(std::uint32_t fingerprint, Bitmap cell, int card) {
    const std::uint32_t colour = ColourFingerprint(cell);
    // The 0 is a placeholder that is overwritten when the entry is new.
    const auto [at, added] = index_.try_emplace({fingerprint, colour}, 0);
    if (added) {
      at->second = static_cast<int>(out_.evidence.corners.size());
      out_.evidence.corners.push_back({fingerprint, colour, std::move(cell)});
      out_.truth.push_back(card);
    } else if (out_.truth[at->second] != card) {
      out_.truth[at->second] = -1;  // one look for two cards
    }
    return at->second;
  }

  // The key compares corner indices in order, so the same corners in another order make a new row.
  void Add(ProposalEvidence::Row row) {
    const std::pair<RowKind, std::vector<int>> key{row.kind, row.corners};
    if (rows_.emplace(key, true).second) out_.evidence.rows.push_back(std::move(row));
  }

  TableEvidence& out_;
  std::map<std::pair<std::uint32_t, std::uint32_t>, int> index_;
  std::map<std::pair<RowKind, std::vector<int>>, bool> rows_;
};

}  // namespace

TableEvidence EvidenceFromFrames(const std::vector<sim::Frame>& frames,
                                 const sim::TablePainter& painter, Collecting collecting) {
  TableEvidence out;
  Collector collector(out);
  const bool every = collecting == Collecting::kEveryFrame;
  // A row read once is not read again (a pile stays on the table for a round): only frames with
  // a row not read before are painted.
  struct Planned {
    const Rect* region;  // none: the three bottom cards
    RowKind kind;
    sim::Cards cards;
  };
  // Bottom rows have no region, so they are keyed with a null pointer.
  std::set<std::tuple<const Rect*, RowKind, sim::Cards>> read;
  bool dealt = false;
  Bitmap window;
  for (const sim::Frame& f : frames) {
    const sim::TableState& t = f.table;
    // Turning the bottom face down ends the deal, so the next face-up frame reads the hand and the
    // bottom again.
    if (!t.BottomFaceUp()) dealt = false;
    // Outside every-frame mode, a frame whose bottom is face down adds nothing, not even its
    // piles.
    if (!t.BottomFaceUp() && !every) continue;
    std::vector<Planned> rows;
    // In tracker mode, the hand and the bottom are read only on the deal's first face-up frame,
    // while `dealt` is still false.
    if (every ? !t.hands[sim::kOwnSeat].empty() : !dealt)
      rows.push_back({&OwnHandRect, RowKind::kOwnHand, t.hands[sim::kOwnSeat]});
    if (every ? t.BottomShown() : !dealt) {
      const bool up = t.BottomFaceUp();
      rows.push_back({nullptr, RowKind::kBottom,
                      up ? sim::Cards(t.bottom.begin(), t.bottom.end()) : sim::Cards(3, -1)});
    }
    dealt = dealt || t.BottomFaceUp();
    const std::pair<int, const Rect*> areas[] = {{sim::kOwnSeat, &OwnPlayRect},
                                                 {sim::kLeftSeat, &LeftPlayRect},
                                                 {sim::kRightSeat, &RightPlayRect}};
    for (const auto& [seat, region] : areas)
      if (t.areas[seat].shown == sim::Shown::kCards)
        rows.push_back({region, RowKind::kPile, t.areas[seat].cards});
    // `insert` fails for a row already read, even in an earlier deal, so each such row is dropped.
    std::erase_if(rows, [&](const Planned& r) {
      return !read.insert({r.region, r.kind, r.cards}).second;
    });
    // Painting is skipped when nothing new is left to read.
    if (rows.empty()) continue;
    painter.PaintWindow(t, window);
    for (const Planned& r : rows) {
      if (r.region) {
        collector.Row(window, *r.region, r.cards, r.kind);
      } else {
        collector.Bottoms(window, {r.cards[0], r.cards[1], r.cards[2]});
      }
    }
  }
  return out;
}

// Scans the corners in order and returns the first whose truth is `card`; a card whose corners all
// became -1 is not found.
int CornerOfCard(const TableEvidence& table, int card) {
  for (std::size_t c = 0; c < table.truth.size(); ++c)
    if (table.truth[c] == card) return static_cast<int>(c);
  return -1;
}

}  // namespace vantrel::testing
