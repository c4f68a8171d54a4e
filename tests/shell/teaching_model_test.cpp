// The teaching window's model over the corners of five seeded deals of the second art: the grid
// and the layout at every DPI, where the selection goes after a choice, the backs preset as no
// card, the faults pointing at their corners, the progress line, and the keys from opening to
// saving.
#include "shell/teaching_model.h"

#include <gtest/gtest.h>

#include <set>

#include "recognition/card_names.h"
#include "recognition/fingerprint.h"
#include "resources/table_pictures.h"
#include "tests/shell/second_art_table.h"
#include "tests/shell/teaching_keys.h"

namespace vantrel {
namespace {

using testing::SecondArt;

Point Middle(const Rect& r) {
  return {(r.Left + r.Right) / 2, (r.Top + r.Bottom) / 2};
}

bool Overlap(const Rect& a, const Rect& b) {
  return a.Left < b.Right && b.Left < a.Right && a.Top < b.Bottom && b.Top < a.Bottom;
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.Left >= outer.Left && inner.Right <= outer.Right && inner.Top >= outer.Top &&
         inner.Bottom <= outer.Bottom;
}

// The corners of the ace of spades and the two of hearts, standing in no row: only their colours
// say anything of them.
ProposalEvidence TwoLooseCorners() {
  const testing::TableEvidence& table = SecondArt();
  ProposalEvidence evidence;
  evidence.corners = {table.evidence.corners[testing::CornerOfCard(table, 6)],
                      table.evidence.corners[testing::CornerOfCard(table, 3)]};
  return evidence;
}

TEST(TeachingModel, TheGridAndTheLayoutHoldTogetherAtEveryDpi) {
  TeachingModel model{TeachingSheet(SecondArt().evidence)};
  ASSERT_EQ(TeachingModel::GridChoices().size(), 55u);
  EXPECT_EQ(TeachingModel::GridCellText(TeachingSheet::kNotACard), "不是牌（牌背等）");
  EXPECT_EQ(TeachingModel::GridCellText(0), "大王");
  EXPECT_EQ(TeachingModel::GridCellText(CardIndex(1, kHeart)), "A");
  std::vector<std::string> suits;
  for (const int kind : TeachingModel::GridSuits()) suits.push_back(TeachingModel::SuitName(kind));
  EXPECT_EQ(suits, (std::vector<std::string>{"黑桃", "红桃", "梅花", "方块"}));

  for (const unsigned dpi : {96u, 120u, 144u, 192u}) {
    SCOPED_TRACE("dpi " + std::to_string(dpi));
    // The window's client area at that DPI, as it opens on a screen large enough.
    model.SetClientSize(904 * static_cast<int>(dpi) / 96, 600 * static_cast<int>(dpi) / 96, dpi);
    const TeachingLayout& l = model.Layout();
    EXPECT_EQ(l.zoom, dpi == 96 ? 3 : dpi == 120 ? 4 : dpi == 144 ? 5 : 6);
    const std::vector<Rect> parts{l.advice, l.progress, l.grid, l.use_proposal,
                                  l.save,   l.cancel,   l.keys, l.corners};
    for (std::size_t a = 0; a < parts.size(); ++a) {
      EXPECT_GT(parts[a].Width(), 0) << "part " << a;
      EXPECT_GT(parts[a].Height(), 0) << "part " << a;
      for (std::size_t b = a + 1; b < parts.size(); ++b) {
        EXPECT_FALSE(Overlap(parts[a], parts[b])) << "parts " << a << " and " << b;
      }
    }
    // Every cell within the grid, apart from the others and the suits' names, and found there.
    std::vector<Rect> cells;
    for (const int choice : TeachingModel::GridChoices()) {
      const Rect cell = model.GridCellRect(choice);
      EXPECT_TRUE(Inside(cell, l.grid)) << "choice " << choice;
      for (const Rect& other : cells) EXPECT_FALSE(Overlap(cell, other)) << "choice " << choice;
      for (const int kind : TeachingModel::GridSuits()) {
        EXPECT_FALSE(Overlap(cell, model.SuitHeaderRect(kind))) << "choice " << choice;
      }
      cells.push_back(cell);
      EXPECT_EQ(model.HitTest(Middle(cell)), (TeachingHit{TeachingHit::Kind::kCard, 0, choice}));
    }
    EXPECT_EQ(model.HitTest(Middle(l.save)).kind, TeachingHit::Kind::kSave);
    EXPECT_EQ(model.HitTest(Middle(l.cancel)).kind, TeachingHit::Kind::kCancel);
    EXPECT_EQ(model.HitTest(Middle(l.use_proposal)).kind, TeachingHit::Kind::kUseProposal);
    EXPECT_EQ(model.HitTest({l.advice.Left + 1, l.advice.Top + 1}).kind,
              TeachingHit::Kind::kNothing);
    // Each corner, scrolled into view, is whole pixels of its cell and is found at its middle.
    for (std::size_t c = 0; c < model.Sheet().Size(); ++c) {
      model.ScrollTo(c);
      const Rect image = model.CornerRect(c);
      EXPECT_EQ(image.Width(), kCellWidth * l.zoom);
      EXPECT_EQ(image.Height(), kCellHeight * l.zoom);
      EXPECT_TRUE(Inside(model.TileRect(c), l.corners)) << "corner " << c;
      EXPECT_EQ(model.HitTest(Middle(image)), (TeachingHit{TeachingHit::Kind::kCorner, c}));
    }
  }
}

TEST(TeachingModel, AChoiceMovesTheSelectionToTheNextCornerAskedForThenTheNextWithoutAName) {
  const testing::TableEvidence& table = SecondArt();
  TeachingModel model{TeachingSheet(table.evidence)};
  const std::vector<std::size_t> asked = model.Sheet().Asked();
  ASSERT_EQ(asked.size(), 2u);
  EXPECT_EQ(model.Selected(), asked[0]) << "the window opens on the first corner asked for";
  EXPECT_TRUE(model.LookOf(asked[0]).asked);
  EXPECT_TRUE(model.LookOf(asked[0]).selected);
  EXPECT_EQ(model.Advice(), "请先认出红框里的牌是哪张，其余的大多会自动认出。");

  model.Give(table.truth[asked[0]]);
  EXPECT_EQ(model.Selected(), asked[1]);
  model.Give(table.truth[asked[1]]);
  ASSERT_TRUE(model.Sheet().Asked().empty());
  // Then the next corner after it with no name, if any is left; else it stays.
  std::size_t unnamed = model.Sheet().Size();
  for (std::size_t k = 1; k <= model.Sheet().Size() && unnamed == model.Sheet().Size(); ++k) {
    const std::size_t c = (asked[1] + k) % model.Sheet().Size();
    if (model.Sheet().CardOf(c) < 0 && model.Sheet().Choice(c) == TeachingSheet::kNoChoice) {
      unnamed = c;
    }
  }
  EXPECT_EQ(model.Selected(), unnamed == model.Sheet().Size() ? asked[1] : unnamed);
  EXPECT_EQ(model.Unsaved(), 2);
  EXPECT_EQ(model.CloseQuestion(), "放弃已选的 2 个名字？");

  // A card chosen for one corner is greyed for another and still a choice: given there, the
  // first corner goes back to its proposal.
  const std::size_t first = asked[0];
  const int card = table.truth[first];
  const std::size_t other = asked[1];
  model.Select(other);
  EXPECT_TRUE(model.CellLook(card).taken);
  EXPECT_FALSE(model.CellLook(card).chosen);
  model.Click(Middle(model.GridCellRect(card)));
  EXPECT_EQ(model.Sheet().Choice(other), card);
  EXPECT_EQ(model.Sheet().Choice(first), TeachingSheet::kNoChoice);
  // "用推测" clears a choice back to the proposal.
  model.Select(other);
  model.Click(Middle(model.Layout().use_proposal));
  EXPECT_EQ(model.Sheet().Choice(other), TeachingSheet::kNoChoice);
  EXPECT_EQ(model.Unsaved(), 0);
  EXPECT_EQ(model.CloseQuestion(), "");
}

TEST(TeachingModel, CornersTwiceInOneRowStartAsNoCardAndCanBeChanged) {
  const testing::TableEvidence& table = SecondArt();
  ProposalEvidence evidence;
  const int ace = testing::CornerOfCard(table, 6);
  const int two = testing::CornerOfCard(table, 3);
  evidence.corners = {table.evidence.corners[ace], table.evidence.corners[two]};
  evidence.rows = {{RowKind::kBottom, {0, 0, 0}}, {RowKind::kPile, {1}}};
  TeachingModel model{TeachingSheet(evidence)};
  EXPECT_EQ(model.Sheet().Choice(0), TeachingSheet::kNotACard);
  EXPECT_EQ(model.Sheet().Label(0), "不是牌");
  EXPECT_TRUE(model.LookOf(0).named);
  EXPECT_EQ(model.Sheet().Choice(1), TeachingSheet::kNoChoice);
  EXPECT_EQ(model.Unsaved(), 0) << "a preset is no choice of the player's";
  model.Select(0);
  EXPECT_TRUE(model.CellLook(TeachingSheet::kNotACard).chosen);

  // Changed, it is a card the table says it cannot be: the fault frames and selects it.
  model.Give(6);
  EXPECT_EQ(model.Sheet().Choice(0), 6);
  const auto fault = model.Sheet().Fault();
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->kind, LabelProblem::Kind::kDrawnAlike);
  EXPECT_TRUE(model.LookOf(0).fault);
  EXPECT_FALSE(model.LookOf(1).fault);
  EXPECT_EQ(model.Selected(), 0u);
  EXPECT_FALSE(model.CanSave());
  // "用推测" takes it back to no card.
  model.UseProposal();
  EXPECT_EQ(model.Sheet().Choice(0), TeachingSheet::kNotACard);
}

TEST(TeachingModel, AFaultFramesTheCornersItNamesAndSelectsOne) {
  struct Case {
    const char* what;
    std::vector<int> choices;
    std::vector<std::size_t> framed;
    std::string advice;
  };
  const std::vector<Case> cases{
      {"one card for two corners", {6, 6}, {0, 1}, "黑桃A给了橙框里的两张牌：请改正其中一张。"},
      {"nothing named", {}, {}, "还没有一张牌有名字：点一张牌，再在牌表里点它是哪张。"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TeachingSheet sheet(TwoLooseCorners());
    sheet.ChooseAll(c.choices);
    const TeachingModel model(sheet);
    EXPECT_EQ(model.Advice(), c.advice);
    EXPECT_FALSE(model.CanSave());
    EXPECT_EQ(TeachingModel(model).Key(TeachingKey::kEnter), TeachingAction::kNone);
    for (std::size_t k = 0; k < 2; ++k) {
      const bool framed = std::find(c.framed.begin(), c.framed.end(), k) != c.framed.end();
      EXPECT_EQ(model.LookOf(k).fault, framed) << "corner " << k;
    }
    if (!c.framed.empty()) {
      EXPECT_EQ(model.Selected(), c.framed.front());
    }
  }

  // A name the table refutes: the corner of the ace of spades is proposed as it once the suits
  // are named; another corner named the ace leaves no card for it, and the window points there.
  const testing::TableEvidence& table = SecondArt();
  TeachingModel model{TeachingSheet(table.evidence)};
  for (const std::size_t c : std::vector<std::size_t>(model.Sheet().Asked())) {
    model.Select(c);
    model.Give(table.truth[c]);
  }
  const int ace = testing::CornerOfCard(table, 6);
  ASSERT_EQ(model.Sheet().CardOf(ace), 6);
  ASSERT_EQ(model.Sheet().Choice(ace), TeachingSheet::kNoChoice);
  const std::size_t wrong = static_cast<std::size_t>(testing::CornerOfCard(table, 3));
  model.Select(wrong);
  model.Give(6);
  const auto fault = model.Sheet().Fault();
  ASSERT_TRUE(fault.has_value());
  EXPECT_EQ(fault->kind, LabelProblem::Kind::kRefutedByTable);
  EXPECT_EQ(model.Advice(), "橙框里的牌不会是黑桃A：它与牌桌上见过的不符，请改正。");
  EXPECT_EQ(model.Selected(), wrong);
  EXPECT_TRUE(model.LookOf(wrong).fault);
  EXPECT_FALSE(model.LookOf(ace).fault);
  EXPECT_FALSE(model.CanSave());
  model.UseProposal();
  EXPECT_TRUE(model.CanSave());
}

TEST(TeachingModel, TheProgressNamesTheCardsNoCornerCanBe) {
  // Two corners named; the program knows every other card but four.
  const std::vector<int> missing{CardIndex(12, kClub), CardIndex(8, kDiamond), CardIndex(2, kSpade),
                                 CardIndex(3, kHeart)};
  std::vector<int> known;
  for (int card = 0; card < kCardCount; ++card) {
    if (card != 6 && card != 3 &&
        std::find(missing.begin(), missing.end(), card) == missing.end()) {
      known.push_back(card);
    }
  }
  TeachingSheet sheet(TwoLooseCorners());
  sheet.ChooseAll({6, 3});
  TeachingModel model(sheet, known);
  std::vector<int> unseen = missing;
  std::sort(unseen.begin(), unseen.end());
  EXPECT_EQ(model.Unseen(), unseen);
  EXPECT_EQ(model.Progress(), "已认出 50/54；还没见过：" + CardChineseName(unseen[0]) + "、" +
                                  CardChineseName(unseen[1]) + "、" + CardChineseName(unseen[2]) +
                                  "…，再打几局");
  // The last card shown: named in full, no "…".
  model.Give(missing[0]);
  model.Select(1);
  model.Give(missing[1]);
  std::vector<int> left{6, 3, missing[2], missing[3]};
  std::sort(left.begin(), left.end());
  EXPECT_EQ(model.Progress(), "已认出 50/54；还没见过：" + CardChineseName(left[0]) + "、" +
                                  CardChineseName(left[1]) + "、" + CardChineseName(left[2]) +
                                  "…，再打几局");

  // Over five deals every card has been seen; once all are named, all are known.
  const testing::TableEvidence& table = SecondArt();
  TeachingSheet all(table.evidence);
  std::vector<int> truth = table.truth;
  for (int& card : truth) card = card >= 0 ? card : TeachingSheet::kNotACard;
  all.ChooseAll(truth);
  EXPECT_EQ(TeachingModel(all).Progress(), "已认出 54/54");
  // Before a name, a corner proposed by its rank alone may be any card of it.
  const TeachingModel fresh{TeachingSheet(table.evidence)};
  for (const int card : fresh.Unseen()) {
    for (std::size_t c = 0; c < fresh.Sheet().Size(); ++c) {
      EXPECT_NE(fresh.Sheet().ProposalFor(c).rank, RankNameOf(card)) << CardShortName(card);
    }
  }
}

TEST(TeachingModel, TheKeyboardAloneNamesTheCornersAskedForAndSaves) {
  const testing::TableEvidence& table = SecondArt();
  TeachingModel model{TeachingSheet(table.evidence)};
  EXPECT_EQ(model.FocusOn(), TeachingModel::Focus::kCorners);
  // Arrows move between corners, by one and by a row.
  const std::size_t start = model.Selected();
  model.Key(TeachingKey::kRight);
  EXPECT_EQ(model.Selected(), start + 1);
  model.Key(TeachingKey::kLeft);
  model.Key(TeachingKey::kDown);
  EXPECT_EQ(model.Selected(), start + static_cast<std::size_t>(model.Layout().columns));
  model.Key(TeachingKey::kUp);
  EXPECT_EQ(model.Selected(), start);

  // Tab to the grid, arrows to the card, space to choose it; the selection moves on.
  model.Key(TeachingKey::kTab);
  EXPECT_EQ(model.FocusOn(), TeachingModel::Focus::kGrid);
  const std::size_t first = model.Selected();
  for (std::size_t k = 0; k < 2; ++k) {
    const std::size_t corner = model.Selected();
    ASSERT_TRUE(model.Sheet().IsAsked(corner));
    const int card = table.truth[corner];
    for (const TeachingKey key : testing::ArrowsToCell(model, card)) model.Key(key);
    ASSERT_EQ(model.GridCursor(), card);
    EXPECT_TRUE(model.CellLook(card).cursor);
    model.Key(TeachingKey::kSpace);
    EXPECT_EQ(model.Sheet().Choice(corner), card);
  }
  EXPECT_TRUE(model.Sheet().Asked().empty());
  // Tab goes back to the corners; Delete is "用推测" for the corner selected.
  model.Key(TeachingKey::kShiftTab);
  EXPECT_EQ(model.FocusOn(), TeachingModel::Focus::kCorners);
  TeachingModel undo = model;
  undo.Select(first);
  undo.Key(TeachingKey::kDelete);
  EXPECT_EQ(undo.Sheet().Choice(first), TeachingSheet::kNoChoice);

  // Every cell reachable by the arrows, the jokers and "不是牌" too.
  TeachingModel walk = model;
  walk.Key(TeachingKey::kTab);
  for (const int choice : TeachingModel::GridChoices()) {
    for (const TeachingKey key : testing::ArrowsToCell(walk, choice)) walk.Key(key);
    EXPECT_EQ(walk.GridCursor(), choice);
  }

  // Saving wants nothing wrong; Esc closes, asking about the two names.
  for (std::size_t c = 0; c < model.Sheet().Size(); ++c) {
    if (model.Sheet().CardOf(c) >= 0 || model.Sheet().Choice(c) != TeachingSheet::kNoChoice) {
      continue;
    }
    model.Select(c);
    model.Give(table.truth[c] >= 0 ? table.truth[c] : TeachingSheet::kNotACard);
  }
  EXPECT_TRUE(model.CanSave());
  EXPECT_EQ(model.Key(TeachingKey::kEnter), TeachingAction::kSave);
  EXPECT_EQ(model.Key(TeachingKey::kEscape), TeachingAction::kClose);
  EXPECT_EQ(model.Click(Middle(model.Layout().cancel)), TeachingAction::kClose);
  EXPECT_EQ(model.Click(Middle(model.Layout().save)), TeachingAction::kSave);
  EXPECT_NE(model.CloseQuestion(), "");
}

}  // namespace
}  // namespace vantrel
