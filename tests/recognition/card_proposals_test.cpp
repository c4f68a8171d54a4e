// Card proposals from the simulated game's own frames, the evidence a player's table gives over
// the first deals: never a wrong name, the art's colours and glyphs as drawn or changed by the
// test, and the client's habits (the order of the hand and of the suits, the order in a pile)
// changed by the test; and the names as labels.txt writes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "recognition/card_names.h"
#include "recognition/card_proposals.h"
#include "recognition/corner_traits.h"
#include "recognition/display_order.h"
#include "recognition/fingerprint.h"
#include "resources/table_pictures.h"
#include "tests/recognition/table_evidence.h"

namespace vantrel {
namespace {

using testing::TableEvidence;

using RowKind = ProposalEvidence::RowKind;

bool IsRed(int card) {
  return card >= 2 && IsRedKind(PokeTable[card].kind);
}

// A change to a corner's pixels, by the card it is.
using CornerEdit = std::function<void(Bitmap& cell, int card)>;

Colour FaceOf(const Bitmap& cell) {
  return cell.Pixel(kCellWidth - 2, 1);
}

// Shifts rows `from`..28 one row down, the face filling the row left.
void ShiftDown(Bitmap& cell, int from) {
  for (int y = kCellHeight - 2; y >= from; --y)
    for (int x = 1; x < kCellWidth; ++x) cell.SetPixel(x, y + 1, cell.Pixel(x, y));
  for (int x = 1; x < kCellWidth; ++x) cell.SetPixel(x, from, FaceOf(cell));
}

// Widens the first inked pixel of rows top..bottom by one to its left.
void Thicken(Bitmap& cell, int top, int bottom) {
  const Colour face = FaceOf(cell);
  for (int y = top; y <= bottom; ++y)
    for (int x = 2; x < kCellWidth; ++x)
      if (cell.Pixel(x, y) != face) {
        cell.SetPixel(x - 1, y, cell.Pixel(x, y));
        return;
      }
}

bool OddRank(int card) {
  return card >= 2 && (card - 2) / 4 % 2 == 1;
}

// The corner's pip (rows 15 and below in these arts) a pixel lower beside every other rank.
void NudgePips(Bitmap& cell, int card) {
  if (OddRank(card)) ShiftDown(cell, 15);
}
// The pip a pixel wider beside every other rank.
void ReshapePips(Bitmap& cell, int card) {
  if (OddRank(card)) Thicken(cell, 15, 26);
}
// Red ranks drawn a few pixels apart from black ones.
void ReshapeRedGlyphs(Bitmap& cell, int card) {
  if (IsRed(card)) Thicken(cell, 1, 14), Thicken(cell, 9, 14);
}
// Every corner's glyph and pip a little its own: an ink speck beside the glyph placed by the
// suit, beside the pip by the rank, so that no two corners share either.
void SpeckEveryCorner(Bitmap& cell, int card) {
  if (card < 2) return;
  Colour ink = FaceOf(cell);
  for (int y = 1; y < kCellHeight; ++y)
    for (int x = 1; x < kCellWidth; ++x)
      if (RedOf(cell.Pixel(x, y)) + GreenOf(cell.Pixel(x, y)) + BlueOf(cell.Pixel(x, y)) <
          RedOf(ink) + GreenOf(ink) + BlueOf(ink))
        ink = cell.Pixel(x, y);
  const int rank_position = (card - 2) / 4;
  cell.SetPixel(kCellWidth - 1, 4 + (card - 2) % 4, ink);
  cell.SetPixel(1 + rank_position / 8, 18 + rank_position % 8, ink);
}
// A cream face with no pure white.
void CreamFaces(Bitmap& cell, int) {
  for (int y = 1; y < kCellHeight; ++y)
    for (int x = 1; x < kCellWidth; ++x)
      if (cell.Pixel(x, y) == kWhite) cell.SetPixel(x, y, Rgb(250, 240, 214));
}

struct Habit {
  const char* name;
  std::optional<DisplayOrder> hands;  // the own hand shown in this order
  bool piles_reversed = false;
  CornerEdit edit;
  bool same_count = false;  // the order of things changes no proposal's count
};

const Habit kHabits[] = {
    {"as the game draws", std::nullopt, false, nullptr, true},
    {"hand low to high", DisplayOrder{false, {kSpade, kHeart, kDiamond, kClub}}, false, nullptr,
     true},
    {"other suit order", DisplayOrder{true, {kClub, kHeart, kSpade, kDiamond}}, false, nullptr,
     true},
    {"low to high, diamonds first", DisplayOrder{false, {kDiamond, kClub, kHeart, kSpade}}, false,
     nullptr, true},
    {"piles reversed", std::nullopt, true, nullptr, true},
    {"pips a pixel lower beside other ranks", std::nullopt, false, NudgePips},
    {"pips a pixel wider beside other ranks", std::nullopt, false, ReshapePips},
    {"red glyphs apart from black", std::nullopt, false, ReshapeRedGlyphs},
    {"cream faces", std::nullopt, false, CreamFaces},
    {"no glyph or pip shared", std::nullopt, false, SpeckEveryCorner},
    {"all of these", DisplayOrder{false, {kDiamond, kClub, kHeart, kSpade}}, true,
     [](Bitmap& cell, int card) {
       CreamFaces(cell, card), ReshapePips(cell, card), ReshapeRedGlyphs(cell, card);
     }},
};

TableEvidence WithHabit(TableEvidence table, const Habit& habit) {
  for (ProposalEvidence::Row& row : table.evidence.rows) {
    if (row.kind == RowKind::kOwnHand && habit.hands) {
      std::sort(row.corners.begin(), row.corners.end(), [&](int a, int b) {
        return habit.hands->PositionOf(table.truth[a]) < habit.hands->PositionOf(table.truth[b]);
      });
    }
    if (row.kind == RowKind::kPile && habit.piles_reversed)
      std::reverse(row.corners.begin(), row.corners.end());
  }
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
      if (p.card != truth) t.wrong += name + " as " + ProposalName(p) + "; ";
    } else if (p.rank >= 0) {
      ++t.ranks;
      if (truth < 0 || RankNameOf(truth) != p.rank)
        t.wrong += name + " as " + ProposalName(p) + "; ";
    }
  }
  return t;
}

