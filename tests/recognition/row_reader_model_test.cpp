// The row reader against a plain model of its rules: every cell cut as a fresh 20 x 30 image and
// given to MatchCardCell. The reader itself fingerprints corners straight from the capture, so
// this pins the two to the same codes on pictures full of edges, raised runs, real card corners,
// near-white tones and cells that reach past the capture; and the corner finder to the same
// cells, fingerprints and places.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "capture/still_image_context.h"
#include "recognition/card_row_reader.h"
#include "recognition/template_strip.h"
#include "resources/program_pictures.h"

namespace vantrel {
namespace {

// The cells the model cuts, fresh and in colour, with their top-left corners in the capture.
struct ModelRow {
  bool edge_found = false;
  std::vector<Bitmap> cells;
  std::vector<Point> at;
};

ModelRow ModelWalk(CaptureContext& context, const Rect& region) {
  const Bitmap& p = context.CaptureRegion(region);
  const int w = region.Width(), mid = region.Height() / 2;
  const auto black = [&](int x, int y) { return p.Pixel(x, y) == kBlack; };
  const auto edge = [&](int x) {
    return black(x, mid) && (black(x, mid + 1) || black(x, mid - 1));
  };
  int left = w, right = 0;
  for (int x = 0; x < w && left == w; ++x) {
    if (edge(x)) left = x;
  }
  for (int x = w - 1; x >= 1 && right == 0; --x) {
    if (edge(x)) right = x;
  }
  int y = mid;
  while (true) {
    --y;
    if (!black(left, y) || y <= 0) break;
  }
  y += 1;
  ModelRow row;
  row.edge_found = left < w;
  int x = left;
  do {
    if (black(x, y - 1)) y -= 20;
    if (!black(x, y + 1)) y += 20;
    Bitmap cell(kCellWidth, kCellHeight);
    CopyRect(cell, {0, 0}, p, Rect{x, y, x + kCellWidth, y + kCellHeight});
    row.cells.push_back(cell);
    row.at.push_back({x, y});
    x += 20;
  } while (x <= right - 76);
  return row;
}

CodeList ModelReadCardRow(CaptureContext& context, const TemplateBank& bank, const Rect& region) {
  CodeList codes;
  for (Bitmap cell : ModelWalk(context, region).cells) {
    codes.Append(CardCode(MatchCardCell(bank, cell)));
  }
  return codes;
}

TEST(ReadCardRow, AgreesWithThePlainModelOnRandomPictures) {
  const ProgramPictures pictures = LoadProgramPictures();
  const TemplateBank bank = BuildTemplateBank(pictures.imgTemplet);
  // The same strip read as a learned one: its near-white makes it a strip in colour, so every
  // cell whose shape matches is told by its colour fingerprint too.
  const TemplateBank learned = BuildLearnedBank(pictures.imgTemplet);
  ASSERT_TRUE(learned.ColourRule);
  int learned_recognised = 0;
  std::uint64_t state = 0x9E3779B97F4A7C15u;
  const auto next = [&state](std::uint32_t bound) {
    state = state * 6364136223846793005u + 1442695040888963407u;
    return static_cast<int>((state >> 33) % bound);
  };
  const Colour tones[] = {kBlack, kWhite, kWhite, Rgb(255, 251, 240), Rgb(200, 0, 0)};
  int recognised = 0, found = 0;
  for (int round = 0; round < 1500; ++round) {
    const int width = 1 + next(520), height = 1 + next(140);
    Bitmap picture(width, height, next(2) ? kWhite : Rgb(34, 112, 62));
    for (int n = next(40); n > 0; --n) picture.SetPixel(next(width), next(height), tones[next(5)]);
    // Card corners from the template strip, fanned by 20 with some raised, and black edges.
    const int top = next(height + 1) - 10;
    for (int k = next(22), x = next(40) - 10; k > 0; --k, x += 20) {
      const int card = next(54), y = top - (next(4) == 0 ? 20 : 0);
      CopyRect(picture, {x, y}, pictures.imgTemplet, Rect{20 * card, 0, 20 * card + 20, 30});
      for (int dy = 0; dy < 90; ++dy) picture.SetPixel(x, y + dy, kBlack);
      if (k == 1) {
        for (int dy = 0; dy < 90; ++dy) picture.SetPixel(x + 76, y + dy, kBlack);
      }
    }
    const Rect region{next(40) - 20, next(40) - 20, width - next(40) + 20, height - next(40) + 20};
    StillImageContext context(picture);
    const CodeList expected = ModelReadCardRow(context, bank, region);
    const CodeList got = ReadCardRow(context, bank, region);
    ASSERT_EQ(got, expected) << "round " << round << ": " << got.CommaText() << " vs "
                             << expected.CommaText();
    for (const std::string& code : got) recognised += code != "-1";
    const CodeList by_colour = ReadCardRow(context, learned, region);
    ASSERT_EQ(by_colour, ModelReadCardRow(context, learned, region)) << "round " << round;
    for (const std::string& code : by_colour) learned_recognised += code != "-1";

    const ModelRow model = ModelWalk(context, region);
    const std::vector<CardCorner> corners = FindCardCorners(context, region);
    if (!model.edge_found) {
      ASSERT_TRUE(corners.empty()) << "round " << round;
      continue;
    }
    ASSERT_EQ(corners.size(), model.cells.size()) << "round " << round;
    for (std::size_t i = 0; i < corners.size(); ++i) {
      Bitmap cell = model.cells[i];
      cell.SetPixel(0, 0, kBlack);
      ASSERT_EQ(corners[i].cell, cell) << "round " << round << ", corner " << i;
      ASSERT_EQ(corners[i].colour_fingerprint, GetColourFingerprint(cell)) << "round " << round;
      ASSERT_EQ(corners[i].fingerprint, GetCardFingerprint(cell)) << "round " << round;
      ASSERT_EQ(corners[i].at, (Point{region.Left + model.at[i].x, region.Top + model.at[i].y}))
          << "round " << round;
      ++found;
    }
  }
  EXPECT_GT(recognised, 1000);  // the pictures really hold readable corners
  EXPECT_GT(learned_recognised, 1000);
  EXPECT_GT(found, 1000);
}

}  // namespace
}  // namespace vantrel
