// Table evidence from frames: the row reader's own walk finds the corners of each row, and each
// corner is cut again from the painted window in its colours.
#include "tests/recognition/table_evidence.h"

#include <map>

#include "capture/still_image_context.h"
#include "recognition/card_row_reader.h"
#include "recognition/crc32.h"
#include "tracking/table_geometry.h"

namespace vantrel::testing {
namespace {

using RowKind = ProposalEvidence::RowKind;

std::uint32_t ColourFingerprint(const Bitmap& cell) {
  std::vector<std::uint8_t> bytes;
  for (int y = 0; y < kCellHeight; ++y)
    for (int x = 0; x < kCellWidth; ++x) {
      const Colour c = x == 0 && y == 0 ? kBlack : cell.Pixel(x, y);
      bytes.insert(bytes.end(), {RedOf(c), GreenOf(c), BlueOf(c)});
    }
  std::uint32_t reg = 0xFFFFFFFF;
  CrcUpdate(bytes.data(), bytes.size(), reg);
  return ~reg;
}

class Collector {
 public:
  explicit Collector(TableEvidence& out) : out_(out) {}

  // Adds the corners of `region` as a row of `kind`, whose cards are `cards`.
  void Row(const Bitmap& window, const Rect& region, const sim::Cards& cards, RowKind kind) {
    StillImageContext context(window);
    ProposalEvidence::Row row{kind, {}};
    std::size_t i = 0;
    for (const CardCorner& corner : FindCardCorners(context, region)) {
      Bitmap cell(kCellWidth, kCellHeight);
      CopyRect(cell, {0, 0}, window,
               {corner.at.x, corner.at.y, corner.at.x + kCellWidth, corner.at.y + kCellHeight});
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
  int Index(std::uint32_t fingerprint, Bitmap cell, int card) {
    const std::uint32_t colour = ColourFingerprint(cell);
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
  bool dealt = false;
  Bitmap window;
  for (const sim::Frame& f : frames) {
    const sim::TableState& t = f.table;
    if (!t.BottomFaceUp()) dealt = false;
    if (!t.BottomFaceUp() && !every) continue;
    painter.PaintWindow(t, window);
    if (every ? !t.hands[sim::kOwnSeat].empty() : !dealt)
      collector.Row(window, OwnHandRect, t.hands[sim::kOwnSeat], RowKind::kOwnHand);
    if (every ? t.BottomShown() : !dealt)
      collector.Bottoms(window, t.BottomFaceUp() ? t.bottom : std::array<int, 3>{-1, -1, -1});
    dealt = dealt || t.BottomFaceUp();
    const std::pair<int, Rect> areas[] = {{sim::kOwnSeat, OwnPlayRect},
                                          {sim::kLeftSeat, LeftPlayRect},
                                          {sim::kRightSeat, RightPlayRect}};
    for (const auto& [seat, region] : areas)
      if (t.areas[seat].shown == sim::Shown::kCards)
        collector.Row(window, region, t.areas[seat].cards, RowKind::kPile);
  }
  return out;
}

int CornerOfCard(const TableEvidence& table, int card) {
  for (std::size_t c = 0; c < table.truth.size(); ++c)
    if (table.truth[c] == card) return static_cast<int>(c);
  return -1;
}

}  // namespace vantrel::testing
