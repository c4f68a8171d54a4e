// Card proposals from the simulated game's own frames, the evidence a player's table gives over
// its first deals: never a wrong name, under the client's habits the test sets (the order of the
// hand and of the suits within a rank, the order of a pile) and with the art's glyphs and pips as
// drawn, drawn apart or with a bit of the face beside the pip; and the names as labels.txt
// writes them.
#include <gtest/gtest.h>

#include <span>
#include <string>
#include <tuple>
#include <vector>

#include "learning/card_proposals.h"
#include "learning/label_file.h"
#include "recognition/card_names.h"
#include "recognition/corner_traits.h"
#include "recognition/display_order.h"
#include "recognition/fingerprint.h"
#include "resources/table_pictures.h"
#include "simulator/table_habits.h"
#include "tests/learning/table_evidence.h"

namespace vantrel {
namespace {

using testing::TableEvidence;

bool IsRed(int card) {
  return card >= 2 && IsRedKind(PokeTable[card].kind);
}

// A change to a corner's pixels, by the card it is: a variant of an art the test makes.
using CornerEdit = void (*)(Bitmap& cell, int card);

// Every corner's glyph and pip a little its own: an ink speck beside the glyph placed by the
// suit, on the pip's edge by the rank (touching it, so that it is read as part of the pip), so
// that no two corners share either.
void SpeckEveryCorner(Bitmap& cell, int card) {
  if (card < 2) return;
  const auto lightness = [](Colour c) { return RedOf(c) + GreenOf(c) + BlueOf(c); };
  const Colour face = cell.Pixel(kCellWidth - 2, 1);
  Colour ink = face;
  for (int y = 1; y < kCellHeight; ++y)
    for (int x = 1; x < kCellWidth; ++x)
      if (lightness(cell.Pixel(x, y)) < lightness(ink)) ink = cell.Pixel(x, y);
  const int rank_position = (card - 2) / 4;
  cell.SetPixel(kCellWidth - 1, 4 + (card - 2) % 4, ink);
  // Left of the pip's leftmost ink in its row (its darker half, not a faint rim) for the first
  // eight ranks, right of its rightmost for the others.
  const int y = 18 + rank_position % 8;
  const bool left = rank_position < 8;
  const auto inked = [&](Colour c) { return 2 * lightness(c) < lightness(face) + lightness(ink); };
  int x = left ? 1 : kCellWidth - 1;
  while (x > 0 && x < kCellWidth && !inked(cell.Pixel(x, y))) x += left ? 1 : -1;
  cell.SetPixel(left ? x - 1 : x + 1, y, ink);
}

// The client's habits and the art's variants a test sets, beside the game's own.
struct Habit {
  const char* tag;
  sim::TableHabits habits;
  ArtVariant variant = ArtVariant::kAsDrawn;
  CornerEdit edit = nullptr;
  bool same_count = false;  // only orders change: every proposal must stay
};

using sim::HandOrder;
using sim::PileOrder;

const Habit kHabits[] = {
    {"AsTheGameDraws", {}, ArtVariant::kAsDrawn, nullptr, true},
    {"HandLowToHigh", {HandOrder::kLowToHigh}, ArtVariant::kAsDrawn, nullptr, true},
    {"ClubsFirst",
     {HandOrder::kHighToLow, {kClub, kHeart, kSpade, kDiamond}},
     ArtVariant::kAsDrawn,
     nullptr,
     true},
    {"LowToHighDiamondsFirst",
     {HandOrder::kLowToHigh, {kDiamond, kClub, kHeart, kSpade}},
     ArtVariant::kAsDrawn,
     nullptr,
     true},
    {"PilesReversed", {.piles = PileOrder::kReversed}, ArtVariant::kAsDrawn, nullptr, true},
    {"PilesMainPartFirst",
     {.piles = PileOrder::kMainPartFirst},
     ArtVariant::kAsDrawn,
     nullptr,
     true},
    {"PipsApart", {}, ArtVariant::kPipsApart},
    {"GlyphsApart", {}, ArtVariant::kGlyphsApart},
    {"NoGlyphOrPipShared", {}, ArtVariant::kAsDrawn, SpeckEveryCorner},
    {"EveryHabitGlyphsApart",
     {HandOrder::kLowToHigh, {kHeart, kClub, kDiamond, kSpade}, PileOrder::kMainPartFirst},
     ArtVariant::kGlyphsApart},
};

constexpr int kDeals = 5;
constexpr std::uint64_t kAllSeeds[] = {1, 2, 77};
constexpr std::span<const std::uint64_t> kSeeds =
    std::span(kAllSeeds).first<VANTREL_PROPOSAL_SEEDS>();

// The evidence of the first deals of a seed under a habit, as the tracker reads them.
TableEvidence Evidence(CardArt art, std::uint64_t seed, const Habit& habit = kHabits[0]) {
  const sim::TablePainter painter(LoadTablePictures(art, habit.variant));
  TableEvidence table =
      testing::EvidenceFromFrames(sim::PlayDeals(seed, kDeals, habit.habits), painter);
  if (habit.edit)
    for (std::size_t c = 0; c < table.truth.size(); ++c)
      habit.edit(table.evidence.corners[c].cell, table.truth[c]);
  return table;
}

// The first corner collected of each colour, named by the player.
void NameOneOfEachColour(TableEvidence& table) {
  for (const bool red : {true, false})
    for (std::size_t c = 0; c < table.truth.size(); ++c)
      if (table.truth[c] >= 2 && IsRed(table.truth[c]) == red) {
        table.evidence.named.push_back({static_cast<int>(c), table.truth[c]});
        break;
      }
}

struct Tally {
  int cards = 0, ranks = 0;
  std::string wrong;
};

Tally Check(const TableEvidence& table, const std::vector<Proposal>& proposals) {
  Tally t;
  for (std::size_t c = 0; c < proposals.size(); ++c) {
    const Proposal& p = proposals[c];
    const int truth = table.truth[c];
    const std::string name = truth >= 0 ? CardShortName(truth) : "no card";
    if (p.card >= 0) {
      ++t.cards;
      if (p.card != truth) t.wrong += name + " as " + ProposalLabel(p) + "; ";
    } else if (p.rank >= 0) {
      ++t.ranks;
      if (truth < 0 || RankNameOf(truth) != p.rank)
        t.wrong += name + " as " + ProposalLabel(p) + "; ";
    }
  }
  return t;
}

// A case's name by its art and the habit's tag.
std::string ArtAndHabitName(const ::testing::TestParamInfo<std::tuple<CardArt, int>>& info) {
  return std::string(CardArtName(std::get<0>(info.param))) + "_" +
         kHabits[std::get<1>(info.param)].tag;
}

class ProposalsFromFrames : public ::testing::TestWithParam<std::tuple<CardArt, int>> {};

TEST_P(ProposalsFromFrames, NoCornerIsNamedWronglyAndOneNamedCardOfEachColourNamesTheRest) {
  const auto [art, which] = GetParam();
  const Habit& habit = kHabits[which];
  // The game's own habits on every seed; the others, which cost more to show, on the first.
  const auto seeds = which == 0 ? kSeeds : kSeeds.first(1);
  for (const std::uint64_t seed : seeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TableEvidence table = Evidence(art, seed, habit);
    ASSERT_EQ(table.truth.size(), static_cast<std::size_t>(kCardCount));
    const std::vector<Proposal> unnamed = ProposeCards(table.evidence);
    const Tally before = Check(table, unnamed);
    EXPECT_EQ(before.wrong, "");
    // Which red suit is hearts, which black one spades, no table tells.
    for (const Proposal& p : unnamed) EXPECT_LT(p.card, 2) << ProposalLabel(p);
    NameOneOfEachColour(table);
    const Tally after = Check(table, ProposeCards(table.evidence));
    EXPECT_EQ(after.wrong, "");
    if (which == 0) {
      EXPECT_GE(after.cards, 48);
      EXPECT_GE(before.cards + before.ranks, 48);
    } else if (habit.same_count) {
      // The orders were read from the table, not taken for granted.
      TableEvidence plain = Evidence(art, seed);
      NameOneOfEachColour(plain);
      EXPECT_EQ(after.cards, Check(plain, ProposeCards(plain.evidence)).cards);
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Habits, ProposalsFromFrames,
                         ::testing::Combine(::testing::Values(CardArt::kSecond, CardArt::kThird),
                                            ::testing::Range(0,
                                                             static_cast<int>(std::size(kHabits)))),
                         ArtAndHabitName);

// Corners as a real deck's show them, a bit of the face beside the pip at a place of its own on
// each card (the arts' face-beside-pip variant): under every habit of the table on every seed,
// one card of each colour named still gives nearly every card, none wrongly.
class ProposalsWithTheFaceBesideThePip : public ::testing::TestWithParam<std::tuple<CardArt, int>> {
};

TEST_P(ProposalsWithTheFaceBesideThePip, OneNamedCardOfEachColourNamesNearlyEveryCardNoneWrongly) {
  const auto [art, which] = GetParam();
  Habit habit = kHabits[which];
  habit.variant = ArtVariant::kFaceBesidePip;
  for (const std::uint64_t seed : kSeeds) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    TableEvidence table = Evidence(art, seed, habit);
    ASSERT_EQ(table.truth.size(), static_cast<std::size_t>(kCardCount));
    const Tally before = Check(table, ProposeCards(table.evidence));
    EXPECT_EQ(before.wrong, "");
    EXPECT_GE(before.cards + before.ranks, 48);
    NameOneOfEachColour(table);
    const Tally after = Check(table, ProposeCards(table.evidence));
    EXPECT_EQ(after.wrong, "");
    EXPECT_GE(after.cards, 48);
  }
}

// Each habit of the table kHabits sets once: the game's own, and every other that orders the
// cards in its own way (the art's variant is this test's own, and the corners are left unedited).
std::vector<int> TableHabits() {
  const auto own = [](const sim::TableHabits& h) {
    const sim::TableHabits game;
    return h.hand == game.hand && h.suits == game.suits && h.piles == game.piles;
  };
  std::vector<int> which = {0};
  for (int h = 1; h < static_cast<int>(std::size(kHabits)); ++h)
    if (!kHabits[h].edit && !own(kHabits[h].habits)) which.push_back(h);
  return which;
}

INSTANTIATE_TEST_SUITE_P(Habits, ProposalsWithTheFaceBesideThePip,
                         ::testing::Combine(::testing::ValuesIn(kCardArts),
                                            ::testing::ValuesIn(TableHabits())),
                         ArtAndHabitName);

TEST(CardProposalsFromFrames, EveryFrameAsLearningSeesThemBacksIncludedNamesNoCornerWrongly) {
  const sim::TablePainter painter(LoadTablePictures(CardArt::kSecond));
  TableEvidence table = testing::EvidenceFromFrames(sim::PlayDeals(kSeeds[0], kDeals), painter,
                                                    testing::Collecting::kEveryFrame);
  NameOneOfEachColour(table);
  const std::vector<Proposal> proposals = ProposeCards(table.evidence);
  const Tally tally = Check(table, proposals);
  EXPECT_EQ(tally.wrong, "");
  EXPECT_GE(tally.cards, 48);
  const int back = testing::CornerOfCard(table, -1);  // three times in the bottom row
  ASSERT_GE(back, 0);
  EXPECT_EQ(ProposalLabel(proposals[back]), "");
}

// Evidence whose glyphs wrongly say two ranks are one (the 7s drawn with the 8s' glyphs) holds a
// contradiction: the glyphs are not believed, and the order of the hands still names cards.
TEST(CardProposalsFromFrames, GlyphsThatContradictTheTableAreDroppedNotBelieved) {
  TableEvidence table = Evidence(CardArt::kSecond, kSeeds[0]);
  NameOneOfEachColour(table);
  const Tally plain = Check(table, ProposeCards(table.evidence));
  for (int kind = kSpade; kind <= kClub; ++kind) {
    const int seven = testing::CornerOfCard(table, CardIndex(8, kind));
    const int eight = testing::CornerOfCard(table, CardIndex(7, kind));
    ASSERT_GE(seven, 0);
    ASSERT_GE(eight, 0);
    Bitmap& cell = table.evidence.corners[seven].cell;
    CopyRect(cell, {1, 1}, table.evidence.corners[eight].cell, {1, 1, kCellWidth, 15});
    ASSERT_TRUE(ReadCornerTraits(cell).rank ==
                ReadCornerTraits(table.evidence.corners[eight].cell).rank);
  }
  const Tally tally = Check(table, ProposeCards(table.evidence));
  EXPECT_EQ(tally.wrong, "");
  // Fewer than with the glyphs believed, but some.
  EXPECT_GT(tally.cards, 0);
  EXPECT_LT(tally.cards, plain.cards);
}

TEST(CardProposals, NamesThatContradictTheTableLeaveEveryCornerUnnamed) {
  TableEvidence table = Evidence(CardArt::kSecond, kSeeds[0]);
  NameOneOfEachColour(table);
  TableEvidence wrong = table;
  wrong.evidence.named.push_back({testing::CornerOfCard(table, 30), 31});  // 8S named 8H
  ASSERT_GE(wrong.evidence.named.back().corner, 0);
  for (const Proposal& p : ProposeCards(wrong.evidence)) EXPECT_EQ(ProposalLabel(p), "");
  EXPECT_GE(Check(table, ProposeCards(table.evidence)).cards, 48);
}

TEST(CardProposals, ANamedCornerGetsItsNameAndACornerTwiceInARowNothing) {
  ProposalEvidence evidence;
  evidence.corners.resize(3);
  evidence.rows = {{RowKind::kBottom, {1, 1, 1}}, {RowKind::kPile, {2}}};
  evidence.named = {{0, 23}, {1, 5}};
  const std::vector<Proposal> proposals = ProposeCards(evidence);
  ASSERT_EQ(proposals.size(), 3u);
  EXPECT_EQ(ProposalLabel(proposals[0]), "10H?");
  EXPECT_EQ(ProposalLabel(proposals[1]), "");  // the backs of the bottom cards, say
  EXPECT_EQ(ProposalLabel(proposals[2]), "");
}

TEST(ProposalName, CardsByTheirShortNamesRanksByTheirRankAndX) {
  const struct {
    Proposal proposal;
    const char* name;
  } cases[] = {
      {{6, -1}, "AS?"},  {{23, -1}, "10H?"},         {{0, -1}, "BJ?"}, {{1, -1}, "SJ?"},
      {{53, -1}, "3C?"}, {{-1, 6}, "10x?"},          {{-1, 2}, "Ax?"}, {{-1, 1}, "2x?"},
      {{-1, 13}, "3x?"}, {{-1, kJokerRank}, "王x?"}, {{-1, -1}, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(ProposalLabel(c.proposal), c.name) << c.name;
}

}  // namespace
}  // namespace vantrel
