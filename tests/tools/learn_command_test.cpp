// `vantrel learn` as a player runs it, on pictures of a card art that none of our pictures
// contain: the committed cards with every corner's glyph altered, outline and edges kept, so that
// the built-in strip knows none of them. Corners collected into labels.txt, labelled from the
// art's own corners or by --hand from a dealt frame's truth, give a strip that reads as the art
// itself does.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "capture/still_image_context.h"
#include "graphics/image_files.h"
#include "recognition/card_names.h"
#include "recognition/card_row_reader.h"
#include "recognition/template_strip.h"
#include "resources/program_pictures.h"
#include "resources/table_pictures.h"
#include "simulator/game.h"
#include "simulator/table_painter.h"
#include "tests/tools/tool_runner.h"
#include "tracking/table_geometry.h"

namespace vantrel {
namespace {

using testing::RunTool;
using testing::TempFolder;
namespace fs = std::filesystem;

// The committed cards with each face's corner glyph changed: inside the corner cell, away from
// the outline's column 0 and row 0 and the next card's edge at column 20, a pattern that depends
// on the card turns white pixels black and the others white.
TablePictures ForeignArt() {
  TablePictures art = LoadTablePictures();
  for (int k = 0; k < kCardCount; ++k) {
    for (int y = 3; y < kCellHeight - 1; ++y) {
      for (int x = 3; x < kCellWidth - 2; ++x) {
        if ((x * 7 + y * 3 + k * 5) % 6 != 0) continue;
        const int px = kCardWidth * k + x;
        art.cards.SetPixel(px, y, art.cards.Pixel(px, y) == kWhite ? kBlack : kWhite);
      }
    }
  }
  return art;
}

// The art's own corner of card k, as recognition sees it.
std::uint32_t ArtFingerprint(const TablePictures& art, int k) {
  Bitmap cell(kCellWidth, kCellHeight);
  CopyRect(cell, {0, 0}, art.cards, {kCardWidth * k, 0, kCardWidth * k + kCellWidth, kCellHeight});
  cell.SetPixel(0, 0, kBlack);
  return GetCardFingerprint(cell);
}

// A table being dealt, the own hand showing `hand`.
sim::TableState Dealt(const sim::Cards& hand) {
  sim::TableState table;
  table.phase = sim::Phase::kDealing;
  table.hands[sim::kOwnSeat] = hand;
  table.hands[sim::kRightSeat] = sim::Cards(17, 0);
  table.hands[sim::kLeftSeat] = sim::Cards(17, 0);
  return table;
}

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

struct Line {
  std::string number, fingerprint, label, where;
};

std::vector<Line> ReadLabels(const fs::path& file) {
  std::vector<Line> lines;
  std::istringstream in(ReadText(file));
  std::string text;
  while (std::getline(in, text)) {
    Line line;
    std::istringstream fields(text);
    std::string hash;
    fields >> line.number >> line.fingerprint >> line.label >> hash >> std::ws;
    EXPECT_EQ(hash, "#") << text;
    std::getline(fields, line.where);
    lines.push_back(line);
  }
  return lines;
}

std::vector<std::string> ReadRow(const std::string& picture, const std::string& templates) {
  std::vector<std::string> args = {"read-row", picture, "264", "554", "729", "686"};
  if (!templates.empty()) args.insert(args.end(), {"--templates", templates});
  const auto result = RunTool(args);
  EXPECT_EQ(result.exit_code, 0) << result.err;
  std::vector<std::string> codes;
  std::istringstream in(result.out.substr(0, result.out.find('\n')));
  for (std::string code; std::getline(in, code, ',');) codes.push_back(code);
  return codes;
}

std::vector<std::string> Codes(const sim::Cards& cards) {
  std::vector<std::string> codes;
  for (int k : cards) codes.push_back(CardCode(k));
  return codes;
}

class Learn : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    art_ = new TablePictures(ForeignArt());
    painter_ = new sim::TablePainter(*art_);
  }
  static void TearDownTestSuite() {
    delete painter_;
    delete art_;
  }

  std::string Paint(const std::string& name, const sim::TableState& table) const {
    const fs::path file = folder_.Path() / name;
    SaveImageFile(file, painter_->PaintWindow(table));
    return file.string();
  }

  static TablePictures* art_;
  static sim::TablePainter* painter_;
  TempFolder folder_;
};

TablePictures* Learn::art_ = nullptr;
sim::TablePainter* Learn::painter_ = nullptr;

