// Writes the seed corpora of the fuzz targets: `vantrel_fuzz_make_corpus DIR` makes DIR/<target>/
// with a handful of small inputs each, the ones committed under fuzz/corpus/. The pictures are
// our own: BMPs of every depth and header the reader takes, PNGs in the forms libpng's simplified
// writer makes, cuts of tables painted by the simulator, and runs of that deal's frames. The BMPs
// come from the tests' writer (tests/graphics/bmp_writer.h).
// The test command builds it in the native tree and checks that it writes those files byte for
// byte (tests/fuzz_regressions/). Run again after a change of an input format:
//   build/native/tests/fuzz_regressions/vantrel_corpus_maker fuzz/corpus
#include <png.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <limits>
#include <string>
#include <vector>

#include "fuzz/fuzz_input.h"
#include "fuzz/painted_deal.h"
#include "graphics/bmp_file.h"
#include "graphics/png_file.h"
#include "resources/table_pictures.h"
#include "simulator/table_painter.h"
#include "tests/graphics/bmp_writer.h"
#include "tracking/table_geometry.h"

namespace vantrel::fuzz {
namespace {

namespace fs = std::filesystem;
using testing::BmpRecipe;
using testing::Bytes;
using testing::Put16;
using testing::Put32;
using testing::WriteBmp;

// The stream is checked after the write, so a failed open or a failed write both throw with the
// path; main reports it and returns 1.
void Write(const fs::path& file, const Bytes& bytes) {
  fs::create_directories(file.parent_path());
  std::ofstream out(file, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  if (!out) throw std::runtime_error(file.string() + ": cannot write");
}

// ----- BMP: the forms DecodeBmp reads, packed by the tests' own writer.

// The values of a w x h picture, row by row from the top: palette indices, or colours at 24
// and 32 bits.
std::vector<std::uint32_t> Values(int w, int h, std::uint32_t (*pixel)(int x, int y)) {
  // Calls `pixel` once per pixel, so the result always has w * h entries, the count WriteBmp pairs
  // with the width and height.
  std::vector<std::uint32_t> values;
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) values.push_back(pixel(x, y));
  return values;
}

// Alternates 0 and 1: indices into the two-colour palette.
std::uint32_t Checker(int x, int y) {
  return static_cast<std::uint32_t>((x + y) % 2);
}
// Indices 0 to 5 into the six-colour palette; (4, 2) gives (4 + 4) % 6 = 2.
std::uint32_t Ramp6(int x, int y) {
  return static_cast<std::uint32_t>((x + 2 * y) % 6);
}
// Indices 0 to 2 into the three-entry palette of the core-header file.
std::uint32_t Ramp3(int x, int y) {
  return static_cast<std::uint32_t>((x + y) % 3);
}
// Colours themselves, for the 24- and 32-bit forms; (2, 1) gives (2 + 3) % 4 = 1, white.
std::uint32_t Colours(int x, int y) {
  const Colour c[] = {kBlack, kWhite, Rgb(200, 30, 40), Rgb(34, 112, 62)};
  return c[(x + 3 * y) % 4];
}

// Widths 9 and 5 at 1 and 4 bits end rows inside a byte, so the reader has to skip partial bytes
// and row padding.
void BmpCorpus(const fs::path& dir) {
  const std::vector<Colour> two = {kBlack, kWhite};
  const std::vector<Colour> six = {kBlack,           kWhite,        Rgb(200, 30, 40),
                                   Rgb(34, 112, 62), Rgb(0, 0, 90), Rgb(250, 250, 250)};
  Write(dir / "1bpp-9x3.bmp",
        WriteBmp(
            {.bpp = 1, .width = 9, .height = 3, .palette = two, .values = Values(9, 3, Checker)}));
  Write(
      dir / "4bpp-5x3-6colours.bmp",
      WriteBmp({.bpp = 4, .width = 5, .height = 3, .palette = six, .values = Values(5, 3, Ramp6)}));
  // A 12-byte header is the old core form, with 16-bit sizes and three-byte palette entries.
  Write(dir / "core-8bpp-3x3.bmp", WriteBmp({.header_size = 12,
                                             .bpp = 8,
                                             .width = 3,
                                             .height = 3,
                                             .palette = {kBlack, kWhite, Rgb(200, 30, 40)},
                                             .values = Values(3, 3, Ramp3)}));
  Write(
      dir / "32bpp-topdown-3x2.bmp",
      WriteBmp(
          {.bpp = 32, .width = 3, .height = 2, .top_down = true, .values = Values(3, 2, Colours)}));
  // Compression 3 is BI_BITFIELDS: the channel masks come from the header and are not fixed.
  Write(
      dir / "32bpp-bitfields-2x2.bmp",
      WriteBmp(
          {.bpp = 32, .width = 2, .height = 2, .compression = 3, .values = Values(2, 2, Colours)}));
  Write(dir / "v5-header-24bpp-2x2.bmp",
        WriteBmp({.header_size = 124, .width = 2, .height = 2, .values = Values(2, 2, Colours)}));

  Bitmap small(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) small.SetPixel(x, y, Colours(x, y));
  // Dropping the last 5 bytes leaves less pixel data than the header promises.
  const Bytes bmp24 = EncodeBmp24(small);
  Write(dir / "24bpp-3x2.bmp", bmp24);
  Write(dir / "24bpp-truncated.bmp", Bytes(bmp24.begin(), bmp24.end() - 5));
  // 16 indices for 4 x 4 pixels, each index below the 4 palette entries.
  PalettedImage paletted{4,
                         4,
                         {0, 1, 2, 3, 3, 2, 1, 0, 0, 0, 1, 1, 2, 2, 3, 3},
                         {kBlack, kWhite, Rgb(200, 30, 40), Rgb(34, 112, 62)}};
  Write(dir / "8bpp-4x4.bmp", EncodeBmp8(paletted));
  // A header that claims 100000 x 100000 pixels and holds none.
  Bytes enormous = WriteBmp({.width = 100000, .height = 0});
  enormous[22] = 0xA0;  // height 100000 = 0x186A0
  enormous[23] = 0x86;
  enormous[24] = 0x01;
  Write(dir / "enormous-header.bmp", enormous);
}

// ----- PNG: the forms of libpng's simplified writer.

Bytes PngOf(png_uint_32 width, png_uint_32 height, png_uint_32 format, const void* pixels,
            const void* colormap = nullptr, png_uint_32 colours = 0) {
  // The simplified API needs the image zeroed except for the version and the fields set here.
  png_image image;
  std::memset(&image, 0, sizeof image);
  image.version = PNG_IMAGE_VERSION;
  image.width = width;
  image.height = height;
  image.format = format;
  image.colormap_entries = colours;
  // The first call, with no buffer, only reports the size needed; the second writes into a buffer
  // of that size, and the resize keeps the size it actually wrote.
  png_alloc_size_t size = 0;
  if (!png_image_write_to_memory(&image, nullptr, &size, 0, pixels, 0, colormap)) {
    throw std::runtime_error(std::string("libpng: ") + image.message);
  }
  Bytes out(size);
  if (!png_image_write_to_memory(&image, out.data(), &size, 0, pixels, 0, colormap)) {
    throw std::runtime_error(std::string("libpng: ") + image.message);
  }
  out.resize(size);
  return out;
}

// The truncated file is half of a valid PNG, so it breaks off inside a chunk.
void PngCorpus(const fs::path& dir) {
  Bitmap small(3, 2);
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 3; ++x) small.SetPixel(x, y, Colours(x, y));
  const Bytes rgb = EncodePng(small);
  Write(dir / "rgb-3x2.png", rgb);
  Write(dir / "truncated.png", Bytes(rgb.begin(), rgb.begin() + static_cast<long>(rgb.size() / 2)));

