// `vantrel learn`: parses its command line, collects the corners of the pictures, resolves their
// cards from the player's labels and the template bank, writes labels.txt, the contact sheet
// and, once named, the learned strip, and tells the player what each picture showed. The work
// itself is the learning core's (corner_collection.h, corner_resolution.h, label_file.h,
// learned_strip.h).
#include <CLI/CLI.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <utility>

#include "capture/still_image_context.h"
#include "graphics/image_files.h"
#include "graphics/path_text.h"
#include "learning/card_proposals.h"
#include "learning/corner_collection.h"
#include "learning/corner_resolution.h"
#include "learning/label_file.h"
#include "learning/learned_strip.h"
#include "recognition/card_names.h"
#include "recognition/template_strip.h"
#include "resources/program_pictures.h"
#include "tools/vantrel/command_line.h"
#include "tools/vantrel/commands.h"
#include "tools/vantrel/learn_labels.h"
#include "tools/vantrel/learn_places.h"
#include "tools/vantrel/learn_sheet.h"
#include "tools/vantrel/output_folder.h"
#include "tools/vantrel/template_option.h"
#include "tracking/face_up_regions.h"

namespace vantrel {
namespace {

// Six cards per line: k%6==0 starts a line with two spaces, any other card follows ", ", and a
// newline ends every sixth card and the last. With 54 cards that is nine full lines.
std::string NamesHelp() {
  std::string text =
      "Card names, for labels.txt and --hand (letters in either case): a code, its short name "
      "(rank and suit: S spade, H heart, D diamond, C club) or its Chinese name; ?? leaves a "
      "card unnamed:\n";
  for (int k = 0; k < kCardCount; ++k) {
    text += (k % 6 == 0 ? "  " : ", ") + CardCode(k) + " " + CardShortName(k) + " " +
            CardChineseName(k) + (k % 6 == 5 || k == kCardCount - 1 ? "\n" : "");
  }
  return text;
}

std::string CardText(int card) {
  return CardCode(card) + " (" + CardShortName(card) + ", " + CardChineseName(card) + ")";
}

// Joins names the way a sentence would: "a", "a and b", "a, b and c"; no names gives "".
std::string Listed(const std::vector<const char*>& names) {
  std::string text;
  for (std::size_t i = 0; i < names.size(); ++i) {
    text += (i == 0 ? "" : i + 1 == names.size() ? " and " : ", ") + std::string(names[i]);
  }
  return text;
}

// What one picture showed, in the player's terms: faults on stderr at once, notes for the
// report after the summary.
void ReportPicture(const std::string& path, const SeenPicture& seen,
                   std::vector<std::string>& notes) {
  // A picture with no corners is told one of two ways: when nothing in its regions is pure black,
  // it shows no cards at all; when there is black but no edge, it shows cards without the outline
  // that is needed. A picture with corners skips both messages.
  if (seen.corners_found == 0 && !seen.black_in_regions) {
    std::cerr << path << ": no cards on the table: nothing in " << Listed(seen.regions_looked_at)
              << " is pure black (0, 0, 0), as every card's outline is; take pictures while "
              << "cards lie face up there\n";
  } else if (seen.corners_found == 0) {
    std::cerr << path << ": no card corner found: there is black in "
              << Listed(seen.regions_looked_at)
              << ", but no card edge: Vantrel finds a card by its left edge, a line of pure "
              << "black (0, 0, 0) at least two pixels tall through the middle row of those "
              << "regions; cards drawn without such an outline cannot be learned\n";
  }
  // These are notes, not faults; they are printed after the summary line.
  if (seen.corners_not_kept > 0) {
    notes.push_back(path + ": " + std::to_string(seen.corners_not_kept) + " of its " +
                    std::to_string(seen.corners_found) + " card corners are left out: Vantrel " +
                    "keeps at most " + std::to_string(CornerCollection::kMaxCorners) +
                    " distinct corners");
  }
  if (seen.corners_without_white > 0) {
    notes.push_back(path + ": " + std::to_string(seen.corners_without_white) + " of its " +
                    std::to_string(seen.corners_found) +
                    " card corners hold no pure white, so to Vantrel they have one shape (solid "
                    "black) and only their colours tell them apart; that works, nothing to do");
  }
}

// A picture that cannot be placed, told; true for one whose corners are to be cut.
bool ReportPlace(const std::string& path, int width, const PicturePlace& place) {
  // kScaled and kUnplaced are told on stderr, and the false return makes the caller skip the
  // picture; every other placement returns true.
  switch (place.how) {
    case PicturePlace::How::kScaled:
      std::cerr << path << ": " << width << " pixels wide, not the game window's "
                << kGameWindowWidth << ": likely taken on a scaled display; take pictures with "
                << "Vantrel's tray menu item \"保存牌桌图片\"\n";
      return false;
    case PicturePlace::How::kUnplaced:
      std::cerr << path << ": skipped: the table's place in it is unknown: neither it nor "
                << "another picture of the same size shows the three bottom cards face up\n";
      return false;
    default:
      return true;
  }
}

// Where a corner stands twice in one row, and what that means, for a player.
std::string DrawnAlike(const CornerCollection& c, std::size_t corner, std::size_t row) {
  const CornerRow& r = c.Rows()[row];
  std::string places;
  // Collects every position in the row that holds this corner. If corner index 4 stands at two
  // positions, the text begins "corner 5 shows more than once in one row (A, B)", with corners
  // numbered from 1 for the player.
  for (std::size_t i = 0; i < r.corners.size(); ++i) {
    if (r.corners[i] != static_cast<int>(corner)) continue;
    places += (places.empty() ? "" : ", ") + c.Where({row, i});
  }
  return "corner " + std::to_string(corner + 1) + " shows more than once in one row (" + places +
         "): the game draws two or more different cards alike there, or it is no card (such as "
         "the back of face-down cards), and Vantrel cannot tell them apart";
}

std::string ProblemText(const CornerCollection& c, const std::vector<GivenLabel>& labels,
                        const LabelProblem& p) {
  const GivenLabel& label = labels[p.label];
  // Corners are numbered from 1 in every message, as in labels.txt and on the sheet.
  const auto number = [](std::size_t corner) { return "corner " + std::to_string(corner + 1); };
  switch (p.kind) {
    case LabelProblem::Kind::kDrawnAlike:
      return label.source + ": " + CardText(p.card) + " cannot be given to " +
             DrawnAlike(c, p.corners[0], p.row) + "; leave it ??";
    case LabelProblem::Kind::kShapeOfSeveral: {
      std::string corners;
      for (std::size_t k : p.corners) corners += (corners.empty() ? "" : ", ") + number(k);
      return label.source + ": this fingerprint is the shape of " + corners +
             ", which differ in colour: they are different cards; name each on its own line "
             "of labels.txt, by both fingerprints as written there";
    }
    case LabelProblem::Kind::kCornerTwoCards:
      // `other` is the index of the label that gave this corner a different card; its source is
      // named so the player can find both lines.
      return label.source + ": " + number(p.corners[0]) + " is labelled " + CardText(p.card) +
             " here but " + CardText(labels[*p.other].card) + " at " + labels[*p.other].source +
             "; a corner is one card";
    case LabelProblem::Kind::kCardTwoCorners:
      // corners[0] is the corner the other label named and corners[1] the one this label names.
      return label.source + ": " + CardText(p.card) + " is given to " + number(p.corners[1]) +
             " here and to " + number(p.corners[0]) + " at " + labels[*p.other].source +
             "; the pictures show those corners to differ, so they are different cards: a card "
             "has one corner";
    case LabelProblem::Kind::kNoCardNamed:
    case LabelProblem::Kind::kRefutedByTable:
      break;
  }
  // kNoCardNamed and kRefutedByTable, and any kind outside the cases, give only the label's
  // source.
  return label.source;
}

}  // namespace

int RunLearn(const std::vector<std::string>& args) {
  CLI::App app(
      "Finds the card corners in pictures of the game window (the outer window with its frame, "
      "BMP or PNG, as Vantrel's tray menu item \"保存牌桌图片\" saves it) and writes "
      "DIR/labels.txt "
      "and DIR/sheet.png, one line and one picture per distinct corner. Name the corners in "
      "labels.txt (replace each ?? with the card), then run again with --labels: that writes "
      "DIR/vantrel-cards.bmp, the strip to put beside Vantrel.exe. A label with \"?\" (AS?, 10x?) "
      "is "
      "what the table proposes: AS? reads as AS, a rank alone (10x?) as ??.",
      cli::CommandName("learn"));
  std::string out, labels_file, templates;
  std::vector<std::pair<std::string, std::string>> hands;
  std::vector<std::string> pictures;
  // --out is required: CLI11 reports a usage error before the body runs when it is missing.
  app.add_option("--out", out, "folder to write labels.txt, sheet.png and vantrel-cards.bmp into")
      ->required();
  app.add_option("--labels", labels_file,
                 "labels.txt as filled in: writes vantrel-cards.bmp from its labels");
  app.add_option("--hand", hands,
                 "PICTURE \"NAMES\": the own hand of PICTURE, its cards left to right, named "
                 "and separated by spaces or commas, ?? for a card left unnamed (may be given "
                 "more than once, anywhere among the pictures)")
      ->allow_extra_args(false);
  cli::AddTemplatesOption(app, templates);
  app.add_option("PICTURE", pictures, "pictures of the game window");
  app.footer(NamesHelp());
  return cli::Run(app, args, [&]() -> int {
    // The pictures to read are the positional ones in order, followed by each --hand picture not
    // already among them.
    std::vector<std::string> all = pictures;
    for (const auto& hand : hands) {
      if (std::find(all.begin(), all.end(), hand.first) == all.end()) all.push_back(hand.first);
    }
    if (all.empty()) throw CLI::RequiredError("PICTURE");
    // The template bank comes from the templates option and serves both to place the tables and to
    // resolve corners.
    const TemplateBank bank = cli::LoadTemplateBank(templates);
    std::optional<cli::OutputFolder> folder;
    folder.emplace(PathFromUtf8(out), cli::OutputFolder::Existing::kReplaceFiles);

    // Each picture is placed first, by its own bottom cards or its set's; then its corners are
    // cut where the table lies.
    std::vector<Point> sizes;
    std::vector<std::optional<Point>> found;
    // Every picture is loaded once here only for its size and table; the placed ones are loaded
    // again below for their corners.
    for (const std::string& path : all) {
      const Bitmap picture = LoadImageFile(PathFromUtf8(path));
      sizes.push_back({picture.Width(), picture.Height()});
      found.push_back(FindTableIn(picture, bank));
    }
    // PlacePictures places each picture by its own table, or by another picture of the same size
    // whose table was found.
    const std::vector<PicturePlace> places = PlacePictures(sizes, found);
    CornerCollection c;
    std::vector<std::string> notes;
    for (std::size_t i = 0; i < all.size(); ++i) {
      const std::string& path = all[i];
      // Pictures that cannot be placed are skipped after their message; the others still run.
      if (!ReportPlace(path, sizes[i].x, places[i])) continue;
      StillImageContext picture(LoadImageFile(PathFromUtf8(path)));
      // The collection knows each picture by its file name alone, and looks only in the face-up
      // regions of the table at its placement.
      c.Add(Utf8Text(PathFromUtf8(path).filename()), picture,
            FaceUpRegions(TableAt(places[i].offset)));
      // Pictures().back() is the entry Add just made for this picture.
      ReportPicture(path, c.Pictures().back(), notes);
    }
    // This throws before labels.txt, the sheet or the strip are written, and before Commit.
    if (c.Corners().empty()) {
      throw cli::InputError(out + ": nothing written: no picture shows a card corner");
    }

    std::vector<GivenLabel> labels;
    std::vector<cli::RankLeft> ranks_left;
    // The rank-only labels the file leaves standing are kept aside for the completion further
    // down.
    if (!labels_file.empty()) {
      cli::LabelsRead read = cli::ReadLabelsFile(labels_file);
      labels = std::move(read.labels);
      ranks_left = std::move(read.ranks_left);
    }
    for (const auto& [path, names] : hands) {
      // The picture is always found, since the list of all pictures takes in every --hand picture.
      const std::size_t picture = std::find(all.begin(), all.end(), path) - all.begin();
      const std::vector<GivenLabel> hand = cli::HandLabels(c, picture, path, names);
      labels.insert(labels.end(), hand.begin(), hand.end());
    }
    // Any problem aborts the run with every message, one per line, before anything is written.
    const Resolution r = ResolveCorners(c, labels, bank);
    if (!r.problems.empty()) {
      std::string text;
      for (const LabelProblem& p : r.problems) {
        text += (text.empty() ? "" : "\n") + ProblemText(c, labels, p);
      }
      throw cli::InputError(text);
    }
    // Labels for corners no picture showed are only warned about; the run goes on.
    for (std::size_t i : r.unused) {
      std::cerr << labels[i].source << ": that corner is in none of the pictures; its label is "
                << "not used\n";
    }
    // What the corners themselves say, for the report: nothing here is the player's fault.
    for (const auto& [card, corners] : r.bank_doubts) {
      std::string numbers;
      for (std::size_t k : corners) numbers += " " + std::to_string(k + 1);
      notes.push_back("the template strip reads corners" + numbers + " all as " + CardText(card) +
                      ": name the one that is in labels.txt");
    }
    // For each corner, the row in which it stands twice, if any; such corners are marked on the
    // sheet and noted.
    const std::vector<std::optional<std::size_t>> twice = c.RowsWithTwice();
    for (std::size_t k = 0; k < c.Corners().size(); ++k) {
      if (twice[k]) notes.push_back(DrawnAlike(c, k, *twice[k]) + "; leave it ?? in labels.txt");
    }

    // What the table's evidence and the names already given propose for the corners left
    // unnamed: written with a "?", for the player to accept or change.
    const std::vector<Proposal> proposals = ProposeCards(c.Evidence(ResolvedNames(r)));
    std::vector<LabelLine> lines;
    std::vector<cli::SheetEntry> sheet;
    for (std::size_t k = 0; k < c.Corners().size(); ++k) {
      const CardCorner& corner = c.Corners()[k];
      std::string text = "??";
      if (r.label[k]) {
        text = labels[*r.label[k]].text;
      } else if (r.card[k] >= 0) {
        text = CardCode(r.card[k]);
      } else if (const std::string proposed = ProposalLabel(proposals[k]); !proposed.empty()) {
        text = proposed;
      }
      const int number = static_cast<int>(k) + 1;
      // Each line holds the corner's number, its key, its text and where it was first seen.
      lines.push_back({number, c.KeyOf(k), text, c.Where(c.Sightings(k).front())});
      // The sheet shows a proposal only for corners with no resolved card.
      sheet.push_back({&corner.cell, number, r.card[k], twice[k].has_value(),
                       r.card[k] < 0 ? ProposalLabel(proposals[k]) : std::string()});
    }

    std::ofstream text = folder->OpenFile("labels.txt");
    text << FormatLabels(lines);
    // Closing before the check catches a failed flush as well as failed writes.
    text.close();
    if (!text) throw cli::InputError(Utf8Text(folder->Final("labels.txt")) + ": cannot be written");
    folder->WritePicture("sheet.png", DrawContactSheet(sheet, LoadProgramPictures().imgPokeBmp));

    // The strip is made only when names were given, through --labels or --hand.
    const bool strip_wanted = !labels_file.empty() || !hands.empty();
    std::vector<int> missing;
    // A rank alone the player left standing is completed by the proposal the names given now
    // make, of that rank: a proposal is what the names and the table leave, never a guess, and
    // labels.txt shows it with its "?" to be checked. A corner left ?? stays unnamed.
    std::vector<int> learned = r.card;
    std::size_t from_proposals = 0;
    // Completion applies only when the label's key names exactly one corner. It is skipped when
    // that corner already has a card, has no proposal, or has a proposal of another rank. A left
    // "10" label becomes the ten the proposal names.
    for (const cli::RankLeft& left : ranks_left) {
      const std::vector<std::size_t> corners = c.Named(left.key);
      if (corners.size() != 1) continue;
      const std::size_t k = corners.front();
      const int card = proposals[k].card;
      if (learned[k] >= 0 || card < 0 || !IsRankAloneOf(left.label, card)) continue;
      learned[k] = card;
      ++from_proposals;
    }
    if (strip_wanted) {
      // A card is missing when no corner is learned as it; the count is taken over learned,
      // completions included.
      const Bitmap strip = MakeLearnedStrip(c.Corners(), learned, Bitmap());
      for (int k = 0; k < kCardCount; ++k) {
        if (std::find(learned.begin(), learned.end(), k) == learned.end()) missing.push_back(k);
      }
      // When the strip fails its check and no card was learned at all, the message says so instead
      // of describing the strip. The message names the labels file when one was given, else the
      // output folder.
      if (const auto problem = CheckTemplateStrip(strip)) {
        throw cli::InputError((labels_file.empty() ? out : labels_file) +
                              ": no vantrel-cards.bmp written: " +
                              (missing.size() == kCardCount ? "no corner is labelled with a card"
                                                            : cli::DescribeStripProblem(*problem)));
      }
      folder->WritePicture("vantrel-cards.bmp", strip);
    }
    // Commit is reached only when every file above was written without an error.
    folder->Commit();

    std::size_t named = 0;
    // "labelled" counts the corners with a resolved card; rank completions are not among them.
    for (const cli::SheetEntry& e : sheet) named += e.card >= 0;
    std::cout << cli::Counted(static_cast<long>(c.Corners().size()), "distinct card corner")
              << " in " << cli::Counted(static_cast<long>(all.size()), "picture") << ", " << named
              << " of them labelled: " << Utf8Text(folder->Final("labels.txt")) << ", "
              << Utf8Text(folder->Final("sheet.png")) << '\n';
    if (strip_wanted) {
      std::cout << Utf8Text(folder->Final("vantrel-cards.bmp")) << ": "
                << kCardCount - missing.size() << " of " << kCardCount << " cards learned";
      if (from_proposals > 0) {
        std::cout << " (" << from_proposals << " of them ranks alone completed as proposed, "
                  << "with \"?\" in labels.txt: check them on the sheet)";
      }
      if (missing.empty()) {
        std::cout << ", none missing\n";
      } else {
        std::cout << "; missing " << missing.size() << ":";
        for (int k : missing)
          std::cout << ' ' << CardShortName(k) << '(' << CardChineseName(k) << ')';
        std::cout << '\n';
      }
    }
    // Notes come after the summary so the faults printed earlier on stderr stand apart from them.
    for (const std::string& note : notes) std::cout << note << '\n';
    return cli::kSuccess;
  });
}

}  // namespace vantrel
