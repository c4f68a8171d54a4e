// `vantrel learn`: the card corners of pictures of the player's own game, found by the row
// reader's walk in the seven regions the tracker reads cards from, made into labels.txt and a
// contact sheet for the player to name them, and, once named, into a learned template strip.
#include <CLI/CLI.hpp>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <map>
#include <optional>

#include "capture/still_image_context.h"
#include "graphics/image_files.h"
#include "graphics/path_text.h"
#include "recognition/card_names.h"
#include "recognition/card_row_reader.h"
#include "recognition/template_strip.h"
#include "resources/program_pictures.h"
#include "tools/vantrel/command_line.h"
#include "tools/vantrel/commands.h"
#include "tools/vantrel/learn_labels.h"
#include "tools/vantrel/learn_sheet.h"
#include "tools/vantrel/output_folder.h"
#include "tools/vantrel/template_option.h"
#include "tracking/table_geometry.h"

namespace vantrel {
namespace {

struct NamedRegion {
  const char* name;
  Rect rect;
};

// The own hand first, so that a dealt hand's corners are numbered 1 to 17 in the first picture.
constexpr NamedRegion kRegions[] = {
    {"OwnHandRect", OwnHandRect}, {"LeftPlayRect", LeftPlayRect}, {"RightPlayRect", RightPlayRect},
    {"OwnPlayRect", OwnPlayRect}, {"BottomRect1", BottomRect1},   {"BottomRect2", BottomRect2},
    {"BottomRect3", BottomRect3},
};

struct Corner {
  CardCorner corner;
  std::string where;  // "frame-0002.png OwnHandRect"
  int known = -1;     // the card the template bank already knows it as
};

struct Collection {
  std::vector<Corner> corners;  // in the order first seen
  std::map<std::uint32_t, std::size_t> by_fingerprint;
  std::map<std::string, std::vector<std::uint32_t>> own_hands;  // per picture, left to right
};

void Collect(const std::string& path, const TemplateBank& bank, Collection& c) {
  Bitmap picture = LoadImageFile(PathFromUtf8(path));
  const std::string name = Utf8Text(PathFromUtf8(path).filename());
  if (picture.Width() != kGameWindowWidth) {
    std::cerr << path << ": " << picture.Width() << " pixels wide, not the game window's "
              << kGameWindowWidth << ": likely taken on a scaled display; take pictures with "
              << "Vantrel's tray menu item \"保存牌桌图片\"\n";
  }
  StillImageContext context(std::move(picture));
  std::size_t found = 0;
  for (const NamedRegion& region : kRegions) {
    std::vector<CardCorner> corners = FindCardCorners(context, region.rect);
    found += corners.size();
    if (region.rect == OwnHandRect) {
      auto& hand = c.own_hands[path];
      hand.clear();
      for (const CardCorner& corner : corners) hand.push_back(corner.fingerprint);
    }
    for (CardCorner& corner : corners) {
      if (c.by_fingerprint.count(corner.fingerprint)) continue;
      c.by_fingerprint[corner.fingerprint] = c.corners.size();
      const int known = bank.Find(corner.fingerprint);
      c.corners.push_back({std::move(corner), name + " " + region.name, known});
    }
  }
  if (found == 0) {
    std::cerr << path << ": no card corner found: not a picture of the game window's outer "
              << "rectangle at its own size, or the cards have no black outline where the row "
              << "reader looks\n";
  }
}

// The hand's names given to the own-hand corners of a picture, left to right.
void LabelHand(const std::string& path, const std::string& names, const Collection& c,
               cli::PlayerLabels& labels) {
  const std::vector<std::string> parts = cli::SplitNames(names);
  const std::vector<std::uint32_t>& hand = c.own_hands.at(path);
  if (parts.size() != hand.size()) {
    throw cli::InputError(path + ": --hand gives " + std::to_string(parts.size()) +
                          " names, but the own hand shows " + std::to_string(hand.size()) +
                          " card corners");
  }
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const int card = ParseCardName(parts[i]);
    if (card < 0) {
      throw cli::InputError(path + ": --hand: unknown card name '" + parts[i] +
                            "' (vantrel learn --help lists them)");
    }
    labels.Add(hand[i], card, parts[i], path, "--hand card " + std::to_string(i + 1));
  }
}

std::string NamesHelp() {
  std::string text =
      "Card names, for labels.txt and --hand (letters in either case): a code, its short name "
      "(rank and suit: S spade, H heart, D diamond, C club) or its Chinese name:\n";
  for (int k = 0; k < kCardCount; ++k) {
    text += (k % 6 == 0 ? "  " : ", ") + CardCode(k) + " " + CardShortName(k) + " " +
            CardChineseName(k) + (k % 6 == 5 || k == kCardCount - 1 ? "\n" : "");
  }
  return text;
}

}  // namespace

