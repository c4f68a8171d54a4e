// vantrel-picgen OUTDIR: draws every picture Vantrel and the simulated game carry and writes them
// under OUTDIR/program/ and OUTDIR/simulator/ (the layout of resources/). The same bytes on every
// run. Exit status 0 on success, 2 on a usage error, 1 when drawing or writing fails.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "graphics/bmp_file.h"
#include "tools/picgen/card_art.h"
#include "tools/picgen/card_strips.h"
#include "tools/picgen/overlay_art.h"
#include "tools/picgen/table_art.h"
#include "tools/picgen/tray_icon.h"

namespace fs = std::filesystem;
using namespace vantrel;
using namespace vantrel::picgen;

namespace {

// Writes through a temporary file and renames it into place, so no half-written file is left.
void WriteFile(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  // The parent directories are made first, since the temporary file cannot be opened in a
  // directory that does not yet exist; an OUTDIR several levels deep is made whole.
  fs::create_directories(path.parent_path());
  // The temporary lies beside the target, in the same directory, so the rename at the end moves it
  // within one file system.
  const fs::path temporary = path.string() + ".tmp";
  {
    // The inner block closes the stream, flushing it, before the rename below moves the file.
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // The stream's state records a failed open or write; the stream is closed before the partial
    // temporary is removed.
    if (!out) {
      out.close();
      fs::remove(temporary);
      throw std::runtime_error(path.string() + ": cannot write");
    }
  }
  // If a file of that name already exists, it is replaced.
  fs::rename(temporary, path);
}

void Generate(const fs::path& root) {
  // Every font file is opened here, so a missing one throws before any picture is written.
  const Fonts fonts;
  const fs::path program = root / "program";
  const fs::path simulator = root / "simulator";

  // The classic strip is kept because the templates are cut from it below.
  const Bitmap cards = DrawCardStrip(fonts, CardArt::kClassic);
  WriteFile(simulator / "cards.bmp", EncodeBmp24(cards));
  WriteFile(simulator / "cards-second.bmp", EncodeBmp24(DrawCardStrip(fonts, CardArt::kSecond)));
  WriteFile(simulator / "cards-third.bmp", EncodeBmp24(DrawCardStrip(fonts, CardArt::kThird)));
  // One corner file per art and variant, the as-drawn variant excepted, named like
  // "corners-<art>-<variant>.bmp".
  for (CardArt art : kCardArts)
    for (ArtVariant variant : kArtVariants)
      if (variant != ArtVariant::kAsDrawn)
        WriteFile(simulator / (std::string("corners-") + CardArtName(art) + "-" +
                               ArtVariantName(variant) + ".bmp"),
                  EncodeBmp24(DrawCornerIndices(fonts, art, variant)));
  WriteFile(program / "templet.bmp", EncodeBmp8(CutTemplateStrip(cards)));
  WriteFile(program / "pokebmp.bmp", EncodeBmp24(DrawFaceStrip(fonts)));
  WriteFile(program / "background.bmp", EncodeBmp24(DrawBackgroundTile()));
  WriteFile(program / "logo.bmp", EncodeBmp24(DrawLogo()));
  WriteFile(program / "label-unseen.bmp",
            EncodeBmp24(DrawLabel(fonts, U"\u672A\u51FA", kLabelGreen)));  // 未出
  WriteFile(program / "label-left.bmp",
            EncodeBmp24(DrawLabel(fonts, U"\u4E0A\u5BB6", kLabelWhite)));  // 上家
  WriteFile(program / "label-right.bmp",
            EncodeBmp24(DrawLabel(fonts, U"\u4E0B\u5BB6", kLabelWhite)));  // 下家
  WriteFile(program / "exit-button.bmp", EncodeBmp24(DrawExitButton(fonts)));
  // DrawTrayIcon returns finished .ico bytes, so no encoder is needed.
  WriteFile(program / "tray.ico", DrawTrayIcon());

  WriteFile(simulator / "felt.bmp", EncodeBmp24(DrawFelt()));
  // Each table text becomes an 8-bit grey-palette mask under the name TableTexts gives it.
  for (const TableText& text : TableTexts())
    WriteFile(simulator / text.file, EncodeBmp8(DrawTextMask(fonts, text)));
}

}  // namespace

int main(int argc, char** argv) {
  // With "--help" the usage goes to stdout and the exit status is 0; with the wrong number of
  // arguments it goes to stderr and the status is 2.
  if (argc != 2 || std::string(argv[1]) == "--help") {
    std::fprintf(argc == 2 ? stdout : stderr,
                 "usage: vantrel-picgen OUTDIR\n"
                 "Draws every picture under OUTDIR/program/ and OUTDIR/simulator/.\n");
    return argc == 2 ? 0 : 2;
  }
  try {
    // Any std::exception, from FreeType, a failed write or the filesystem calls, ends the run with
    // status 1.
    Generate(argv[1]);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "vantrel-picgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