  // One byte per pixel for 4 x 4 grey, then 4 bytes per pixel for the RGBA picture (24 for 3 x 2),
  // with alpha values 0 and 128 among them.
  const std::uint8_t gray[16] = {0, 255, 0, 255, 128, 64, 32, 16, 255, 0, 255, 0, 1, 2, 3, 4};
  Write(dir / "gray-4x4.png", PngOf(4, 4, PNG_FORMAT_GRAY, gray));
  const std::uint8_t rgba[] = {0,  0,   0,  255, 255, 255, 255, 255, 200, 30, 40, 0,
                               34, 112, 62, 128, 0,   0,   0,   0,   255, 0,  0,  255};
  Write(dir / "rgba-3x2.png", PngOf(3, 2, PNG_FORMAT_RGBA, rgba));
  // Three RGB colour-map entries; 8 indices for 4 x 2 pixels, each below 3.
  const std::uint8_t map[] = {0, 0, 0, 255, 255, 255, 200, 30, 40};
  const std::uint8_t indices[8] = {0, 1, 2, 1, 0, 2, 2, 1};
  Write(dir / "palette-4x2.png", PngOf(4, 2, PNG_FORMAT_RGB_COLORMAP, indices, map, 3));
  // Three 16-bit channels per pixel for 2 x 2: 12 values.
  const std::uint16_t linear[12] = {0, 0, 0, 65535, 65535, 65535, 40000, 2000, 3000, 1, 2, 3};
  Write(dir / "linear16-2x2.png", PngOf(2, 2, PNG_FORMAT_LINEAR_RGB, linear));
}

// ----- Row reader: cuts of painted tables, and regions beyond any picture.

struct Region {
  // Coordinates are kept as given, negative or inverted; RowInput encodes them without checking.
  int left, top, right, bottom;
  bool wide = false;  // 32-bit coordinates
};

// Layout: width and height as 16-bit numbers, one byte holding the region count minus one, then
// per region a flag byte (0x0F for 32-bit coordinates, 0x00 for 16-bit) and left, top, right,
// bottom, then one 3-3-2 byte per pixel.
Bytes RowInput(const Bitmap& picture, const std::vector<Region>& regions) {
  Bytes out;
  Put16(out, static_cast<std::uint32_t>(picture.Width()));
  Put16(out, static_cast<std::uint32_t>(picture.Height()));
  out.push_back(static_cast<std::uint8_t>(regions.size() - 1));
  for (const Region& r : regions) {
    out.push_back(r.wide ? 0x0F : 0x00);
    for (const int v : {r.left, r.top, r.right, r.bottom}) {
      if (r.wide) {
        Put32(out, static_cast<std::uint32_t>(v));
      } else {
        Put16(out, static_cast<std::uint32_t>(v));
      }
    }
  }
  const Bytes pixels = PictureBytes(picture);
  out.insert(out.end(), pixels.begin(), pixels.end());
  return out;
}

// The cut has the rectangle's size, and the window's pixels of `r` are copied to its origin.
Bitmap Cut(const Bitmap& window, const Rect& r) {
  Bitmap cut(r.Width(), r.Height());
  CopyRect(cut, {0, 0}, window, r);
  return cut;
}

// Throws when no frame matches, so a deal that lacks the wanted kind of frame ends the run with an
// error and writes no partial corpus for that target.
template <typename Pred>
std::size_t FirstFrame(const std::vector<sim::Frame>& frames, Pred pred) {
  for (std::size_t i = 0; i < frames.size(); ++i) {
    if (pred(frames[i])) return i;
  }
  throw std::runtime_error("the painted deal has no frame of the kind wanted");
}

bool Is(const sim::Frame& f, sim::EventKind kind) {
  return f.event.kind == kind;
}

void RowCorpus(const fs::path& dir, const std::vector<sim::Frame>& frames,
               const sim::TablePainter& painter) {
  // Three pictures are used: the first select frame, the first reveal frame and the first frame
  // whose left seat shows cards.
  const auto select =
      FirstFrame(frames, [](const auto& f) { return Is(f, sim::EventKind::kSelect); });
  const auto reveal =
      FirstFrame(frames, [](const auto& f) { return Is(f, sim::EventKind::kReveal); });
  const auto left_pile = FirstFrame(frames, [](const sim::Frame& f) {
    return f.table.areas[sim::kLeftSeat].shown == sim::Shown::kCards;
  });
  const Bitmap selecting = painter.PaintWindow(frames[select].table);
  const Bitmap hand = Cut(selecting, layout::OwnHandRect);
  const int w = hand.Width(), h = hand.Height();
  // The three regions are the whole hand, its left half, and one that reaches past the left, top
  // and right edges.
  Write(dir / "own-hand-raised.bin",
        RowInput(hand, {{0, 0, w, h}, {0, 0, w / 2, h}, {-30, -10, w + 40, h / 2}}));
  Write(dir / "left-stack.bin",
        RowInput(Cut(selecting, layout::LeftHandRect),
                 {{0, 0, layout::LeftHandRect.Width(), layout::LeftHandRect.Height()}}));
  Write(dir / "bottom-card.bin",
        RowInput(Cut(painter.PaintWindow(frames[reveal].table), layout::BottomRect2),
                 {{0, 0, layout::BottomRect2.Width(), layout::BottomRect2.Height()}}));
  // {5, 5, 5, 5} has zero width and height.
  Write(dir / "left-pile.bin",
        RowInput(
            Cut(painter.PaintWindow(frames[left_pile].table), layout::LeftPlayRect),
            {{0, 0, layout::LeftPlayRect.Width(), layout::LeftPlayRect.Height()}, {5, 5, 5, 5}}));
  Write(dir / "empty-picture.bin", RowInput(Bitmap(), {{-5, -5, 10, 10}}));
  // These are 32-bit so the limits survive the encoding; the third region has right below left and
  // bottom below top.
  constexpr int kMin = std::numeric_limits<int>::min(), kMax = std::numeric_limits<int>::max();
  Write(dir / "extreme-regions.bin", RowInput(Bitmap(8, 8), {{kMin, 0, kMax, 4, true},
                                                             {kMax - 3, kMin, kMax, kMin + 5, true},
                                                             {kMax, kMax, kMin, kMin, true}}));
}

// ----- Tracker steps: runs of the painted deal's frames, cut, edited and mixed with raw ones.

struct Steps {
  Bytes bytes;
  // Painted: 0x00, the frame index in one byte, then 0.
  Steps& Painted(std::size_t k) {
    bytes.insert(bytes.end(), {0x00, static_cast<std::uint8_t>(k), 0});
    return *this;
  }
  // 0xC0, then 0 and 0.
  Steps& Composed() {
    bytes.push_back(0xC0);
    bytes.push_back(0);
    bytes.push_back(0);
    return *this;
  }
  // 0xC0, frame index, 1, then x and y in 16 bits each, and w, h and the colour in one byte each,
  // so w and h above 255 do not fit.
  Steps& Edited(std::size_t k, int x, int y, int w, int h, std::uint8_t colour) {
    bytes.insert(bytes.end(), {0xC0, static_cast<std::uint8_t>(k), 1});
    Put16(bytes, static_cast<std::uint32_t>(x));
    Put16(bytes, static_cast<std::uint32_t>(y));
    bytes.insert(bytes.end(), {static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(h), colour});
    return *this;
  }
  // 0x01, frame index, then left, top, width and height in 16 bits each.
  Steps& Cut(std::size_t k, int left, int top, int w, int h) {
    bytes.insert(bytes.end(), {0x01, static_cast<std::uint8_t>(k)});
    for (const int v : {left, top, w, h}) Put16(bytes, static_cast<std::uint32_t>(v));
    return *this;
  }
  // 0x02, then width and height in one byte each, then w * h pixel bytes stepping by 37 mod 256:
  // first = 1 gives 1, 38, 75 and so on.
  Steps& Raw(int w, int h, std::uint8_t first) {
    bytes.insert(bytes.end(), {0x02, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(h)});
    for (int i = 0; i < w * h; ++i) bytes.push_back(static_cast<std::uint8_t>(first + i * 37));
    return *this;
  }
  Steps& Again() {
    bytes.push_back(0x03);
    return *this;
  }
  Steps& Reattach() {
    bytes.push_back(0x07);
    return *this;
  }
};

void TrackerCorpus(const fs::path& dir, const std::vector<sim::Frame>& frames) {
  // Frame indices are written as one byte each; at most 255 frames keeps every index from 0 to 254
  // exact.
  if (frames.size() > 255) throw std::runtime_error("the painted deal has too many frames");
  const std::size_t reveal =
      FirstFrame(frames, [](const auto& f) { return Is(f, sim::EventKind::kReveal); });
  const std::size_t last = frames.size() - 1;

  // Runs stay within the target's ten repaints.
  Steps start;
  start.Painted(0);
  // Frame 0 plus at most nine frames, from reveal - 1 to reveal + 7, gives ten repaints.
  for (std::size_t k = reveal - 1; k <= reveal + 7 && k <= last; ++k) start.Painted(k);
  Write(dir / "deal-start.bin", start.bytes);

  Steps end;
  end.Painted(reveal);
  // At most nine frames up to the last: with last = 40 and reveal = 5 they are 32 to 40, and with
  // reveal = 35 they are 36 to 40.
  for (std::size_t k = std::max(last - 8, reveal + 1); k <= last; ++k) end.Painted(k);
  Write(dir / "deal-end.bin", end.bytes);

  Steps reattach;
  // Five painted frames around a reattach, then a repeat.
  reattach.Painted(0).Painted(reveal).Painted(reveal + 1).Reattach();
  reattach.Painted(reveal + 2).Painted(reveal + 3).Again();
  Write(dir / "reattach-mid-deal.bin", reattach.bytes);

  // Probe points for the simulator's window width, so the edits land on the pixels the tracker
  // probes. 0x00 and 0xFF are exact black and white in 3-3-2.
  const ProbePoints probes = ComputeProbePoints(sim::kWindowWidth);
  Steps edited;
  edited.Painted(reveal - 1)
      .Edited(reveal, probes.DealProbe.x - 1, probes.DealProbe.y, 3, 3, 0x00)
      .Edited(reveal, probes.DealProbe.x, probes.DealProbe.y + 1, 1, 1, 0xFF)
      .Edited(reveal + 1, layout::LeftPlayRect.Left, layout::LeftPlayRect.Top, 200, 100, 0xFF)
      .Edited(reveal + 2, probes.RightPlayProbe.x, probes.RightPlayProbe.y, 1, 1, 0x00);
  Write(dir / "edited-probes.bin", edited.bytes);

  Steps cuts;
  // The first cut starts 3 pixels left of the window at full window size, so it runs past the left
  // edge.
  cuts.Cut(reveal, -3, 5, sim::kWindowWidth, sim::kWindowHeight)
      .Cut(reveal + 1, 0, 0, 600, 500)
      .Cut(reveal + 2, 2000, 0, 100, 100)
      .Composed();
  Write(dir / "cut-frames.bin", cuts.bytes);

  Steps raw;
  // A 0 x 0 raw picture sits between the others.
  raw.Raw(20, 10, 0).Again().Raw(0, 0, 0).Painted(reveal).Raw(40, 60, 1).Composed();
  Write(dir / "raw-frames.bin", raw.bytes);
}

// labels.txt as the tool writes it, in both fingerprint forms, and as a player may leave it:
// names in each form, a byte-order mark, CR line ends, notes and blank lines, a damaged line, and
// proposals.
void LabelCorpus(const std::filesystem::path& dir) {
  std::filesystem::create_directories(dir);
  // The bytes of the string, with no terminating zero.
  const auto text = [](const std::string& s) { return Bytes(s.begin(), s.end()); };
  // Its own literal: a hex escape takes every hex digit after it, so "\xBF1" would be one
  // escape, out of range, and not the mark followed by "1".
  const std::string byte_order_mark = "\xEF\xBB\xBF";
  Write(dir / "written.txt", text("1 10643fb3 ?? # frame-0002.png OwnHandRect card 1\n"
                                  "2 ed9ee5de/0a1b2c3d ?? # frame-0002.png OwnHandRect card 2\n"
                                  "3 ed9ee5de/7f00aa01 ?? # frame-0002.png OwnHandRect card 3\n"
                                  "4 d64e066d ?? # frame-0002.png BottomRect1 card 1\n"));
  // A byte-order mark, CRLF line ends, a blank line, a note line, a key in upper case, and a
  // non-ASCII name.
  Write(dir / "filled.txt",
        text(byte_order_mark + "1 10643fb3 06 # note\r\n2 ED9EE5DE/0a1b2c3d bj\r\n\r\n"
                               "# a note of the player's own\n3 ed9ee5de/7f00aa01 小王\n"
                               "4 d64e066d ?? # back\n5 00000001 10h\n"));
  // The second key ends at its '/', with nothing after it.
  Write(dir / "damaged.txt", text("1 10643fb3 AS\n2 ed9ee5de/ KS\n3 00000002 QS\n"));
  // Proposals as the tool writes them: a card with "?", a rank alone, a joker not told apart.
  Write(dir / "proposed.txt", text("1 10643fb3 AS? # frame-0002.png OwnHandRect card 1\n"
                                   "2 ed9ee5de/0a1b2c3d BJ? # frame-0002.png OwnHandRect card 2\n"
                                   "3 ed9ee5de/7f00aa01 王x? # BottomRect1 card 1\n"
                                   "4 d64e066d 10x? # note\n5 00000001 10H?\n6 00000002 ax?\n"
                                   "7 00000003 ?? # back\n"));
}

}  // namespace
}  // namespace vantrel::fuzz

int main(int argc, char** argv) {
  using namespace vantrel;
  // Exactly one argument, the output directory; anything else exits with 2.
  if (argc != 2) {
    std::cerr << "usage: vantrel_fuzz_make_corpus DIR\n";
    return 2;
  }
  try {
    const std::filesystem::path dir = argv[1];
    // The deal is painted once and shared by the row and tracker corpora.
    const std::vector<sim::Frame> frames = fuzz::PaintedDeal();
    const sim::TablePainter painter(LoadTablePictures());
    // Each target gets its own subdirectory under DIR.
    fuzz::BmpCorpus(dir / "bmp_reader");
    fuzz::PngCorpus(dir / "png_reader");
    fuzz::RowCorpus(dir / "row_reader", frames, painter);
    fuzz::TrackerCorpus(dir / "tracker_steps", frames);
    fuzz::LabelCorpus(dir / "label_file");
    std::cout << "the painted deal has " << frames.size() << " frames\n";
  } catch (const std::exception& e) {
    std::cerr << "vantrel_fuzz_make_corpus: " << e.what() << '\n';
    return 1;
  }
  return 0;
}