int RunLearn(const std::vector<std::string>& args) {
  CLI::App app(
      "Finds the card corners in pictures of the game window (the outer window with its frame, "
      "BMP or PNG, as Vantrel's tray menu item \"保存牌桌图片\" saves it) and writes "
      "DIR/labels.txt "
      "and DIR/sheet.png, one line and one picture per distinct corner. Name the corners in "
      "labels.txt (replace each ?? with the card), then run again with --labels: that writes "
      "DIR/vantrel-cards.bmp, the strip to put beside Vantrel.exe.",
      "vantrel learn");
  std::string out, labels_file, templates;
  std::vector<std::string> hands, pictures;
  app.add_option("--out", out, "folder to write labels.txt, sheet.png and vantrel-cards.bmp into")
      ->required();
  app.add_option("--labels", labels_file,
                 "labels.txt as filled in: writes vantrel-cards.bmp from its labels");
  app.add_option("--hand", hands,
                 "PICTURE \"NAMES\": the own hand of PICTURE, its cards left to right, named "
                 "and separated by spaces or commas (may be given more than once)")
      ->expected(2)
      ->take_all();
  cli::AddTemplatesOption(app, templates);
  app.add_option("PICTURE", pictures, "pictures of the game window");
  app.footer(NamesHelp());
  return cli::Run(app, args, [&]() -> int {
    std::vector<std::string> all = pictures;
    for (std::size_t i = 0; i < hands.size(); i += 2) {
      if (std::find(all.begin(), all.end(), hands[i]) == all.end()) all.push_back(hands[i]);
    }
    if (all.empty()) throw CLI::RequiredError("PICTURE");
    const TemplateBank bank = BuildTemplateBank(cli::LoadTemplates(templates));
    std::optional<cli::OutputFolder> folder;
    folder.emplace(PathFromUtf8(out), cli::OutputFolder::Existing::kReplaceFiles);

    Collection c;
    for (const std::string& path : all) Collect(path, bank, c);
    if (c.corners.empty()) {
      throw cli::InputError(out + ": nothing written: no picture shows a card corner");
    }

    cli::PlayerLabels labels;
    if (!labels_file.empty()) labels.ReadFile(labels_file);
    for (std::size_t i = 0; i < hands.size(); i += 2) LabelHand(hands[i], hands[i + 1], c, labels);
    for (const auto& [fingerprint, label] : labels.All()) {
      if (!c.by_fingerprint.count(fingerprint)) {
        std::cerr << label.source << ": that corner is in none of the pictures; its label is "
                  << "not used\n";
      }
    }

    // Each corner's card: the player's label, else what the template bank knows, unless the
    // player has given that card to another corner.
    std::vector<cli::LabelLine> lines;
    std::vector<cli::SheetEntry> sheet;
    std::array<const Bitmap*, kCardCount> cells{};
    for (std::size_t i = 0; i < c.corners.size(); ++i) {
      const Corner& corner = c.corners[i];
      const cli::PlayerLabel* given = labels.Find(corner.corner.fingerprint);
      int card = -1;
      std::string text = "??";
      if (given) {
        card = given->card;
        text = given->text;
      } else if (corner.known >= 0 && !labels.HasCard(corner.known)) {
        card = corner.known;
        text = CardCode(card);
      }
      const int number = static_cast<int>(i) + 1;
      lines.push_back({number, corner.corner.fingerprint, text, corner.where});
      sheet.push_back({&corner.corner.cell, number, card});
      if (card >= 0) cells[card] = &corner.corner.cell;
    }

    std::ofstream text = folder->OpenFile("labels.txt");
    text << cli::FormatLabels(lines);
    text.close();
    if (!text) throw cli::InputError(Utf8Text(folder->Final("labels.txt")) + ": cannot be written");
    folder->WritePicture("sheet.png", DrawContactSheet(sheet, LoadProgramPictures().imgPokeBmp));

    const bool strip_wanted = !labels_file.empty() || !hands.empty();
    std::vector<int> missing;
    if (strip_wanted) {
      // A card not learned keeps a white cell, whose white top-left pixel never matches.
      Bitmap strip(kStripWidth, kStripHeight, kWhite);
      for (int k = 0; k < kCardCount; ++k) {
        if (cells[k]) {
          CopyRect(strip, {kCellWidth * k, 0}, *cells[k], {0, 0, kCellWidth, kCellHeight});
        } else {
          missing.push_back(k);
        }
      }
      const std::string fault = TemplateStripFault(strip);
      if (!fault.empty()) {
        throw cli::InputError(
            (labels_file.empty() ? out : labels_file) + ": no vantrel-cards.bmp written: " +
            (missing.size() == kCardCount ? "no corner is labelled with a card" : fault));
      }
      folder->WritePicture("vantrel-cards.bmp", strip);
    }
    folder->Commit();

    std::size_t named = 0;
    for (const cli::SheetEntry& e : sheet) named += e.card >= 0;
    std::cout << c.corners.size() << " distinct card corners in " << all.size() << " pictures, "
              << named << " of them labelled: " << Utf8Text(folder->Final("labels.txt")) << ", "
              << Utf8Text(folder->Final("sheet.png")) << '\n';
    if (strip_wanted) {
      std::cout << Utf8Text(folder->Final("vantrel-cards.bmp")) << ": "
                << kCardCount - missing.size() << " of " << kCardCount << " cards learned";
      if (missing.empty()) {
        std::cout << ", none missing\n";
      } else {
        std::cout << "; missing " << missing.size() << ":";
        for (int k : missing)
          std::cout << ' ' << CardShortName(k) << '(' << CardChineseName(k) << ')';
        std::cout << '\n';
      }
    }
    return cli::kSuccess;
  });
}

}  // namespace vantrel
