// Learning the other card arts from the simulated game itself, as a player learns a client: the
// frames of the first few seeded deals of an art that show all 54 cards between them go through
// `vantrel learn`; the test labels every corner from those deals' ground truth (which card lies
// where in each frame, not what any tracker read) and makes the strip. With it the tracker follows
// other deals of the art as it follows the classic art with the built-in strip: `vantrel check`
// finds no mismatch, and `vantrel replay` agrees with the truth frame for frame. The second art's
// corners differ in shape; the third art's are all one shape under the two-colour rule, its two
// jokers differing only in colour, and its strip tells them apart by colour alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "capture/still_image_context.h"
#include "graphics/image_files.h"
#include "learning/card_proposals.h"
#include "learning/label_file.h"
#include "recognition/card_names.h"
#include "recognition/card_row_reader.h"
#include "recognition/display_order.h"
#include "recognition/poke_table.h"
#include "recognition/template_strip.h"
#include "resources/table_pictures.h"
#include "simulator/game.h"
#include "simulator/table_painter.h"
#include "tests/shell/strip_fault.h"
#include "tests/tools/tool_runner.h"
#include "tracking/table_geometry.h"
#include "tracking/tracker_state.h"

namespace vantrel {
namespace {

using testing::RunTool;
using testing::TempFolder;
namespace fs = std::filesystem;

constexpr std::uint64_t kLearnSeed = 77;    // the deals learned from
constexpr std::uint64_t kCheckSeed = 1001;  // the other deals the strip is checked on
constexpr int kMaxLearnDeals = 10;

// The face-up cards of one region of a frame, left to right, as the game put them there.
struct Row {
  Rect region;
  sim::Cards cards;
};

// The seven regions the tracker reads cards from, with what the table shows in each.
std::vector<Row> FaceUpRows(const sim::TableState& t) {
  std::vector<Row> rows;
  if (t.phase != sim::Phase::kNoDeal && !t.hands[sim::kOwnSeat].empty())
    rows.push_back({layout::OwnHandRect, t.hands[sim::kOwnSeat]});
  const std::pair<int, Rect> areas[] = {{sim::kOwnSeat, layout::OwnPlayRect},
                                        {sim::kLeftSeat, layout::LeftPlayRect},
                                        {sim::kRightSeat, layout::RightPlayRect}};
  for (const auto& [seat, region] : areas)
    if (t.areas[seat].shown == sim::Shown::kCards) rows.push_back({region, t.areas[seat].cards});
  if (t.BottomFaceUp()) {
    const Rect bottoms[] = {layout::BottomRect1, layout::BottomRect2, layout::BottomRect3};
    for (int k = 0; k < 3; ++k) rows.push_back({bottoms[k], {t.bottom[k]}});
  }
  return rows;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

std::vector<std::string> Pictures(const fs::path& folder) {
  std::vector<std::string> pictures;
  for (const auto& e : fs::directory_iterator(folder))
    if (e.path().extension() == ".png") pictures.push_back(e.path().string());
  std::sort(pictures.begin(), pictures.end());
  return pictures;
}

// A corner as labels.txt names it: "ed9ee5de", or "ed9ee5de/0a1b2c3d" where its shape is shared.
using Key = std::pair<std::uint32_t, std::uint32_t>;

// The card of every corner the row reader's walk finds in the frames of the first `deals` deals,
// from where the truth put each card.
std::map<Key, int> CornerCards(CardArt art, int deals) {
  std::map<Key, int> card_of;
  const sim::TablePainter painter(LoadTablePictures(art));
  for (const sim::Frame& f : sim::PlayDeals(kLearnSeed, deals)) {
    StillImageContext window(painter.PaintWindow(f.table));
    for (const Row& row : FaceUpRows(f.table)) {
      const std::vector<CardCorner> corners = FindCardCorners(window, row.region);
      EXPECT_EQ(corners.size(), row.cards.size());
      for (std::size_t i = 0; i < corners.size() && i < row.cards.size(); ++i) {
        const Key key{corners[i].fingerprint, corners[i].colour_fingerprint};
        const auto [at, added] = card_of.emplace(key, row.cards[i]);
        EXPECT_EQ(at->second, row.cards[i]) << "one corner for two cards";
      }
    }
  }
  return card_of;
}

// The truth's corner of a labels.txt fingerprint: named by both fingerprints, or by a shape that
// only one corner has.
std::map<Key, int>::const_iterator FindCorner(const std::map<Key, int>& card_of,
                                              const std::string& field) {
  const std::uint32_t shape = std::stoul(field.substr(0, 8), nullptr, 16);
  if (field.size() > 8) return card_of.find({shape, std::stoul(field.substr(9), nullptr, 16)});
  auto found = card_of.end();
  for (auto it = card_of.begin(); it != card_of.end(); ++it) {
    if (it->first.first != shape) continue;
    EXPECT_EQ(found, card_of.end()) << field << " names a shape two corners share";
    found = it;
  }
  return found;
}

class LearnArt : public ::testing::TestWithParam<CardArt> {
 protected:
  // Writes the deals to learn from, works out each corner's card from their truth, learns the
  // strip; leaves its path in strip_.
  void SetUp() override {
    // As few deals as show every card face up between them.
    int deals = 0;
    std::set<int> shown;
    while (shown.size() < kCardCount && deals < kMaxLearnDeals) {
      ++deals;
      shown.clear();
      for (const sim::Frame& f : sim::PlayDeals(kLearnSeed, deals))
        for (const Row& row : FaceUpRows(f.table)) shown.insert(row.cards.begin(), row.cards.end());
    }
    ASSERT_EQ(shown.size(), static_cast<std::size_t>(kCardCount)) << deals << " deals";
    learn_deals_ = deals;

    const fs::path frames = folder_.Path() / "frames";
    const auto sim =
        RunTool({"sim", "--seed", std::to_string(kLearnSeed), "--deals", std::to_string(deals),
                 "--art", CardArtName(GetParam()), "--out", frames.string()});
    ASSERT_EQ(sim.exit_code, 0) << sim.err;
    const std::vector<std::string> pictures = Pictures(frames);

    ASSERT_EQ(sim::PlayDeals(kLearnSeed, deals).size(), pictures.size());
    card_of_ = CornerCards(GetParam(), deals);
    ASSERT_EQ(card_of_.size(), static_cast<std::size_t>(kCardCount));

    const fs::path learned = folder_.Path() / "learned";
    std::vector<std::string> args{"learn", "--out", learned.string()};
    args.insert(args.end(), pictures.begin(), pictures.end());
    const auto first = RunTool(args);
    ASSERT_EQ(first.exit_code, 0) << first.err;

    // Every ?? replaced by the truth's card; a corner the truth has no card for (the back the
    // bottom cards show while face down) keeps it.
    std::istringstream lines(ReadText(learned / "labels.txt"));
    std::ostringstream labelled;
    int unknown = 0;
    for (std::string line; std::getline(lines, line);) {
      std::istringstream fields(line);
      std::string number, fingerprint, label, rest;
      fields >> number >> fingerprint >> label;
      std::getline(fields, rest);
      // The built-in strip knows none of the art: nothing but proposals, which --labels takes
      // where they name a card, and which are replaced here.
      EXPECT_TRUE(label == "??" || label.ends_with("?")) << line;
      const auto card = FindCorner(card_of_, fingerprint);
      unknown += card == card_of_.end();
      labelled << number << ' ' << fingerprint << ' '
               << (card == card_of_.end() ? "??" : CardCode(card->second)) << rest << '\n';
    }
    EXPECT_LE(unknown, 1);
    const fs::path labels = folder_.Path() / "labels-from-truth.txt";
    std::ofstream(labels, std::ios::binary) << labelled.str();

    args.insert(args.begin() + 1, {"--labels", labels.string()});
    const auto second = RunTool(args);
    ASSERT_EQ(second.exit_code, 0) << second.err;
    EXPECT_NE(second.out.find("54 of 54 cards learned, none missing"), std::string::npos)
        << second.out;
    strip_ = (learned / "vantrel-cards.bmp").string();
    ASSERT_TRUE(fs::exists(strip_));
  }

  TempFolder folder_;
  std::map<Key, int> card_of_;
  int learn_deals_ = 0;
  std::string strip_;
};

TEST_P(LearnArt, TheLearnedStripFollowsOtherDealsOfTheArtWithoutAMismatch) {
  const std::string art = CardArtName(GetParam());
  EXPECT_LE(learn_deals_, 4) << "more deals than needed to show every card";
  const Bitmap strip = LoadImageFile(strip_);
  for (int k = 0; k < kCardCount; ++k) EXPECT_TRUE(IsLearnedCell(strip, k)) << k;
  EXPECT_EQ(testing::StripFault(strip), "");

  const std::string deals = std::to_string(VANTREL_LEARNED_ART_CHECK_DEALS);
  const auto check = RunTool({"check", "--art", art, "--templates", strip_, "--seed",
                              std::to_string(kCheckSeed), "--deals", deals});
  EXPECT_EQ(check.exit_code, 0) << check.out << check.err;
  EXPECT_NE(check.out.find(deals + " deals, "), std::string::npos) << check.out;
  EXPECT_NE(check.out.find(" frames, 0 mismatches;"), std::string::npos) << check.out;

  // The strip is the art's own: on the classic art the tracker is blind with it, and on the art
  // without it.
  for (const std::vector<std::string>& blind :
       {std::vector<std::string>{"--art", "classic", "--templates", strip_},
        std::vector<std::string>{"--art", art}}) {
    std::vector<std::string> args{"check", "--seed", std::to_string(kCheckSeed), "--deals", "1"};
    args.insert(args.end(), blind.begin(), blind.end());
    const auto run = RunTool(args);
    EXPECT_EQ(run.exit_code, 1) << blind[1];
    EXPECT_NE(run.out.find("cards read: 0 right, 0 as another card, "), std::string::npos)
        << blind[1] << ": " << run.out;
  }
}

// The strip learned from pictures of the layout's frame follows the art in other frames too.
TEST_P(LearnArt, TheLearnedStripFollowsTheArtInOtherFrames) {
  for (const char* frame : {"31,8", "51,8", "78,52", "0,0"}) {
    const auto check =
        RunTool({"check", "--art", CardArtName(GetParam()), "--templates", strip_, "--seed",
                 std::to_string(kCheckSeed), "--deals", "10", "--frame", frame});
    EXPECT_EQ(check.exit_code, 0) << frame << "\n" << check.out << check.err;
    EXPECT_NE(check.out.find(" frames, 0 mismatches;"), std::string::npos) << check.out;
  }
}

TEST_P(LearnArt, ReplayWithTheLearnedStripAgreesWithTheTruthOnEveryFrameOfADeal) {
  const fs::path deal = folder_.Path() / "deal";
  const auto sim = RunTool({"sim", "--seed", std::to_string(kCheckSeed + 1), "--art",
                            CardArtName(GetParam()), "--out", deal.string()});
  ASSERT_EQ(sim.exit_code, 0) << sim.err;
  std::vector<std::string> args{"replay", "--json", "--templates", strip_};
  const std::vector<std::string> frames = Pictures(deal);
  args.insert(args.end(), frames.begin(), frames.end());
  const auto replay = RunTool(args);
  ASSERT_EQ(replay.exit_code, 0) << replay.err;

  std::istringstream steps(replay.out), truth(ReadText(deal / "truth.jsonl"));
  std::size_t n = 0, dealt = 0;
  for (std::string step, want; std::getline(truth, want);) {
    ASSERT_TRUE(std::getline(steps, step)) << "no step for frame " << n + 1;
    nlohmann::json got = nlohmann::json::parse(step), expected = nlohmann::json::parse(want);
    got.erase("step");
    expected.erase("frame");
    got.erase("frame");
    EXPECT_EQ(got, expected) << "frame " << n + 1;
    dealt += expected.at("DealState") != kNoDeal;
    ++n;
  }
  EXPECT_EQ(n, frames.size());
  EXPECT_GT(dealt, 10u);  // the deal was followed, not only empty tables
}

INSTANTIATE_TEST_SUITE_P(Arts, LearnArt, ::testing::Values(CardArt::kSecond, CardArt::kThird),
                         [](const auto& info) { return std::string(CardArtName(info.param)); });

// Learning as a player who takes the proposals does: `vantrel learn` on the frames of the first
// five deals proposes a name for the corners; none is wrong. The test names one red and one black
// corner from the truth and leaves every other line as written; --labels on that file makes a
// strip of at least 48 cards, with which `vantrel check` over other deals reads no card as
// another card.
class LearnArtFromProposals : public ::testing::TestWithParam<CardArt> {};

constexpr int kProposalDeals = 5;

bool IsRedCard(int card) {
  return card >= 2 && ((card - 2) % 4 == 1 || (card - 2) % 4 == 2);
}

TEST_P(LearnArtFromProposals, NoProposalIsWrongAndTwoNamesMakeAStripThatConfusesNoCard) {
  const std::string art = CardArtName(GetParam());
  TempFolder folder;
  const fs::path frames = folder.Path() / "frames";
  const auto sim =
      RunTool({"sim", "--seed", std::to_string(kLearnSeed), "--deals",
               std::to_string(kProposalDeals), "--art", art, "--out", frames.string()});
  ASSERT_EQ(sim.exit_code, 0) << sim.err;
  const std::map<Key, int> card_of = CornerCards(GetParam(), kProposalDeals);
  ASSERT_EQ(card_of.size(), static_cast<std::size_t>(kCardCount));

  const fs::path learned = folder.Path() / "learned";
  std::vector<std::string> args{"learn", "--out", learned.string()};
  const std::vector<std::string> pictures = Pictures(frames);
  args.insert(args.end(), pictures.begin(), pictures.end());
  const auto first = RunTool(args);
  ASSERT_EQ(first.exit_code, 0) << first.err;

  std::istringstream lines(ReadText(learned / "labels.txt"));
  std::ostringstream edited;
  int cards = 0, ranks = 0, named_red = -1, named_black = -1;
  for (std::string line; std::getline(lines, line);) {
    std::istringstream fields(line);
    std::string number, fingerprint, label, rest;
    fields >> number >> fingerprint >> label;
    std::getline(fields, rest);
    const auto truth = FindCorner(card_of, fingerprint);
    if (label != "??") {
      ASSERT_TRUE(label.ends_with("?")) << line;  // the built-in strip knows none of the art
      ASSERT_NE(truth, card_of.end()) << "a proposal for a corner of no one card: " << line;
      const int card = truth->second;
      if (label.ends_with("x?")) {
        ++ranks;
        EXPECT_EQ(label, ProposalLabel({-1, RankNameOf(card)})) << line << ": " << CardCode(card);
      } else {
        ++cards;
        EXPECT_EQ(label, CardShortName(card) + "?") << line;
      }
    }
    // One card of each colour named from the truth, the rest as written.
    if (truth != card_of.end() && truth->second >= 2) {
      int& named = IsRedCard(truth->second) ? named_red : named_black;
      if (named < 0) {
        named = truth->second;
        label = CardCode(truth->second);
      }
    }
    edited << number << ' ' << fingerprint << ' ' << label << rest << '\n';
  }
  EXPECT_GE(cards + ranks, 48) << "corners with no proposal at all";
  ASSERT_GE(named_red, 0);
  ASSERT_GE(named_black, 0);
  const fs::path labels = folder.Path() / "labels-edited.txt";
  std::ofstream(labels, std::ios::binary) << edited.str();

  args.insert(args.begin() + 1, {"--labels", labels.string()});
  const auto second = RunTool(args);
  ASSERT_EQ(second.exit_code, 0) << second.err;
  const std::string strip = (learned / "vantrel-cards.bmp").string();
  ASSERT_TRUE(fs::exists(strip));
  const Bitmap cells = LoadImageFile(strip);
  int learned_cards = 0;
  for (int k = 0; k < kCardCount; ++k) learned_cards += IsLearnedCell(cells, k);
  EXPECT_GE(learned_cards, 48) << second.out;
  EXPECT_NE(second.out.find(std::to_string(learned_cards) + " of 54 cards learned"),
            std::string::npos)
      << second.out;

  const std::string deals = std::to_string(VANTREL_PROPOSED_ART_CHECK_DEALS);
  const auto check = RunTool({"check", "--art", art, "--templates", strip, "--seed",
                              std::to_string(kCheckSeed), "--deals", deals});
  EXPECT_NE(check.out.find(deals + " deals, "), std::string::npos) << check.out;
  EXPECT_NE(check.out.find(" frames, 0 mismatches"), std::string::npos) << check.out;
  EXPECT_NE(check.out.find(" right, 0 as another card, "), std::string::npos) << check.out;
  EXPECT_EQ(check.out.find("cards read: 0 right"), std::string::npos) << check.out;
  if (learned_cards == kCardCount) {
    EXPECT_EQ(check.exit_code, 0) << check.out;
  }
}

INSTANTIATE_TEST_SUITE_P(Arts, LearnArtFromProposals,
                         ::testing::Values(CardArt::kSecond, CardArt::kThird),
                         [](const auto& info) { return std::string(CardArtName(info.param)); });

}  // namespace
}  // namespace vantrel
