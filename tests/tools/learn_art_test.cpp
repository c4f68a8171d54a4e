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
#include "recognition/card_row_reader.h"
#include "recognition/poke_table.h"
#include "recognition/template_strip.h"
#include "resources/table_pictures.h"
#include "simulator/game.h"
#include "simulator/table_painter.h"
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
    rows.push_back({OwnHandRect, t.hands[sim::kOwnSeat]});
  const std::pair<int, Rect> areas[] = {{sim::kOwnSeat, OwnPlayRect},
                                        {sim::kLeftSeat, LeftPlayRect},
                                        {sim::kRightSeat, RightPlayRect}};
  for (const auto& [seat, region] : areas)
    if (t.areas[seat].shown == sim::Shown::kCards) rows.push_back({region, t.areas[seat].cards});
  if (t.BottomFaceUp()) {
    const Rect bottoms[] = {BottomRect1, BottomRect2, BottomRect3};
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
    const auto sim = RunTool({"sim", "--seed", std::to_string(kLearnSeed), "--deals",
                              std::to_string(deals), "--art", CardArtName(GetParam()), "--out",
                              frames.string()});
    ASSERT_EQ(sim.exit_code, 0) << sim.err;
    const std::vector<std::string> pictures = Pictures(frames);

    // The card of every corner the row reader's walk finds, from where the truth put each card.
    const sim::TablePainter painter(LoadTablePictures(GetParam()));
    const std::vector<sim::Frame> truth = sim::PlayDeals(kLearnSeed, deals);
    ASSERT_EQ(truth.size(), pictures.size());
    for (const sim::Frame& f : truth) {
      StillImageContext window(painter.PaintWindow(f.table));
      for (const Row& row : FaceUpRows(f.table)) {
        const std::vector<CardCorner> corners = FindCardCorners(window, row.region);
        ASSERT_EQ(corners.size(), row.cards.size());
        for (std::size_t i = 0; i < corners.size(); ++i) {
          const Key key{corners[i].fingerprint, corners[i].colour_fingerprint};
          const auto [at, added] = card_of_.emplace(key, row.cards[i]);
          ASSERT_EQ(at->second, row.cards[i]) << "one corner for two cards";
        }
      }
    }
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
      EXPECT_EQ(label, "??") << line;  // the built-in strip knows none of the art
      const auto card = Find(fingerprint);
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

  // The truth's corner of a labels.txt fingerprint: named by both fingerprints, or by a shape that
  // only one corner has.
  std::map<Key, int>::const_iterator Find(const std::string& field) const {
    const std::uint32_t shape = std::stoul(field.substr(0, 8), nullptr, 16);
    if (field.size() > 8) return card_of_.find({shape, std::stoul(field.substr(9), nullptr, 16)});
    auto found = card_of_.end();
    for (auto it = card_of_.begin(); it != card_of_.end(); ++it) {
      if (it->first.first != shape) continue;
      EXPECT_EQ(found, card_of_.end()) << field << " names a shape two corners share";
      found = it;
    }
    return found;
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
  EXPECT_EQ(TemplateStripFault(strip), "");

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
    EXPECT_EQ(run.out.find(" 0 mismatches"), std::string::npos) << blind[1] << ": " << run.out;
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

}  // namespace
}  // namespace vantrel
