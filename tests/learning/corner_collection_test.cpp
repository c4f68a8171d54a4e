// The evidence proposals are made from, as a corner collection gives it: the frames of a deal of
// the second art collected as `vantrel learn` collects pictures, their rows kept as the hand, a
// pile or the bottom cards, in order, and the corners the player named.
#include "learning/corner_collection.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "capture/still_image_context.h"
#include "learning/card_proposals.h"
#include "learning/corner_resolution.h"
#include "recognition/poke_table.h"
#include "resources/program_pictures.h"
#include "resources/table_pictures.h"
#include "simulator/game.h"
#include "simulator/table_painter.h"
#include "tracking/face_up_regions.h"

namespace vantrel {
namespace {

// A frame of the deal in which the bottom cards lie face up and a play area shows a pile, and
// the empty table before the deal.
struct SmallPictureSet : ::testing::Test {
  void SetUp() override {
    const sim::TablePainter painter(LoadTablePictures(CardArt::kSecond));
    const std::vector<sim::Frame> frames = sim::PlayDeals(5, 1);
    for (const sim::Frame& f : frames) {
      const bool pile = std::any_of(f.table.areas.begin(), f.table.areas.end(),
                                    [](const auto& a) { return a.shown == sim::Shown::kCards; });
      if (!f.table.BottomFaceUp() || !pile) continue;
      table = f.table;
      break;
    }
    ASSERT_TRUE(table.BottomFaceUp());
    StillImageContext empty(painter.PaintWindow(frames.front().table));
    collection.Add("empty.png", empty, FaceUpRegions(TableGeometry{}));
    StillImageContext window(painter.PaintWindow(table));
    collection.Add("frame.png", window, FaceUpRegions(TableGeometry{}));
  }

  // The cards of a row of the frame, by the row's kind and, for a pile, its region.
  sim::Cards CardsOf(const CornerRow& row) const {
    const std::string region = row.regions.front();
    if (region == "OwnHandRect") return table.hands[sim::kOwnSeat];
    if (region == "BottomRect1") return {table.bottom.begin(), table.bottom.end()};
    const std::map<std::string, int> seats{{"OwnPlayRect", sim::kOwnSeat},
                                           {"LeftPlayRect", sim::kLeftSeat},
                                           {"RightPlayRect", sim::kRightSeat}};
    return table.areas[seats.at(region)].cards;
  }

  sim::TableState table;
  CornerCollection collection;
};

TEST_F(SmallPictureSet, EachRowIsTheHandAPileOrTheBottomCardsInItsOrder) {
  const ProposalEvidence e = collection.Evidence();
  ASSERT_EQ(e.corners.size(), collection.Corners().size());
  for (std::size_t k = 0; k < e.corners.size(); ++k) {
    const CardCorner& seen = collection.Corners()[k];
    EXPECT_EQ(e.corners[k].fingerprint, seen.fingerprint);
    EXPECT_EQ(e.corners[k].colour_fingerprint, seen.colour_fingerprint);
    EXPECT_EQ(e.corners[k].cell, seen.cell);
  }
  ASSERT_EQ(e.rows.size(), collection.Rows().size());
  std::map<RowKind, int> kinds;
  std::map<int, int> card_of;  // by corner
  for (std::size_t r = 0; r < e.rows.size(); ++r) {
    const CornerRow& seen = collection.Rows()[r];
    const std::string region = seen.regions.front();
    const RowKind want = region == "OwnHandRect"            ? RowKind::kOwnHand
                         : region.starts_with("BottomRect") ? RowKind::kBottom
                                                            : RowKind::kPile;
    EXPECT_EQ(e.rows[r].kind, want) << region;
    ++kinds[e.rows[r].kind];
    const sim::Cards cards = CardsOf(seen);
    ASSERT_EQ(e.rows[r].corners.size(), cards.size()) << region;
    for (std::size_t i = 0; i < cards.size(); ++i) {
      const auto [at, added] = card_of.emplace(e.rows[r].corners[i], cards[i]);
      EXPECT_EQ(at->second, cards[i]) << region << " card " << i + 1;
    }
  }
  EXPECT_EQ(kinds[RowKind::kOwnHand], 1);
  EXPECT_EQ(kinds[RowKind::kBottom], 1);  // the three bottom cards read together
  EXPECT_GE(kinds[RowKind::kPile], 1);
  // Every card of the frame has its own corner: the order of each row is the table's.
  std::set<int> cards;
  for (const auto& [corner, card] : card_of) cards.insert(card);
  EXPECT_EQ(cards.size(), card_of.size());
  EXPECT_TRUE(e.named.empty());
}

TEST_F(SmallPictureSet, CornersTheLabelsOrTheBankNameAreNamedEvidence) {
  const std::size_t hand = *collection.RowIn(1, "OwnHandRect");
  const auto first = static_cast<std::size_t>(collection.Rows()[hand].corners.front());
  const int card = table.hands[sim::kOwnSeat].front();
  const std::vector<GivenLabel> labels{{{}, first, card, CardCode(card), "--hand card 1"}};
  // The classic art's bank knows no corner of the second art; the label alone names one.
  const Resolution r =
      ResolveCorners(collection, labels, BuildTemplateBank(LoadProgramPictures().imgTemplet));
  const std::vector<ProposalEvidence::Named> named = ResolvedNames(r);
  ASSERT_EQ(named.size(), 1u);
  EXPECT_EQ(named[0].corner, static_cast<int>(first));
  EXPECT_EQ(named[0].card, card);
  const ProposalEvidence e = collection.Evidence(named);
  ASSERT_EQ(e.named.size(), 1u);
  EXPECT_EQ(e.named[0].card, card);
  // And the proposals on it name that corner so.
  EXPECT_EQ(ProposeCards(e)[first].card, card);
}

}  // namespace
}  // namespace vantrel