TEST_F(Learn, CornersLabelledFromTheArtGiveAStripThatReadsAsTheArtItself) {
  // Three hands that show every card once, and a table without cards.
  std::vector<sim::Cards> hands(3);
  for (int k = 0; k < kCardCount; ++k) hands[k / 20].push_back(k);
  std::vector<std::string> pictures;
  for (int i = 0; i < 3; ++i) {
    pictures.push_back(Paint("hand-" + std::to_string(i + 1) + ".png", Dealt(hands[i])));
  }
  const std::string empty = Paint("empty.png", sim::TableState{});
  // The built-in strip reads none of the art: every card of the hand is "-1".
  EXPECT_EQ(ReadRow(pictures[0], ""), std::vector<std::string>(20, "-1"));

  const fs::path out = folder_.Path() / "learned";
  std::vector<std::string> args = {"learn", "--out", out.string()};
  args.insert(args.end(), pictures.begin(), pictures.end());
  args.push_back(empty);
  const auto first = RunTool(args);
  ASSERT_EQ(first.exit_code, 0) << first.err;
  EXPECT_EQ(first.err, empty +
                           ": no cards on the table: nothing in OwnHandRect, LeftPlayRect, "
                           "RightPlayRect, OwnPlayRect, BottomRect1, BottomRect2 and BottomRect3 "
                           "is pure black (0, 0, 0), as every card's outline is; take pictures "
                           "while cards lie face up there\n");
  EXPECT_TRUE(fs::exists(out / "sheet.png"));
  EXPECT_FALSE(fs::exists(out / "vantrel-cards.bmp"));

  // One line per distinct corner, numbered in the order first seen, all unknown: the 54 faces,
  // the first hand's left to right, and the back the bottom cards show.
  std::map<std::uint32_t, int> art_cards;
  for (int k = 0; k < kCardCount; ++k) art_cards[ArtFingerprint(*art_, k)] = k;
  ASSERT_EQ(art_cards.size(), 54u);
  const std::vector<Line> lines = ReadLabels(out / "labels.txt");
  ASSERT_EQ(lines.size(), 55u);
  std::ostringstream labelled;
  int backs = 0;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const Line& line = lines[i];
    EXPECT_EQ(line.number, std::to_string(i + 1));
    EXPECT_EQ(line.label, "??") << line.number;
    const auto card = art_cards.find(std::stoul(line.fingerprint, nullptr, 16));
    if (i < 20) {
      ASSERT_NE(card, art_cards.end());
      EXPECT_EQ(card->second, static_cast<int>(i));
      EXPECT_EQ(line.where, "hand-1.png OwnHandRect card " + std::to_string(i + 1));
    }
    // Names in all three forms, as a player may mix them.
    std::string name = "??";
    if (card != art_cards.end()) {
      const int k = card->second;
      name = k % 3 == 0 ? CardCode(k) : k % 3 == 1 ? CardShortName(k) : CardChineseName(k);
    } else {
      ++backs;
    }
    labelled << line.number << ' ' << line.fingerprint << ' ' << name << " # " << line.where
             << '\n';
  }
  EXPECT_EQ(backs, 1);
  const fs::path labels = folder_.Path() / "labels-filled.txt";
  std::ofstream(labels, std::ios::binary) << labelled.str();

  args.insert(args.begin() + 1, {"--labels", labels.string()});
  const auto second = RunTool(args);
  ASSERT_EQ(second.exit_code, 0) << second.err;
  EXPECT_NE(second.out.find("vantrel-cards.bmp: 54 of 54 cards learned, none missing"),
            std::string::npos)
      << second.out;
  const Bitmap strip = LoadImageFile(out / "vantrel-cards.bmp");
  EXPECT_EQ(TemplateStripFault(strip), "");
  const TemplateBank bank = BuildTemplateBank(strip);
  for (int k = 0; k < kCardCount; ++k) {
    EXPECT_EQ(bank.TemplateCrcs[k], ArtFingerprint(*art_, k)) << k;
  }
  // The labels written again keep the player's names.
  EXPECT_EQ(ReadText(out / "labels.txt"), labelled.str());

  // A hand of the art in another order reads as dealt through the learned strip.
  const sim::Cards hand = {53, 0, 1, 22, 23, 6, 9, 40, 41, 17, 30, 31, 2, 5, 47, 18, 19};
  const std::string check = Paint("check.png", Dealt(hand));
  const std::string learned = (out / "vantrel-cards.bmp").string();
  EXPECT_EQ(ReadRow(check, learned), Codes(hand));
  EXPECT_EQ(ReadRow(check, ""), std::vector<std::string>(hand.size(), "-1"));
}

