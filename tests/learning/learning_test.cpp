// Learning as plain functions, on small pictures drawn here: the colour rule of a learned strip,
// the strip's check by both fingerprints, corners collected with where they stood, their cards
// resolved from labels and the bank, and labels.txt read as a player may leave it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "capture/still_image_context.h"
#include "learning/corner_collection.h"
#include "learning/corner_resolution.h"
#include "learning/label_file.h"
#include "learning/learned_strip.h"
#include "recognition/card_names.h"
#include "recognition/card_row_reader.h"
#include "recognition/template_strip.h"
#include "tests/shell/strip_fault.h"

namespace vantrel {
namespace {

constexpr Colour kFelt = Rgb(34, 112, 62);
constexpr Colour kRed = Rgb(200, 0, 0);
constexpr Colour kBlue = Rgb(0, 0, 160);

// A corner: the outline along row 0 and column 0, a glyph of `ink` on white; `shape` picks one
// of a few glyphs.
Bitmap Corner(int shape, Colour ink) {
  Bitmap cell(kCellWidth, kCellHeight, kWhite);
  for (int x = 0; x < kCellWidth; ++x) cell.SetPixel(x, 0, kBlack);
  for (int y = 0; y < kCellHeight; ++y) cell.SetPixel(0, y, kBlack);
  for (int y = 4; y < 26; ++y) {
    for (int x = 4; x < 16; ++x) {
      if ((x * (shape + 2) + y * (shape + 1)) % (shape + 3) == 0) cell.SetPixel(x, y, ink);
    }
  }
  return cell;
}

const Bitmap kBlackJoker = Corner(1, kBlack);
const Bitmap kRedJoker = Corner(1, kRed);
const Bitmap kBlueJoker = Corner(1, kBlue);
const Bitmap kSeven = Corner(3, kBlack);
const Bitmap kBack = Corner(5, kBlue);

// A fanned row of cards 77 x 96 with black outlines, one every 20 columns from (left, top), each
// showing its corner.
void PutRow(Bitmap& table, int left, int top, const std::vector<const Bitmap*>& corners) {
  for (std::size_t i = 0; i < corners.size(); ++i) {
    const int x = left + 20 * static_cast<int>(i);
    for (int y = top; y < top + 96; ++y) {
      for (int dx = 0; dx < 77; ++dx) {
        const bool edge = dx == 0 || dx == 76 || y == top || y == top + 95;
        table.SetPixel(x + dx, y, edge ? kBlack : kWhite);
      }
    }
    CopyRect(table, {x, top}, *corners[i], {0, 0, kCellWidth, kCellHeight});
  }
}

// A strip with the given corners learned at their cards, white cells elsewhere.
Bitmap Strip(const std::vector<std::pair<int, const Bitmap*>>& cells) {
  Bitmap strip(kStripWidth, kStripHeight, kWhite);
  for (const auto& [card, cell] : cells) {
    CopyRect(strip, {kCellWidth * card, 0}, *cell, {0, 0, kCellWidth, kCellHeight});
  }
  return strip;
}

constexpr Rect kRowRegion{0, 0, 300, 130};

std::vector<std::string> ReadRow(const std::vector<const Bitmap*>& corners,
                                 const TemplateBank& bank) {
  Bitmap table(300, 130, kFelt);
  PutRow(table, 10, 15, corners);
  StillImageContext context(table);
  return ReadCardRow(context, bank, kRowRegion).Items();
}

TEST(ColourRule, TellsCornersOfOneShapeApartByColourAndNothingElse) {
  const std::vector<const Bitmap*> row = {&kBlackJoker, &kRedJoker, &kBlueJoker, &kSeven};
  const Bitmap strip = Strip({{0, &kBlackJoker}, {1, &kRedJoker}});
  ASSERT_EQ(testing::StripFault(strip), "");
  const TemplateBank learned = BuildLearnedBank(strip);
  EXPECT_TRUE(learned.ColourRule);
  // Each joker is its own card; the blue one, of their shape but learned as neither, is none.
  EXPECT_EQ(ReadRow(row, learned), (std::vector<std::string>{"00", "01", "-1", "-1"}));
  // The two-colour rule alone takes every corner of that shape for the first card.
  EXPECT_EQ(ReadRow(row, BuildTemplateBank(strip)),
            (std::vector<std::string>{"00", "00", "00", "-1"}));
  // A strip of black and white alone, as 0.1.0 wrote them, is read by shape as it was then.
  const TemplateBank old = BuildLearnedBank(Strip({{0, &kBlackJoker}}));
  EXPECT_FALSE(old.ColourRule);
  EXPECT_EQ(ReadRow(row, old), (std::vector<std::string>{"00", "00", "00", "-1"}));
  // MatchCardCell keeps the same rule.
  Bitmap cell = kRedJoker;
  EXPECT_EQ(MatchCardCell(learned, cell), 1);
  cell = kBlueJoker;
  EXPECT_EQ(MatchCardCell(learned, cell), -1);
}

TEST(ColourRule, TheColourFingerprintIsTakenOnlyForAShapeOfALearnedCard) {
  Bitmap black = kBlackJoker, seven = kSeven;
  const std::uint32_t joker_shape = GetCardFingerprint(black);
  const std::uint32_t seven_shape = GetCardFingerprint(seven);
  const TemplateBank learned = BuildLearnedBank(Strip({{0, &kBlackJoker}, {1, &kRedJoker}}));
  const TemplateBank built_in = BuildTemplateBank(Strip({{0, &kBlackJoker}}));
  const struct {
    const TemplateBank* bank;
    std::uint32_t shape;
    std::uint32_t colour;
    int card;
    int calls;
  } cases[] = {
      {&learned, joker_shape, GetColourFingerprint(kRedJoker), 1, 1},  // two candidates, one call
      {&learned, joker_shape, GetColourFingerprint(kBlueJoker), -1, 1},
      {&learned, seven_shape, 0, -1, 0},
      {&built_in, joker_shape, 0, 0, 0},
  };
  for (const auto& c : cases) {
    int calls = 0;
    EXPECT_EQ(c.bank->Find(c.shape,
                           [&] {
                             ++calls;
                             return c.colour;
                           }),
              c.card);
    EXPECT_EQ(calls, c.calls);
  }
}

TEST(LearnedStripCheck, LearnedCellsDifferByTheirTwoFingerprints) {
  const struct {
    const char* what;
    Bitmap strip;
    std::string fault;
  } cases[] = {
      {"one shape, two colours", Strip({{0, &kBlackJoker}, {1, &kRedJoker}}), ""},
      {"one shape, one colour", Strip({{0, &kRedJoker}, {1, &kRedJoker}}),
       "大王 与 小王 的牌角相同"},
      {"black and white, one shape", Strip({{0, &kBlackJoker}, {1, &kBlackJoker}}),
       "大王 与 小王 的牌角相同"},
  };
  for (const auto& c : cases) EXPECT_EQ(testing::StripFault(c.strip), c.fault) << c.what;
}

// A picture with an own hand of the two jokers and two sevens, and the three bottom cards face
// down, each read in its own region as one row.
class Collected : public ::testing::Test {
 protected:
  void SetUp() override { AddTable(corners_); }

