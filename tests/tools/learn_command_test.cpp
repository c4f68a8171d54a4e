// `vantrel learn` as a player runs it, on pictures of a card art that none of our pictures
// contain: the committed cards with every corner's glyph altered, outline and edges kept, so that
// the built-in strip knows none of them. Corners collected into labels.txt, labelled from the
// art's own corners or by --hand from a dealt frame's truth, give a strip that reads as the art
// itself does.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <span>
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
#include "tests/shell/strip_fault.h"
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
  EXPECT_EQ(testing::StripFault(strip), "");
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
  EXPECT_NE(result.out.find(" in 1 picture, "), std::string::npos) << result.out;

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
  EXPECT_EQ(testing::StripFault(strip), "");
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

TEST_F(Learn, APictureWiderThanAnyFrameExplainsIsRefusedAsTakenOnAScaledDisplay) {
  const sim::Cards hand = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  const Bitmap window = painter_->PaintWindow(Dealt(hand));
  // Wider than the game's window in the widest frame the search covers: 1000 + 2 x 48.
  Bitmap wider(1250, window.Height(), Rgb(34, 112, 62));
  CopyRect(wider, {0, 0}, window, {0, 0, window.Width(), window.Height()});
  const std::string picture = (folder_.Path() / "wide.png").string();
  SaveImageFile(picture, wider);
  const std::string exact = Paint("exact.png", Dealt(hand));
  for (const std::string& p : {picture, exact}) {
    const auto result = RunTool({"learn", "--out", (folder_.Path() / "out").string(), p});
    if (p == exact) {
      EXPECT_EQ(result.exit_code, 0) << result.err;
      EXPECT_EQ(result.err, "");
    } else {
      EXPECT_EQ(result.exit_code, 1);
      EXPECT_TRUE(result.err.starts_with(picture +
                                         ": 1250 pixels wide, not the game window's 1000: likely "
                                         "taken on a scaled display; take pictures with Vantrel's "
                                         "tray menu item \"保存牌桌图片\"\n"))
          << result.err;
    }
  }
}

// Pictures of a table moved by another Windows' frame give the corners that the same tables give
// unmoved: each placed by its own face-up bottom cards, or, while they are face down, by another
// picture of its window; a picture of another window that nothing places is named and skipped.
TEST_F(Learn, PicturesOfAMovedTableGiveTheCornersOfTheUnmovedOnes) {
  sim::Game game(5);
  const std::vector<sim::Frame> frames = game.NextDeal();
  std::vector<const sim::TableState*> face_up, face_down;
  for (const sim::Frame& f : frames) {
    if (f.table.BottomFaceUp() && face_up.size() < 2) face_up.push_back(&f.table);
    if (f.table.phase != sim::Phase::kNoDeal && f.table.BottomShown() && !f.table.BottomFaceUp() &&
        face_down.empty())
      face_down.push_back(&f.table);
  }
  ASSERT_EQ(face_up.size(), 2u);
  ASSERT_EQ(face_down.size(), 1u);
  const std::vector<const sim::TableState*> tables = {face_down[0], face_up[0], face_up[1]};
  struct Set {
    std::optional<sim::OtherFrame> frame;
    std::vector<Line> lines{};
    std::string err{};
  };
  std::vector<Set> sets = {
      {std::nullopt}, {sim::OtherFrame{31, 8}}, {sim::OtherFrame{78, 52}}, {sim::OtherFrame{0, 0}}};
  for (Set& set : sets) {
    const fs::path dir = folder_.Path() / ("frame-" + std::to_string(&set - sets.data()));
    fs::create_directories(dir);
    std::vector<std::string> args = {"learn", "--out", (dir / "out").string()};
    for (std::size_t i = 0; i < tables.size(); ++i) {
      const fs::path file = dir / ("table-" + std::to_string(i + 1) + ".png");
      SaveImageFile(file, set.frame ? painter_->PaintWindowInFrame(*tables[i], *set.frame)
                                    : painter_->PaintWindow(*tables[i]));
      args.push_back(file.string());
    }
    const auto result = RunTool(args);
    ASSERT_EQ(result.exit_code, 0) << result.err;
    set.err = result.err;
    set.lines = ReadLabels(dir / "out" / "labels.txt");
  }
  ASSERT_GT(sets[0].lines.size(), 17u);
  for (const Set& set : sets) {
    SCOPED_TRACE(set.frame ? std::to_string(set.frame->top) + "," + std::to_string(set.frame->left)
                           : "the layout's frame");
    EXPECT_EQ(set.err, "");
    ASSERT_EQ(set.lines.size(), sets[0].lines.size());
    for (std::size_t i = 0; i < set.lines.size(); ++i) {
      EXPECT_EQ(set.lines[i].fingerprint, sets[0].lines[i].fingerprint) << i;
      EXPECT_EQ(set.lines[i].where, sets[0].lines[i].where) << i;
    }
  }

  // The face-down picture alone, in another frame: nothing places it.
  const fs::path alone = folder_.Path() / "alone.png";
  SaveImageFile(alone, painter_->PaintWindowInFrame(*face_down[0], {31, 8}));
  const auto result =
      RunTool({"learn", "--out", (folder_.Path() / "alone").string(), alone.string(),
               (folder_.Path() / "frame-0" / "table-2.png").string()});
  EXPECT_EQ(result.exit_code, 0) << result.err;
  EXPECT_EQ(result.err, alone.string() +
                            ": skipped: the table's place in it is unknown: neither it nor another "
                            "picture of the same size shows the three bottom cards face up\n");
}

