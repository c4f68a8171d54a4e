// ReadCardRow and CountHandCards over a picture and up to three regions taken from the input:
// width and height (16 bits each), the number of regions, each region as a byte of flags (bit i:
// coordinate i is 32 bits, else 16) and Left, Top, Right, Bottom, then one byte per pixel (see
// fuzz_input.h). Regions may be empty, inverted, negative, partly or wholly outside the picture,
// or larger than it. Both measurements must stay inside the capture, never throw, and give results
// the row reader's rules allow; a region beyond the bitmap limit cannot be captured and reads as
// one in which nothing is black. The first region is read again at the end: no read may depend on
// what an earlier capture left in the scratch bitmap. Regions within the limit but over a million
// pixels, or empty but more than 65536 long, are left out: each costs a second under the
// sanitizers and takes no path that a smaller one does not.
#include "capture/still_image_context.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/fuzz_targets.h"
#include "recognition/card_row_reader.h"
#include "recognition/poke_table.h"
#include "resources/program_pictures.h"

namespace vantrel::fuzz {
namespace {

constexpr int kMaxPictureSide = 1024;
constexpr long long kMaxPicturePixels = 1 << 18;
constexpr int kMaxRegions = 3;
constexpr long long kMaxMeasuredPixels = 1 << 20;
constexpr long long kMaxMeasuredSide = 1 << 16;

const TemplateBank& Bank() {
  static const TemplateBank bank = BuildTemplateBank(LoadProgramPictures().imgTemplet);
  return bank;
}

Rect TakeRegion(FuzzInput& in) {
  const std::uint8_t wide = in.U8();
  int v[4];
  for (int i = 0; i < 4; ++i) v[i] = (wide >> i & 1) ? in.I32() : in.I16();
  return Rect{v[0], v[1], v[2], v[3]};
}

bool TooSlow(const Rect& r) {
  const long long w = r.Width(), h = r.Height();
  return Bitmap::Fits(r.Width(), r.Height()) &&
         (w * h > kMaxMeasuredPixels || w > kMaxMeasuredSide || h > kMaxMeasuredSide);
}

bool ValidCode(const std::string& code) {
  if (code == "-1") return true;
  if (code.size() != 2 || code[0] < '0' || code[0] > '9' || code[1] < '0' || code[1] > '9') {
    return false;
  }
  return (code[0] - '0') * 10 + (code[1] - '0') < kCardCount;
}

struct Reading {
  CodeList row;
  int count = 0;
  friend bool operator==(const Reading&, const Reading&) = default;
};

Reading Read(StillImageContext& context, const Bitmap& picture, const Rect& r) {
  Reading reading;
  // An exception out of either is a finding of its own: the fuzzer reports it as a crash.
  reading.row = ReadCardRow(context, Bank(), r);
  reading.count = CountHandCards(context, r);

  const long long w = r.Width(), h = r.Height();
  FuzzCheck(reading.row.Count() >= 1, "ReadCardRow returned an empty row");
  // The last card is read while its left edge lies 76 columns or more left of the right edge,
  // which is column W - 1 at most.
  const long long most = w - 77 >= 0 ? (w - 77) / 20 + 1 : 1;
  FuzzCheck(static_cast<long long>(reading.row.Count()) <= most,
            "ReadCardRow read more cards than the region is wide");
  for (const std::string& code : reading.row) {
    FuzzCheck(ValidCode(code), "ReadCardRow returned a code that is no card code");
  }
  // B - T lies between -H (no black pixel) and H - 1.
  FuzzCheck(reading.count >= (-h - 76) / 6 + 1 && reading.count <= (h - 1 - 76) / 6 + 1,
            "CountHandCards is out of the range the region's height allows");

  const bool overlaps = r.Right > 0 && r.Bottom > 0 && r.Left < picture.Width() &&
                        r.Top < picture.Height() && w > 0 && h > 0;
  if (!overlaps || !Bitmap::Fits(r.Width(), r.Height())) {
    // Nothing of the picture is captured, so nothing is black.
    FuzzCheck(reading.row == CodeList{"-1"}, "a region off the picture read as cards");
    FuzzCheck(reading.count == (-h - 76) / 6 + 1, "a region off the picture showed a stack");
  }
  return reading;
}

}  // namespace

void FuzzRowReader(Input data) {
  FuzzInput in(data);
  const int width = in.U16() % (kMaxPictureSide + 1);
  int height = in.U16() % (kMaxPictureSide + 1);
  while (static_cast<long long>(width) * height > kMaxPicturePixels) height /= 2;
  const int regions = 1 + in.U8() % kMaxRegions;
  Rect region[kMaxRegions];
  for (int i = 0; i < regions; ++i) {
    region[i] = TakeRegion(in);
    if (TooSlow(region[i])) return;
  }
  const Bitmap picture = TakePicture(in, width, height);

  StillImageContext context(picture);
  const Reading first = Read(context, picture, region[0]);
  for (int i = 1; i < regions; ++i) Read(context, picture, region[i]);
  FuzzCheck(Read(context, picture, region[0]) == first,
            "reading a region again gave another result");
}

}  // namespace vantrel::fuzz
