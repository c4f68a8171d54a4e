// `vantrel read-row` and `vantrel count-hand`: the row reader and the hand-size gauge on one
// region of a still image of the game window, whose width stands for the window's width.
#include <CLI/CLI.hpp>

#include <iostream>

#include "capture/still_image_context.h"
#include "graphics/image_files.h"
#include "graphics/path_text.h"
#include "recognition/card_row_reader.h"
#include "tools/vantrel/command_line.h"
#include "tools/vantrel/commands.h"
#include "tools/vantrel/template_option.h"

namespace vantrel {
namespace {

struct RegionArgs {
  std::string image;
  Rect region;
};

void AddRegionArgs(CLI::App& app, RegionArgs& a) {
  app.add_option("IMAGE", a.image, "picture of the game window (BMP or PNG)")->required();
  app.add_option("LEFT", a.region.Left, "region's left column")->required();
  app.add_option("TOP", a.region.Top, "region's top row")->required();
  app.add_option("RIGHT", a.region.Right, "region's right column, exclusive")->required();
  app.add_option("BOTTOM", a.region.Bottom, "region's bottom row, exclusive")->required();
  app.footer("Coordinates count from the picture's top-left corner; put -- before negative ones.");
}

// The picture, with the region checked against it: a region must hold pixels and overlap the
// picture; beyond that, what lies outside the picture reads as not black.
StillImageContext OpenPicture(const RegionArgs& a) {
  Bitmap picture = LoadImageFile(PathFromUtf8(a.image));
  const Rect& r = a.region;
  if (r.Width() <= 0 || r.Height() <= 0) {
    throw cli::InputError(a.image + ": the region holds no pixels");
  }
  if (r.Right <= 0 || r.Bottom <= 0 || r.Left >= picture.Width() || r.Top >= picture.Height()) {
    throw cli::InputError(a.image + ": the region lies outside the " +
                          std::to_string(picture.Width()) + " x " +
                          std::to_string(picture.Height()) + " picture");
  }
  if (!Bitmap::Fits(r.Width(), r.Height())) {
    // Refused, not cut down: the row reader would read a blank region in its place.
    throw cli::InputError(a.image + ": " +
                          Bitmap::TooLargeText(r.Width(), r.Height(), "the region") + " (" +
                          std::to_string(Bitmap::kMaxSide) + " on a side, " +
                          std::to_string(Bitmap::kMaxPixels) + " pixels in all)");
  }
  return StillImageContext(std::move(picture));
}

}  // namespace

int RunReadRow(const std::vector<std::string>& args) {
  CLI::App app(
      "Reads a fanned row of face-up cards in a region and prints their card codes, "
      "left to right, joined by commas (\"-1\" for a card it does not recognise).",
      cli::CommandName("read-row"));
  RegionArgs a;
  AddRegionArgs(app, a);
  std::string templates;
  cli::AddTemplatesOption(app, templates);
  return cli::Run(app, args, [&] {
    StillImageContext context = OpenPicture(a);
    const TemplateBank bank = cli::LoadTemplateBank(templates);
    std::cout << ReadCardRow(context, bank, a.region).CommaText() << '\n';
    return cli::kSuccess;
  });
}

int RunCountHand(const std::vector<std::string>& args) {
  CLI::App app(
      "Measures the vertical stack of card backs through a region's centre column and "
      "prints the number of cards it holds (0 or less when there is no stack).",
      cli::CommandName("count-hand"));
  RegionArgs a;
  AddRegionArgs(app, a);
  return cli::Run(app, args, [&] {
    StillImageContext context = OpenPicture(a);
    std::cout << CountHandCards(context, a.region) << '\n';
    return cli::kSuccess;
  });
}

}  // namespace vantrel
