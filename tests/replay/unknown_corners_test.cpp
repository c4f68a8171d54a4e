// The corners the tracker gathers while it follows deals of a card art the bank does not know:
// the same corners and rows the table shows (the test's own collection of the frames beside it),
// proposals from them that name no card wrongly, nothing gathered while every corner is known,
// and the collector's bounds.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <utility>

#include "capture/still_image_context.h"
#include "learning/card_proposals.h"
#include "learning/corner_collection.h"
#include "recognition/card_names.h"
#include "resources/table_pictures.h"
#include "tests/learning/table_evidence.h"
#include "tools/sim_replay/sim_replay.h"
#include "tracking/table_geometry.h"

namespace vantrel {
namespace {

using Key = std::pair<std::uint32_t, std::uint32_t>;

// Indices below 2 are never counted as red here, whatever PokeTable holds for them; otherwise a
// heart or diamond kind makes the card red.
bool IsRed(int card) {
  return card >= 2 && (PokeTable[card].kind == kHeart || PokeTable[card].kind == kDiamond);
}

// Both sides of one replay: what the tracker's collector gathered and how many deals it counted,
// beside the test's own collection from the very same frames.
struct Replayed {
  ProposalEvidence gathered;
  std::size_t deals = 0;
  testing::TableEvidence table;  // the test's own collection of the same frames
};

// The bank is built from the program's own pictures while the table is painted in `art`, so any
// art the bank lacks yields unknown corners. The same frames and painter feed both the replay and
// EvidenceFromFrames, so both collections read identical pixels.
Replayed Replay(CardArt art, std::uint64_t seed, int deals) {
  const ProgramPictures pictures = LoadProgramPictures();
  const TemplateBank bank = BuildTemplateBank(pictures.imgTemplet);
  const sim::TablePainter painter(LoadTablePictures(art));
  SimulatedReplay replay(pictures, bank, painter);
  const std::vector<sim::Frame> frames = sim::PlayDeals(seed, deals);
  for (const sim::Frame& frame : frames) replay.Step(frame);
  return {replay.Shell().Corners().Evidence(), replay.Shell().Corners().DealCount(),
          testing::EvidenceFromFrames(frames, painter)};
}

// A set of (shape, colour) fingerprint pairs, so corner order and repeats do not affect the
// comparison.
std::set<Key> KeysOf(const ProposalEvidence& evidence) {
  std::set<Key> keys;
  for (const auto& c : evidence.corners) keys.insert({c.fingerprint, c.colour_fingerprint});
  return keys;
}

// The rows as the sets of corner keys they hold, so that two collections compare.
std::set<std::pair<RowKind, std::vector<Key>>> RowsOf(const ProposalEvidence& evidence) {
  std::set<std::pair<RowKind, std::vector<Key>>> rows;
  for (const auto& row : evidence.rows) {
    std::vector<Key> keys;
    // A negative index is a cell that was not collected; it becomes a default Key so the slot
    // keeps its place in the row.
    for (int c : row.corners)
      keys.push_back(
          c < 0 ? Key{}
                : Key{evidence.corners[c].fingerprint, evidence.corners[c].colour_fingerprint});
    rows.insert({row.kind, keys});
  }
  return rows;
}

TEST(UnknownCorners, GatheredOverDealsOfTheSecondArtAreWhatTheTableShowedAndProposeRightly) {
  for (const std::uint64_t seed : {1u, 2u}) {
    SCOPED_TRACE(seed);
    Replayed r = Replay(CardArt::kSecond, seed, 5);
    EXPECT_EQ(r.deals, 5u);
    // Asserted so that the comparisons and loops below cannot pass on empty evidence.
    ASSERT_FALSE(r.gathered.corners.empty());
    EXPECT_EQ(KeysOf(r.gathered), KeysOf(r.table.evidence));
    EXPECT_EQ(RowsOf(r.gathered), RowsOf(r.table.evidence));
    for (const auto& corner : r.gathered.corners) {
      // Each stored cell must still produce the fingerprints it is filed under.
      Bitmap cell = corner.cell;
      EXPECT_EQ(GetColourFingerprint(cell), corner.colour_fingerprint);
      EXPECT_EQ(GetCardFingerprint(cell), corner.fingerprint);
    }

    // The truth is keyed by fingerprints, not by index, because the gathered corners may be in a
    // different order from the table's.
    std::map<Key, int> truth;
    for (std::size_t c = 0; c < r.table.truth.size(); ++c)
      truth[{r.table.evidence.corners[c].fingerprint,
             r.table.evidence.corners[c].colour_fingerprint}] = r.table.truth[c];
    const auto truth_of = [&](std::size_t c) {
      return truth.at(
          {r.gathered.corners[c].fingerprint, r.gathered.corners[c].colour_fingerprint});
    };
    // Names the first red and the first black corner that is a real card (truth of 2 or more), one
    // of each, then lets ProposeCards work out the rest.
    for (const bool red : {true, false})
      for (std::size_t c = 0; c < r.gathered.corners.size(); ++c)
        if (truth_of(c) >= 2 && IsRed(truth_of(c)) == red) {
          r.gathered.named.push_back({static_cast<int>(c), truth_of(c)});
          break;
        }
    // Proposals line up with the gathered corners by index. A negative card is no proposal and is
    // allowed, but every card that is proposed must be the true one, and at least 48 must be
    // proposed.
    const std::vector<Proposal> proposals = ProposeCards(r.gathered);
    int cards = 0;
    for (std::size_t c = 0; c < proposals.size(); ++c) {
      if (proposals[c].card < 0) continue;
      ++cards;
      EXPECT_EQ(proposals[c].card, truth_of(c)) << "corner " << c;
    }
    EXPECT_GE(cards, 48);
  }
}

TEST(UnknownCorners, NothingIsGatheredWhileTheBankKnowsEveryCorner) {
  // With the classic art the bank knows every corner, so the collector keeps nothing even though
  // the table showed corners.
  const Replayed r = Replay(CardArt::kClassic, 1, 2);
  EXPECT_TRUE(r.gathered.corners.empty());
  EXPECT_TRUE(r.gathered.rows.empty());
  EXPECT_FALSE(r.table.evidence.corners.empty());  // the table did show corners
}

TEST(UnknownCorners, TheRowReaderHandsOnEveryUnknownCornerOfARowAndNoneWhereNoCardIs) {
  const ProgramPictures pictures = LoadProgramPictures();
  const TemplateBank bank = BuildTemplateBank(pictures.imgTemplet);
  const sim::TablePainter painter(LoadTablePictures(CardArt::kSecond));
  const std::vector<sim::Frame> frames = sim::PlayDeals(1, 1);
  // The first frame whose bottom is face up; the own hand is read from it.
  const auto dealt = std::find_if(frames.begin(), frames.end(),
                                  [](const sim::Frame& f) { return f.table.BottomFaceUp(); });
  ASSERT_NE(dealt, frames.end());
  Bitmap window;
  painter.PaintWindow(dealt->table, window);
  StillImageContext context(window);
  UnknownCorners unknown;
  // With the second art no corner is in the bank, so every card of the row is handed on, with
  // positions 0, 1, 2 and so on.
  const CodeList hand = ReadCardRow(context, bank, layout::OwnHandRect, &unknown);
  EXPECT_EQ(hand.Count(), dealt->table.hands[sim::kOwnSeat].size());
  ASSERT_EQ(unknown.corners.size(), hand.Count());
  for (std::size_t i = 0; i < unknown.positions.size(); ++i) EXPECT_EQ(unknown.positions[i], i);

  // A blank white window holds no cards: the row reads as "-1" and nothing is handed on.
  StillImageContext empty(Bitmap(1000, 700, kWhite));
  UnknownCorners none;
  EXPECT_EQ(ReadCardRow(empty, bank, layout::OwnHandRect, &none).CommaText(), "-1");
  EXPECT_TRUE(none.corners.empty());
  EXPECT_TRUE(none.positions.empty());
}

CardCorner Corner(std::uint32_t n) {
  // The colour fingerprint is n*7+1, so the two fingerprints stay distinct; for n = 6 it is 43, as
  // checked below.
  return {Bitmap(kCellWidth, kCellHeight, kWhite), n, n * 7 + 1, {}};
}

UnknownCorners RowOf(std::initializer_list<std::pair<std::size_t, std::uint32_t>> cells) {
  UnknownCorners row;
  for (const auto& [position, n] : cells) {
    row.positions.push_back(position);
    row.corners.push_back(Corner(n));
  }
  return row;
}

TEST(UnknownCorners, KnownCornersStandAsNotCollectedAndARepeatedRowCountsOnce) {
  CornerCollection collector;
  collector.BeginDeal();
  // A row of length 3 with unknown cells at positions 0 and 2 stores {0, -1, 1}, with the known
  // middle cell as -1. Corner 6 in the pile then reuses index 1.
  collector.AddRow(RowKind::kOwnHand, 3, RowOf({{0, 5}, {2, 6}}));
  collector.AddRow(RowKind::kPile, 2, RowOf({{1, 6}}));
  collector.AddRow(RowKind::kPile, 2, RowOf({{1, 6}}));  // the same pile, repainted
  // A row with no unknown corners adds no row.
  collector.AddRow(RowKind::kPile, 4, {});               // every corner known
  const ProposalEvidence e = collector.Evidence();
  ASSERT_EQ(e.corners.size(), 2u);
  EXPECT_EQ(e.corners[1].fingerprint, 6u);
  EXPECT_EQ(e.corners[1].colour_fingerprint, 43u);
  ASSERT_EQ(e.rows.size(), 2u);
  EXPECT_EQ(e.rows[0].kind, RowKind::kOwnHand);
  EXPECT_EQ(e.rows[0].corners, (std::vector<int>{0, -1, 1}));
  EXPECT_EQ(e.rows[1].corners, (std::vector<int>{-1, 1}));
  // The same pile in the next deal is new evidence.
  collector.BeginDeal();
  collector.AddRow(RowKind::kPile, 2, RowOf({{1, 6}}));
  EXPECT_EQ(collector.Evidence().rows.size(), 3u);
}

TEST(UnknownCorners, KeepsAtMostTheirNumberOfCornersAndTheLastDeals) {
  CornerCollection collector;
  const std::size_t corners = CornerCollection::kMaxCorners;
  for (std::uint32_t n = 0; n < corners + 10; ++n) {
    collector.BeginDeal();
    // Each deal brings one new corner n at position 0, plus corner 0, which every row shares.
    collector.AddRow(RowKind::kPile, 2, RowOf({{0, n}, {1, 0}}));
  }
  EXPECT_EQ(collector.CornerCount(), corners);
  EXPECT_EQ(collector.DealCount(), CornerCollection::kMaxDeals);
  const ProposalEvidence e = collector.Evidence();
  ASSERT_EQ(e.rows.size(), CornerCollection::kMaxDeals);
  // The oldest deals have gone; past the bound a new corner stands as not collected.
  EXPECT_EQ(e.rows.front().corners,
            (std::vector<int>{static_cast<int>(corners + 10 - CornerCollection::kMaxDeals), 0}));
  EXPECT_EQ(e.rows.back().corners, (std::vector<int>{-1, 0}));
}

}  // namespace
}  // namespace vantrel
