// Decoded once: the pictures are read-only for every test.
#include "tests/tracking/test_pictures.h"

namespace vantrel::testing {

const ProgramPictures& TestPictures() {
  static const ProgramPictures pictures = LoadProgramPictures();
  return pictures;
}

const TablePictures& TestTablePictures() {
  static const TablePictures pictures = LoadTablePictures();
  return pictures;
}

}  // namespace vantrel::testing