// The third art: every corner one shape under the two-colour rule, its jokers alike but for
// their colour. Each case paints a dealt hand holding both jokers and runs learn on it.
class LearnThirdArt : public ::testing::Test {
 protected:
  static std::string Paint(const TempFolder& folder, const std::string& name,
                           const TablePictures& art, const sim::Cards& hand) {
    const fs::path file = folder.Path() / name;
    SaveImageFile(file, sim::TablePainter(art).PaintWindow(Dealt(hand)));
    return file.string();
  }
  // labels.txt of a first run, its lines relabelled by `label(line index, line)`.
  std::string Relabelled(const fs::path& labels,
                         const std::function<std::string(std::size_t, const Line&)>& label) {
    std::ostringstream out;
    const std::vector<Line> lines = ReadLabels(labels);
    for (std::size_t i = 0; i < lines.size(); ++i) {
      out << lines[i].number << ' ' << lines[i].fingerprint << ' ' << label(i, lines[i]) << " # "
          << lines[i].where << '\n';
    }
    const fs::path file = folder_.Path() / ("labels-" + std::to_string(++files_) + ".txt");
    std::ofstream(file, std::ios::binary) << out.str();
    return file.string();
  }

  const sim::Cards hand_ = {0, 1, 2, 6, 10, 14, 18, 22, 26, 30, 34, 38, 42, 46, 50, 51, 53};
  TempFolder folder_;
  int files_ = 0;
};