constexpr int kDeals = 5;
constexpr std::uint64_t kAllSeeds[] = {1, 2, 77};
constexpr std::span<const std::uint64_t> kSeeds =
    std::span(kAllSeeds).first<VANTREL_PROPOSAL_SEEDS>();

// The evidence of the first deals of a seed, as the tracker reads them, for each art.
const TableEvidence& Evidence(CardArt art, std::uint64_t seed) {
  static std::map<std::pair<CardArt, std::uint64_t>, TableEvidence> made;
  auto at = made.find({art, seed});
  if (at == made.end()) {
    const sim::TablePainter painter(LoadTablePictures(art));
    at = made.emplace(std::pair{art, seed},
                      testing::EvidenceFromFrames(sim::PlayDeals(seed, kDeals), painter))
             .first;
  }
  return at->second;
}

constexpr CardArt kArts[] = {CardArt::kSecond, CardArt::kThird};

TEST(CardProposalsFromFrames, NoCornerIsNamedWronglyAndOneNamedCardOfEachColourNamesTheRest) {
  for (const CardArt art : kArts)
    for (const std::uint64_t seed : kSeeds) {
      SCOPED_TRACE(std::string(CardArtName(art)) + ", seed " + std::to_string(seed));
      int plain_named = -1;
      for (const Habit& habit : kHabits) {
        SCOPED_TRACE(habit.name);
        TableEvidence table = WithHabit(Evidence(art, seed), habit);
        ASSERT_EQ(table.truth.size(), static_cast<std::size_t>(kCardCount));
        const std::vector<Proposal> unnamed = ProposeCards(table.evidence);
        const Tally before = Check(table, unnamed);
        EXPECT_EQ(before.wrong, "");
        // Which red suit is hearts, which black one spades, no table tells.
        for (const Proposal& p : unnamed) EXPECT_LT(p.card, 2) << ProposalName(p);
        NameOneOfEachColour(table);
        const Tally after = Check(table, ProposeCards(table.evidence));
        EXPECT_EQ(after.wrong, "");
        if (plain_named < 0) {
          plain_named = after.cards;
          EXPECT_GE(after.cards, 48);
          EXPECT_GE(before.ranks + before.cards, 48);
        } else if (habit.same_count) {
          EXPECT_EQ(after.cards, plain_named);  // the order was read, not assumed
        }
      }
    }
}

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
  EXPECT_EQ(ProposalName(proposals[back]), "");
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
  for (const Proposal& p : ProposeCards(wrong.evidence)) EXPECT_EQ(ProposalName(p), "");
  EXPECT_GE(Check(table, ProposeCards(table.evidence)).cards, 48);
}

TEST(CardProposals, ANamedCornerGetsItsNameAndACornerTwiceInARowNothing) {
  ProposalEvidence evidence;
  evidence.corners.resize(3);
  evidence.rows = {{RowKind::kBottom, {1, 1, 1}}, {RowKind::kPile, {2}}};
  evidence.named = {{0, 23}, {1, 5}};
  const std::vector<Proposal> proposals = ProposeCards(evidence);
  ASSERT_EQ(proposals.size(), 3u);
  EXPECT_EQ(ProposalName(proposals[0]), "10H?");
  EXPECT_EQ(ProposalName(proposals[1]), "");  // the backs of the bottom cards, say
  EXPECT_EQ(ProposalName(proposals[2]), "");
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
  for (const auto& c : cases) EXPECT_EQ(ProposalName(c.proposal), c.name) << c.name;
}

}  // namespace
}  // namespace vantrel
