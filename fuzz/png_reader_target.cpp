// DecodePng on arbitrary bytes: it either refuses the file with ImageFileError or gives a picture
// within the bitmap limits, which writes and reads back unchanged. libpng itself is not
// instrumented; what is under test is how our reader drives it and checks what it says.
#include "fuzz/fuzz_targets.h"
#include "graphics/png_file.h"

namespace vantrel::fuzz {

void FuzzPngReader(Input data) {
  Bitmap picture;
  try {
    picture = DecodePng(data);
  } catch (const ImageFileError&) {
    return;
  }
  FuzzCheck(!picture.Empty(), "a PNG was read as an empty picture");
  FuzzCheck(Bitmap::Fits(picture.Width(), picture.Height()),
            "a PNG larger than the bitmap limit was read");
  FuzzCheck(DecodePng(EncodePng(picture)) == picture, "a PNG does not read back as written");
}

}  // namespace vantrel::fuzz
