// DecodeBmp on arbitrary bytes: it either refuses the file with ImageFileError or gives a picture
// within the bitmap limits that the bytes can account for, which writes and reads back unchanged.
#include "fuzz/fuzz_targets.h"
#include "graphics/bmp_file.h"

namespace vantrel::fuzz {

void FuzzBmpReader(Input data) {
  Bitmap picture;
  try {
    picture = DecodeBmp(data);
  } catch (const ImageFileError&) {
    return;
  }
  FuzzCheck(!picture.Empty(), "a BMP was read as an empty picture");
  FuzzCheck(Bitmap::Fits(picture.Width(), picture.Height()),
            "a BMP larger than the bitmap limit was read");
  // One bit per pixel is the least any form stores, so a picture never outgrows its file.
  FuzzCheck(picture.Pixels().size() <= 8 * data.size(), "a BMP holds more pixels than its bytes");
  FuzzCheck(DecodeBmp(EncodeBmp24(picture)) == picture, "a BMP does not read back as written");
}

}  // namespace vantrel::fuzz
