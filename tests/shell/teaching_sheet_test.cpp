// The teaching window's content over the corners of five seeded deals of the second art, as the
// tracker collects them: the corners asked for, what naming them brings, the player's words, the
// faults that keep a save back, and the strip a save writes.
#include "shell/teaching_sheet.h"

#include <gtest/gtest.h>

#include "recognition/card_names.h"
#include "recognition/fingerprint.h"
#include "recognition/poke_table.h"
#include "recognition/template_strip.h"
#include "resources/table_pictures.h"
#include "tests/shell/second_art_table.h"
#include "tests/shell/strip_fault.h"

namespace vantrel {
namespace {

using testing::SecondArt;

bool IsRed(int card) {
  return card >= 2 && IsRedKind(PokeTable[card].kind);
}

// Every card a save would learn is the corner's true card.
std::string Wrong(const TeachingSheet& sheet, const std::vector<int>& truth) {
  std::string wrong;
  for (std::size_t c = 0; c < sheet.Size(); ++c) {
    const int card = sheet.CardOf(c);
    if (card >= 0 && card != truth[c]) {
      wrong += CardShortName(card) + " for " + (truth[c] >= 0 ? CardShortName(truth[c]) : "none");
      wrong += "; ";
    }
  }
  return wrong;
}

// The sheet's fault as the window shows it; empty when a save may be made.
std::string FaultShown(const TeachingSheet& sheet) {
  const auto fault = sheet.Fault();
  return fault ? FaultText(*fault) : std::string();
}

// The card the bank of `strip` reads a corner as, by the program's look-up.
int ReadBy(const TemplateBank& bank, const Bitmap& cell) {
  Bitmap two_colour = cell;
  two_colour.SetPixel(0, 0, kBlack);
  const std::uint32_t shape = GetCardFingerprint(two_colour);
  return bank.Find(shape, [&] { return GetColourFingerprint(cell); });
}

TEST(TeachingSheet, AsksOneCornerOfEachColourAndNamingThemNamesTheRestWithoutAMistake) {
  const testing::TableEvidence& table = SecondArt();
  TeachingSheet sheet(table.evidence);
  ASSERT_EQ(sheet.Size(), table.truth.size());
  EXPECT_EQ(Wrong(sheet, table.truth), "");

  // Before any name, which red suit is hearts nobody can tell: one red and one black corner
  // are asked for, and the advice says so.
  ASSERT_EQ(sheet.Asked().size(), 2u);
  EXPECT_TRUE(IsRed(table.truth[sheet.Asked()[0]]));
  EXPECT_FALSE(IsRed(table.truth[sheet.Asked()[1]]));
  EXPECT_GE(table.truth[sheet.Asked()[1]], 2);
  EXPECT_NE(sheet.Advice().find("红框"), std::string::npos) << sheet.Advice();
  for (const std::size_t c : sheet.Asked()) EXPECT_EQ(sheet.ProposalFor(c).card, -1);

  // The player names the first; only the other colour is asked for then.
  const std::size_t red = sheet.Asked()[0];
  const std::size_t black = sheet.Asked()[1];
  sheet.Choose(red, table.truth[red]);
  ASSERT_EQ(sheet.Asked().size(), 1u);
  EXPECT_EQ(sheet.Asked()[0], black);
  sheet.Choose(black, table.truth[black]);
  EXPECT_TRUE(sheet.Asked().empty());
  EXPECT_EQ(Wrong(sheet, table.truth), "");
  EXPECT_GE(sheet.CardCount(), 48);
  EXPECT_EQ(sheet.Label(red), CardChineseName(table.truth[red]));
  for (std::size_t c = 0; c < sheet.Size(); ++c) {
    if (sheet.Choice(c) == TeachingSheet::kNoChoice && sheet.CardOf(c) >= 0) {
      EXPECT_EQ(sheet.Label(c), CardChineseName(sheet.CardOf(c)) + "？");
    }
  }

  // The rest named by hand, a corner of no one card as not a card: the strip reads every corner
  // as its card.
  for (std::size_t c = 0; c < sheet.Size(); ++c) {
    if (sheet.CardOf(c) >= 0) continue;
    sheet.Choose(c, table.truth[c] >= 0 ? table.truth[c] : TeachingSheet::kNotACard);
  }
  EXPECT_EQ(FaultShown(sheet), "");
  EXPECT_NE(sheet.Advice().find("保存"), std::string::npos) << sheet.Advice();
  const Bitmap strip = sheet.Strip(Bitmap());
  EXPECT_EQ(testing::StripFault(strip), "");
  EXPECT_EQ(LearnedCellCount(strip), sheet.CardCount());
  const TemplateBank bank = BuildLearnedBank(strip);
  for (std::size_t c = 0; c < sheet.Size(); ++c) {
    EXPECT_EQ(ReadBy(bank, sheet.Cell(c)), table.truth[c]) << "corner " << c;
  }
}

TEST(TeachingSheet, ChoicesThatWouldLearnAWrongStripAreFaultsAndNeedNoSave) {
  const testing::TableEvidence& table = SecondArt();
  const int ace_of_spades = testing::CornerOfCard(table, 6);
  const int two_of_hearts = testing::CornerOfCard(table, 3);
  ASSERT_GE(ace_of_spades, 0);
  ASSERT_GE(two_of_hearts, 0);

  TeachingSheet sheet(table.evidence);
  sheet.Choose(ace_of_spades, 6);
  sheet.Choose(two_of_hearts, 6);
  EXPECT_EQ(FaultShown(sheet), "黑桃A给了橙框里的两张牌：请改正其中一张。");
  EXPECT_EQ(sheet.Advice(), FaultShown(sheet));
  // Changed back: no fault.
  sheet.Choose(two_of_hearts, TeachingSheet::kNoChoice);
  EXPECT_EQ(FaultShown(sheet), "");

  // Not a card: nothing learned from it, whatever was proposed.
  sheet.Choose(ace_of_spades, TeachingSheet::kNotACard);
  EXPECT_EQ(sheet.Label(ace_of_spades), "不是牌");
  EXPECT_EQ(sheet.CardOf(ace_of_spades), -1);
  EXPECT_FALSE(IsLearnedCell(sheet.Strip(Bitmap()), 6));
  // Out of range is no choice.
  sheet.Choose(ace_of_spades, 54);
  EXPECT_EQ(sheet.Choice(ace_of_spades), TeachingSheet::kNoChoice);

  // A corner twice in one row (a back, or cards drawn alike) is no one card.
  ProposalEvidence twice;
  twice.corners = {table.evidence.corners[ace_of_spades], table.evidence.corners[two_of_hearts]};
  twice.rows = {{RowKind::kPile, {0, 1, 0}}};
  TeachingSheet alike(twice);
  EXPECT_EQ(FaultShown(alike), "还没有一张牌有名字：点一张牌，再在牌表里点它是哪张。");
  alike.Choose(1, 3);
  EXPECT_EQ(FaultShown(alike), "");
  alike.Choose(0, 6);
  EXPECT_EQ(FaultShown(alike),
            "选为黑桃A的牌在一排里出现了两次，它不是一张牌：请选“不是牌（牌背等）”。");
}

// The corner of a card of the third art, drawn in colour, as the row reader cuts it.
Bitmap ThirdArtCorner(int card) {
  static const Bitmap cards = LoadTablePictures(CardArt::kThird).cards;
  Bitmap cell(kCellWidth, kCellHeight);
  CopyRect(cell, {0, 0}, cards,
           {kCardWidth * card, 0, kCardWidth * card + kCellWidth, kCellHeight});
  return cell;
}

TEST(TeachingSheet, TheSavedStripKeepsTheCardsLearnedBeforeUnlessTheyAreInBlackAndWhite) {
  ProposalEvidence evidence;
  evidence.corners = {{ThirdArtCorner(6), 0, 0}};
  evidence.rows = {{RowKind::kPile, {0}}};
  TeachingSheet sheet(evidence);
  sheet.Choose(0, 6);

  // Learned before in colour: the big joker, kept beside the new card.
  Bitmap before = EmptyLearnedStrip();
  SetLearnedCell(before, 0, ThirdArtCorner(0));
  ASSERT_TRUE(BuildLearnedBank(before).ColourRule);
  const Bitmap kept = sheet.Strip(before);
  EXPECT_TRUE(IsLearnedCell(kept, 0));
  EXPECT_TRUE(IsLearnedCell(kept, 6));
  EXPECT_EQ(testing::StripFault(kept), "");

  // Learned before in black and white (a strip of vantrel 0.1.0): its cells would no longer
  // match under the colour rule, so only the new card is in the strip.
  Bitmap old = EmptyLearnedStrip();
  Bitmap black_and_white = ThirdArtCorner(0);
  black_and_white.ReduceToTwoColours();
  SetLearnedCell(old, 0, black_and_white);
  ASSERT_FALSE(BuildLearnedBank(old).ColourRule);
  const Bitmap fresh = sheet.Strip(old);
  EXPECT_FALSE(IsLearnedCell(fresh, 0));
  EXPECT_TRUE(IsLearnedCell(fresh, 6));
  EXPECT_EQ(LearnedCellCount(fresh), 1);
}

}  // namespace
}  // namespace vantrel