TEST_F(LearnThirdArt, JokersLabelledAsOneCardAreRefusedWithTheirCornersNamed) {
  const std::string frame = Paint(folder_, "jokers.png", LoadTablePictures(CardArt::kThird), hand_);
  const fs::path out = folder_.Path() / "out";
  const auto first = RunTool({"learn", "--out", out.string(), frame});
  ASSERT_EQ(first.exit_code, 0) << first.err;
  // No pure white in any corner: said, and not as a fault.
  EXPECT_EQ(first.err, "");
  EXPECT_NE(first.out.find(frame + ": 17 of its 20 card corners hold no pure white"),
            std::string::npos)
      << first.out;
  // The jokers are two corners, each named by both fingerprints, since they share one shape.
  const std::vector<Line> lines = ReadLabels(out / "labels.txt");
  ASSERT_GE(lines.size(), 17u);
  EXPECT_NE(lines[0].fingerprint, lines[1].fingerprint);
  EXPECT_EQ(lines[0].fingerprint.substr(0, 9), lines[1].fingerprint.substr(0, 8) + "/");
  const std::string before = ReadText(out / "labels.txt");

  const auto truth = [&](std::size_t i, const Line&) {
    return i < hand_.size() ? CardCode(hand_[i]) : std::string("??");
  };
  const struct {
    const char* what;
    std::function<std::string(std::size_t, const Line&)> label;
    std::vector<std::string> err_holds;
  } cases[] = {
      {"both jokers 00",
       [&](std::size_t i, const Line& l) { return i == 1 ? std::string("BJ") : truth(i, l); },
       {":2: 00 (BJ, 大王) is given to corner 2 here and to corner 1 at ",
        "a card has one corner"}},
      {"the jokers' shape alone, as an old labels.txt names it",
       [&](std::size_t i, const Line& l) {
         return i == 0 ? std::string("00") : i == 1 ? "??" : truth(i, l);
       },
       {":1: this fingerprint is the shape of corner 1, corner 2, ", "differ in colour"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string labels = Relabelled(out / "labels.txt", c.label);
    if (std::string(c.what).find("shape") != std::string::npos) {
      // The first line as a labels.txt written before colour fingerprints has it.
      std::string text = ReadText(labels);
      text.erase(text.find('/'), 9);
      std::ofstream(labels, std::ios::binary) << text;
    }
    const auto run = RunTool({"learn", "--out", out.string(), "--labels", labels, frame});
    EXPECT_EQ(run.exit_code, 1);
    for (const std::string& piece : c.err_holds) {
      EXPECT_NE(run.err.find(piece), std::string::npos) << run.err;
    }
    EXPECT_EQ(run.out, "");
    EXPECT_FALSE(fs::exists(out / "vantrel-cards.bmp"));
    EXPECT_EQ(ReadText(out / "labels.txt"), before);
  }

  // Labelled as the truth says, the strip reads both jokers apart.
  const std::string labels = Relabelled(out / "labels.txt", truth);
  const auto run = RunTool({"learn", "--out", out.string(), "--labels", labels, frame});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_EQ(ReadRow(frame, (out / "vantrel-cards.bmp").string()), Codes(hand_));
}

// A variant of the third art in which the small joker is drawn as the big one, colour and all:
// the corner shows twice in the hand, so it is no single card.
TEST_F(LearnThirdArt, ACornerDrawnForTwoCardsIsNeverGivenToOne) {
  TablePictures twins = LoadTablePictures(CardArt::kThird);
  CopyRect(twins.cards, {kCardWidth, 0}, twins.cards, {0, 0, kCardWidth, kCardHeight});
  const std::string frame = Paint(folder_, "twins.png", twins, hand_);
  const fs::path out = folder_.Path() / "out";
  const auto first = RunTool({"learn", "--out", out.string(), frame});
  ASSERT_EQ(first.exit_code, 0) << first.err;
  const std::string said =
      "corner 1 shows more than once in one row (twins.png OwnHandRect card 1, twins.png "
      "OwnHandRect card 2): the game draws two or more different cards alike there, or it is no "
      "card";
  EXPECT_NE(first.out.find(said), std::string::npos) << first.out;
  const std::vector<Line> lines = ReadLabels(out / "labels.txt");
  ASSERT_GE(lines.size(), 16u);
  EXPECT_EQ(lines[1].where, "twins.png OwnHandRect card 3");

  // Given to a card, by labels.txt or by --hand, it is refused; left ??, the others learn.
  std::vector<std::string> names = Codes(hand_);
  const auto hand_names = [&names]() {
    std::string text;
    for (const std::string& n : names) text += n + " ";
    return text;
  };
  const std::string labels = Relabelled(out / "labels.txt", [&](std::size_t i, const Line&) {
    return i == 0 ? std::string("00") : i < 16 ? CardCode(hand_[i + 1]) : "??";
  });
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--labels", labels, frame},
        std::vector<std::string>{"--hand", frame, hand_names()}}) {
    std::vector<std::string> run_args{"learn", "--out", out.string()};
    run_args.insert(run_args.end(), args.begin(), args.end());
    const auto run = RunTool(run_args);
    EXPECT_EQ(run.exit_code, 1) << args[0];
    EXPECT_NE(run.err.find(" cannot be given to corner 1 shows more than once in one row"),
              std::string::npos)
        << run.err;
    EXPECT_NE(run.err.find("Vantrel cannot tell them apart; leave it ??"), std::string::npos);
    EXPECT_FALSE(fs::exists(out / "vantrel-cards.bmp"));
  }
  names[0] = names[1] = "??";
  const auto run = RunTool({"learn", "--out", out.string(), "--hand", frame, hand_names()});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  const Bitmap strip = LoadImageFile(out / "vantrel-cards.bmp");
  EXPECT_FALSE(IsLearnedCell(strip, 0));
  EXPECT_FALSE(IsLearnedCell(strip, 1));
  EXPECT_TRUE(IsLearnedCell(strip, 2));
  std::vector<std::string> read = Codes(hand_);
  read[0] = read[1] = "-1";
  EXPECT_EQ(ReadRow(frame, (out / "vantrel-cards.bmp").string()), read);
}