  static void AddTable(CornerCollection& corners) {
    Bitmap table(400, 300, kFelt);
    PutRow(table, 10, 15, {&kBlackJoker, &kRedJoker, &kSeven, &kSeven});
    for (int i = 0; i < 3; ++i) PutRow(table, 10 + 100 * i, 160, {&kBack});
    StillImageContext context(table);
    corners.Add("table.png", context, kRegions);
  }

  static constexpr NamedRegion kRegions[] = {
      {"OwnHandRect", {0, 0, 300, 130}, RowKind::kOwnHand},
      {"BottomRect1", {0, 150, 95, 270}, RowKind::kBottom, 0},
      {"BottomRect2", {100, 150, 195, 270}, RowKind::kBottom, 0},
      {"BottomRect3", {200, 150, 295, 270}, RowKind::kBottom, 0},
  };
  CornerCollection corners_;
};

TEST_F(Collected, CornersKeepTheirColoursAndEveryPlaceTheyStood) {
  ASSERT_EQ(corners_.Corners().size(), 4u);  // black joker, red joker, seven, back
  const auto& c = corners_.Corners();
  EXPECT_EQ(c[0].cell, kBlackJoker);
  EXPECT_EQ(c[1].colour_fingerprint, GetColourFingerprint(kRedJoker));
  EXPECT_EQ(c[0].fingerprint, c[1].fingerprint);
  EXPECT_TRUE(corners_.SharesShape(0));
  EXPECT_FALSE(corners_.SharesShape(2));
  EXPECT_EQ(corners_.Named({c[0].fingerprint, std::nullopt}), (std::vector<std::size_t>{0, 1}));
  EXPECT_EQ(corners_.Named({c[0].fingerprint, c[1].colour_fingerprint}),
            (std::vector<std::size_t>{1}));
  // Two rows: the hand, and the three bottom regions as one.
  ASSERT_EQ(corners_.Rows().size(), 2u);
  EXPECT_EQ(corners_.Rows()[0].corners, (std::vector<int>{0, 1, 2, 2}));
  EXPECT_EQ(corners_.Rows()[1].corners, (std::vector<int>{3, 3, 3}));
  EXPECT_EQ(corners_.Where(corners_.Sightings(2)[1]), "table.png OwnHandRect card 4");
  EXPECT_EQ(corners_.Where(corners_.Sightings(3)[2]), "table.png BottomRect3 card 1");
  // The seven and the back stand twice in one row; the jokers do not.
  EXPECT_FALSE(corners_.RowsWithTwice()[0]);
  EXPECT_FALSE(corners_.RowsWithTwice()[1]);
  EXPECT_EQ(corners_.RowsWithTwice()[2], 0u);
  EXPECT_EQ(corners_.RowsWithTwice()[3], 1u);
  const SeenPicture& picture = corners_.Pictures()[0];
  EXPECT_EQ(picture.corners_found, 7u);
  EXPECT_EQ(picture.corners_without_white, 0u);
  EXPECT_TRUE(picture.black_in_regions);
}

// Past the bound, a picture's corners that are new stand in their rows as not collected and are
// counted; one that still fits is kept, with its place. The fixture's own collection, not full,
// keeps all four (above).
TEST_F(Collected, PastTheBoundNewCornersStandAsNotCollectedAndAreCounted) {
  CornerCollection full;
  for (std::uint32_t n = 1; n < CornerCollection::kMaxCorners; ++n) {
    UnknownCorners one;
    one.positions = {0};
    one.corners = {{Bitmap(kCellWidth, kCellHeight, kWhite), n, n * 7 + 1}};
    full.AddRow(RowKind::kPile, 1, one);
  }
  ASSERT_EQ(full.CornerCount(), CornerCollection::kMaxCorners - 1);
  AddTable(full);

  EXPECT_EQ(full.CornerCount(), CornerCollection::kMaxCorners);
  const int joker = static_cast<int>(CornerCollection::kMaxCorners) - 1;
  EXPECT_EQ(full.Corners()[joker].cell, kBlackJoker);
  const std::size_t hand = *full.RowIn(0, "OwnHandRect");
  EXPECT_EQ(full.Rows()[hand].corners, (std::vector<int>{joker, -1, -1, -1}));
  EXPECT_EQ(full.Rows()[hand + 1].corners, (std::vector<int>{-1, -1, -1}));
  EXPECT_EQ(full.Where(full.Sightings(joker)[0]), "table.png OwnHandRect card 1");
  EXPECT_EQ(full.Pictures()[0].corners_found, 7u);
  EXPECT_EQ(full.Pictures()[0].corners_not_kept, 6u);
  EXPECT_EQ(corners_.Pictures()[0].corners_not_kept, 0u);
}

// A label as the player gives it, by its corner's key or its place; what it says is not read here.
GivenLabel Given(CornerKey key, std::optional<std::size_t> corner, int card) {
  GivenLabel label;
  label.key = key;
  label.corner = corner;
  label.card = card;
  return label;
}

TEST_F(Collected, LabelsNeverMakeOneCellStandForCardsThePicturesShowToDiffer) {
  const auto& c = corners_.Corners();
  const CornerKey black{c[0].fingerprint, c[0].colour_fingerprint};
  const CornerKey red{c[1].fingerprint, c[1].colour_fingerprint};
  const CornerKey shape{c[0].fingerprint, std::nullopt};
  const CornerKey seven{c[2].fingerprint, std::nullopt};
  const CornerKey elsewhere{0x12345678, std::nullopt};
  const TemplateBank none = BuildTemplateBank(Bitmap(kStripWidth, kStripHeight, kWhite));
  using Kind = LabelProblem::Kind;
  const struct {
    const char* what;
    std::vector<GivenLabel> labels;
    std::vector<int> cards;
    std::vector<Kind> problems;
  } cases[] = {
      {"each joker its card", {Given(black, {}, 0), Given(red, {}, 1)}, {0, 1, -1, -1}, {}},
      {"by --hand's place", {Given({}, 1, 1)}, {-1, 1, -1, -1}, {}},
      {"the shape alone", {Given(shape, {}, 0)}, {-1, -1, -1, -1}, {Kind::kShapeOfSeveral}},
      {"the seven drawn twice", {Given(seven, {}, 30)}, {-1, -1, -1, -1}, {Kind::kDrawnAlike}},
      {"both jokers one card",
       {Given(black, {}, 0), Given(red, {}, 0)},
       {0, -1, -1, -1},
       {Kind::kCardTwoCorners}},
      {"a joker two cards",
       {Given(black, {}, 0), Given({}, 0, 1)},
       {0, -1, -1, -1},
       {Kind::kCornerTwoCards}},
      {"the same card twice", {Given(black, {}, 0), Given({}, 0, 0)}, {0, -1, -1, -1}, {}},
  };
  for (const auto& t : cases) {
    SCOPED_TRACE(t.what);
    const Resolution r = ResolveCorners(corners_, t.labels, none);
    EXPECT_EQ(r.card, t.cards);
    std::vector<Kind> kinds;
    for (const LabelProblem& p : r.problems) kinds.push_back(p.kind);
    EXPECT_EQ(kinds, t.problems);
  }
  const Resolution unused = ResolveCorners(corners_, {Given(elsewhere, {}, 5)}, none);
  EXPECT_EQ(unused.unused, std::vector<std::size_t>{0});

  // The strip of the jokers labelled reads the hand as labelled.
  const Resolution jokers = ResolveCorners(corners_, cases[0].labels, none);
  const Bitmap strip = MakeLearnedStrip(corners_.Corners(), jokers.card, Bitmap());
  EXPECT_EQ(testing::StripFault(strip), "");
  EXPECT_EQ(ReadRow({&kRedJoker, &kBlackJoker, &kSeven}, BuildLearnedBank(strip)),
            (std::vector<std::string>{"01", "00", "-1"}));
}

// A corner the bank already knows is named by the bank's own look-up, colour included: a strip
// in colour that knows the black joker does not name the red one; one read by shape alone knows
// both as one card and so names neither.
TEST_F(Collected, TheBanksOwnLookUpNamesCornersItKnows) {
  const Resolution by_colour =
      ResolveCorners(corners_, {}, BuildLearnedBank(Strip({{0, &kBlackJoker}, {30, &kRedJoker}})));
  EXPECT_EQ(by_colour.card, (std::vector<int>{0, 30, -1, -1}));
  const Resolution black_only =
      ResolveCorners(corners_, {}, BuildLearnedBank(Strip({{0, &kBlackJoker}, {5, &kBlueJoker}})));
  EXPECT_EQ(black_only.card, (std::vector<int>{0, -1, -1, -1}));
  const Resolution by_shape =
      ResolveCorners(corners_, {}, BuildTemplateBank(Strip({{0, &kBlackJoker}})));
  EXPECT_EQ(by_shape.card, (std::vector<int>{-1, -1, -1, -1}));
  ASSERT_EQ(by_shape.bank_doubts.size(), 1u);
  EXPECT_EQ(by_shape.bank_doubts[0].second, (std::vector<std::size_t>{0, 1}));
  // A label wins over the bank, and the bank does not give that card to another corner.
  const CornerKey red{corners_.Corners()[1].fingerprint, corners_.Corners()[1].colour_fingerprint};
  const Resolution labelled =
      ResolveCorners(corners_, {Given(red, {}, 0)}, BuildLearnedBank(Strip({{0, &kBlackJoker}})));
  EXPECT_EQ(labelled.card, (std::vector<int>{-1, 0, -1, -1}));
}

TEST(LabelFile, ReadsWhatItWritesAndWhatPlayersLeave) {
  const std::vector<LabelLine> lines = {
      {1, {0x10643fb3, std::nullopt}, "??", "a.png OwnHandRect card 1"},
      {2, {0xed9ee5de, 0x0a1b2c3d}, "BJ", "a.png OwnHandRect card 2"},
  };
  const std::string text = FormatLabels(lines);
  EXPECT_EQ(text,
            "1 10643fb3 ?? # a.png OwnHandRect card 1\n"
            "2 ed9ee5de/0a1b2c3d BJ # a.png OwnHandRect card 2\n");
  const LabelFile read = ParseLabelFile(text);
  ASSERT_FALSE(read.fault);
  ASSERT_EQ(read.labels.size(), 2u);
  EXPECT_EQ(read.labels[0].card, -1);
  EXPECT_EQ(read.labels[1].key, lines[1].key);
  EXPECT_EQ(read.labels[1].card, 0);

  // The fault's words are the tool's (tests/tools/bad_input_test.cpp): here its kind and name.
  using Kind = LabelFileFault::Kind;
  const struct {
    std::string text;
    int labels;      // read before any fault
    int fault_line;  // 0: none
    Kind fault;
    std::string name;  // the unknown name
  } cases[] = {
      {"\xEF\xBB\xBF"
       "1 10643FB3 小王 # old\r\n\r\n# mine\n2 ED9EE5DE/0A1B2C3D 10h",
       2, 0, Kind::kNotALine, ""},
      {"1 10643fb3 AS\n2 ed9ee5de/ KS\n", 1, 2, Kind::kNotALine, ""},
      {"1 10643fb3 AS\n2 ed9ee5de/0a1b2c3d/00000000 KS\n", 1, 2, Kind::kNotALine, ""},
      {"1 10643fb3\n", 0, 1, Kind::kNotALine, ""},
      {"1 10643fb3 AS extra\n", 0, 1, Kind::kNotALine, ""},
      {"x 10643fb3 AS\n", 0, 1, Kind::kNotALine, ""},
      {"1 10643fb3 11S\n", 0, 1, Kind::kUnknownName, "11S"},
  };
  for (const auto& c : cases) {
    const LabelFile f = ParseLabelFile(c.text);
    EXPECT_EQ(static_cast<int>(f.labels.size()), c.labels) << c.text;
    EXPECT_EQ(f.fault ? f.fault->line : 0, c.fault_line) << c.text;
    if (!f.fault || !c.fault_line) continue;
    EXPECT_EQ(f.fault->kind, c.fault) << c.text;
    EXPECT_EQ(f.fault->label, c.name) << c.text;
  }
}

}  // namespace
}  // namespace vantrel
