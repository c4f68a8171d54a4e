// The rows read are those the tracker reads: the play areas, the own hand and the bottom cards
// once face up; the picture is read in place.
#include "tools/sim_replay/card_reads.h"

#include "capture/still_image_context.h"
#include "recognition/card_row_reader.h"
#include "simulator/table_layout.h"

namespace vantrel::sim {
namespace {

// The row is read once, then compared card by card with what was painted.
void AddRow(CaptureContext& context, const TemplateBank& bank, const char* name, const Rect& region,
            const Cards& cards, CardReads& reads) {
  const CodeList read = ReadCardRow(context, bank, region);
  // With a count that differs, the reads cannot be paired with cards, so the whole row counts as
  // one wrong read and none of its cards is compared.
  if (read.Count() != cards.size()) {
    ++reads.wrong;
    reads.wrong_reads.push_back(std::string(name) + " reads " + read.CommaText() + " for " +
                                std::to_string(cards.size()) + " cards");
    return;
  }
  for (std::size_t i = 0; i < cards.size(); ++i) {
    if (read[i] == CardCode(cards[i])) {
      ++reads.right;
    } else if (read[i] == "-1") {
      ++reads.unknown;
      ++reads.unknown_by_card[cards[i]];
    } else {
      ++reads.wrong;
      reads.wrong_reads.push_back(std::string(name) + " card " + std::to_string(i + 1) + " reads " +
                                  read[i] + " for " + CardCode(cards[i]));
    }
  }
}

}  // namespace

void AddCardReads(const Bitmap& image, const TableState& t, const TemplateBank& bank,
                  CardReads& reads, const TableGeometry& where) {
  // One reading context over the still image serves every row read below.
  StillImageContext context = StillImageContext::Reading(image);
  const auto shows = [&](int seat) { return t.areas[seat].shown == Shown::kCards; };
  if (shows(kLeftSeat))
    AddRow(context, bank, "LeftPlayRect", where.LeftPlayRect, t.areas[kLeftSeat].cards, reads);
  if (shows(kOwnSeat))
    AddRow(context, bank, "OwnPlayRect", where.OwnPlayRect, t.areas[kOwnSeat].cards, reads);
  if (shows(kRightSeat))
    AddRow(context, bank, "RightPlayRect", where.RightPlayRect, t.areas[kRightSeat].cards, reads);
  // The own hand is read only during a deal and only when it holds cards.
  if (t.phase != Phase::kNoDeal && !t.hands[kOwnSeat].empty())
    AddRow(context, bank, "OwnHandRect", where.OwnHandRect, t.hands[kOwnSeat], reads);
  if (t.BottomFaceUp()) {
    const Rect bottoms[3] = {where.BottomRect1, where.BottomRect2, where.BottomRect3};
    const char* names[3] = {"BottomRect1", "BottomRect2", "BottomRect3"};
    // Each bottom card is its own region, so each is read as a one-card row; `{t.bottom[k]}` makes
    // that one-element list.
    for (int k = 0; k < 3; ++k) AddRow(context, bank, names[k], bottoms[k], {t.bottom[k]}, reads);
  }
}

}  // namespace vantrel::sim