// --hand may stand anywhere among the pictures, as often as wanted, and ?? leaves a card unnamed.
TEST_F(LearnThirdArt, HandsStandAnywhereAmongThePicturesAndLeaveCardsUnnamed) {
  const TablePictures art = LoadTablePictures(CardArt::kThird);
  const std::string first = Paint(folder_, "first.png", art, hand_);
  const sim::Cards other = {3, 7, 11, 15, 19, 23, 27, 31, 35, 39, 43, 47, 52};
  const std::string second = Paint(folder_, "second.png", art, other);
  const std::string third = Paint(folder_, "third.png", art, {4, 5, 8});
  std::vector<std::string> names = Codes(hand_);
  names[1] = "??";  // the small joker
  std::string first_names, second_names;
  for (const std::string& n : names) first_names += n + ", ";
  for (int k : other) second_names += CardShortName(k) + " ";
  const fs::path out = folder_.Path() / "out";
  const auto run = RunTool({"learn", "--out", out.string(), "--hand", first, first_names, third,
                            "--hand", second, second_names});
  ASSERT_EQ(run.exit_code, 0) << run.err;
  EXPECT_NE(run.out.find(" in 3 pictures"), std::string::npos) << run.out;
  const Bitmap strip = LoadImageFile(out / "vantrel-cards.bmp");
  for (int k = 0; k < kCardCount; ++k) {
    const bool named = (std::count(hand_.begin(), hand_.end(), k) && k != 1) ||
                       std::count(other.begin(), other.end(), k);
    EXPECT_EQ(IsLearnedCell(strip, k), named) << k;
  }
  // The small joker, left unnamed beside the named big one, reads -1, never as its look-alike.
  std::vector<std::string> read = Codes(hand_);
  read[1] = "-1";
  EXPECT_EQ(ReadRow(first, (out / "vantrel-cards.bmp").string()), read);
  const std::vector<Line> lines = ReadLabels(out / "labels.txt");
  ASSERT_GE(lines.size(), 2u);
  // Its line is no name: at most what the table proposes for it, which a --hand run never takes.
  const auto joker = std::find_if(lines.begin(), lines.end(), [](const Line& l) {
    return l.where.rfind("first.png OwnHandRect card 2", 0) == 0;
  });
  ASSERT_NE(joker, lines.end());
  EXPECT_TRUE(joker->label == "??" || joker->label == "SJ?") << joker->label;
  EXPECT_EQ(lines.back().where.rfind("second.png OwnHandRect", 0), 0u) << lines.back().where;
}

// A strip and a labels.txt that vantrel 0.1.0 wrote, from the second art: the strip, black and
// white only, still loads and reads the art by the two-colour rule as it did; the labels, with
// plain fingerprints, still name the corners of new pictures.
TEST(LearnedFilesOf010, StillLoadAndReadAsBefore) {
  const fs::path fixture = fs::path(VANTREL_FIXTURES) / "learned-0.1.0";
  const std::string strip_file = (fixture / "vantrel-cards.bmp").string();
  const std::string text = ReadText(strip_file);
  const LoadedStrip loaded =
      LoadTemplateStrip(std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
  ASSERT_EQ(testing::StripFault(loaded), "");
  const TemplateBank bank = BuildLearnedBank(loaded.strip);
  EXPECT_FALSE(bank.ColourRule);
  for (int k = 0; k < kCardCount; ++k) EXPECT_TRUE(bank.Learned[k]) << k;

  TempFolder folder;
  const sim::TablePainter painter(LoadTablePictures(CardArt::kSecond));
  const sim::Cards hand = {53, 0, 1, 22, 23, 6, 9, 40, 41, 17, 30, 31, 2, 5, 47, 18, 19};
  const std::string frame = (folder.Path() / "frame.png").string();
  SaveImageFile(frame, painter.PaintWindow(Dealt(hand)));
  EXPECT_EQ(ReadRow(frame, strip_file), Codes(hand));

  const fs::path out = folder.Path() / "out";
  const auto learn = RunTool(
      {"learn", "--out", out.string(), "--labels", (fixture / "labels.txt").string(), frame});
  ASSERT_EQ(learn.exit_code, 0) << learn.err;
  EXPECT_NE(learn.out.find("17 of 54 cards learned"), std::string::npos) << learn.out;
  EXPECT_EQ(ReadRow(frame, (out / "vantrel-cards.bmp").string()), Codes(hand));
}

}  // namespace
}  // namespace vantrel