TEST_F(Learn, HandOnADealtFrameLabelsItsCornersAsTheTruthSays) {
  sim::Game game(11);
  const std::vector<sim::Frame> deal = game.NextDeal();
  const sim::TableState& dealt = deal.front().table;
  const sim::Cards& truth = dealt.hands[sim::kOwnSeat];
  ASSERT_EQ(truth.size(), 17u);
  const std::string frame = Paint("frame-0001.png", dealt);
  // The names typed in every form, separated by spaces and commas.
  std::string names;
  for (std::size_t i = 0; i < truth.size(); ++i) {
    const int k = truth[i];
    names += i % 3 == 0 ? CardChineseName(k) : i % 3 == 1 ? CardShortName(k) : CardCode(k);
    names += i % 2 == 0 ? ", " : " ";
  }
  const fs::path out = folder_.Path() / "hand";
  const auto result = RunTool({"learn", "--out", out.string(), "--hand", frame, names});
  ASSERT_EQ(result.exit_code, 0) << result.err;

  const std::vector<std::string> typed = [&] {
    std::vector<std::string> parts;
    std::istringstream in(names);
    for (std::string part; in >> part;) {
      if (part.back() == ',') part.pop_back();
      parts.push_back(part);
    }
    return parts;
  }();
  const std::vector<Line> lines = ReadLabels(out / "labels.txt");
  ASSERT_GE(lines.size(), 17u);
  for (std::size_t i = 0; i < 17; ++i) {
    EXPECT_EQ(lines[i].label, typed[i]) << i;
    EXPECT_EQ(std::stoul(lines[i].fingerprint, nullptr, 16), ArtFingerprint(*art_, truth[i]));
  }
  for (std::size_t i = 17; i < lines.size(); ++i) EXPECT_EQ(lines[i].label, "??");

  // The strip holds the 17 cards; the other 37 are missing and their cells never match.
  const Bitmap strip = LoadImageFile(out / "vantrel-cards.bmp");
  EXPECT_EQ(TemplateStripFault(strip), "");
  int learned = 0;
  for (int k = 0; k < kCardCount; ++k) {
    const bool in_hand = std::find(truth.begin(), truth.end(), k) != truth.end();
    EXPECT_EQ(IsLearnedCell(strip, k), in_hand) << k;
    learned += IsLearnedCell(strip, k);
  }
  EXPECT_EQ(learned, 17);
  EXPECT_NE(result.out.find("17 of 54 cards learned; missing 37:"), std::string::npos)
      << result.out;
  EXPECT_EQ(ReadRow(frame, (out / "vantrel-cards.bmp").string()), Codes(truth));
  sim::Cards others;
  for (int k = 0; k < kCardCount && others.size() < 17; ++k) {
    if (std::find(truth.begin(), truth.end(), k) == truth.end()) others.push_back(k);
  }
  EXPECT_EQ(ReadRow(Paint("others.png", Dealt(others)), (out / "vantrel-cards.bmp").string()),
            std::vector<std::string>(17, "-1"));
}

TEST_F(Learn, APictureOfAnotherWidthIsNamedAsTakenOnAScaledDisplay) {
  const sim::Cards hand = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const Bitmap window = painter_->PaintWindow(Dealt(hand));
  Bitmap wider(1250, window.Height(), Rgb(34, 112, 62));
  CopyRect(wider, {0, 0}, window, {0, 0, window.Width(), window.Height()});
  const std::string picture = (folder_.Path() / "wide.png").string();
  SaveImageFile(picture, wider);
  const std::string exact = Paint("exact.png", Dealt(hand));
  for (const std::string& p : {picture, exact}) {
    const auto result = RunTool({"learn", "--out", (folder_.Path() / "out").string(), p});
    EXPECT_EQ(result.exit_code, 0) << result.err;
    if (p == exact) {
      EXPECT_EQ(result.err, "");
    } else {
      EXPECT_EQ(result.err, picture +
                                ": 1250 pixels wide, not the game window's 1000: likely taken on "
                                "a scaled display; take pictures with Vantrel's tray menu item "
                                "\"保存牌桌图片\"\n");
    }
  }
}

}  // namespace
}  // namespace vantrel
