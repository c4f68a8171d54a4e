// A 32-bit top-down DIB section selected into a memory device context of its own: the bridge
// between our bitmaps (graphics/bitmap.h, whose 0x00RRGGBB pixels are exactly a 32-bit DIB's
// memory layout) and GDI. Rows are copied without conversion, only the unused top byte is
// cleared on the way in.
#pragma once

#include <windows.h>

#include <cstdint>

#include "graphics/bitmap.h"
#include "win32/win32_handles.h"

namespace vantrel {

class DibSection {
 public:
  DibSection() = default;
  DibSection(int width, int height) { Resize(width, height); }
  DibSection(const DibSection&) = delete;
  DibSection& operator=(const DibSection&) = delete;
  ~DibSection() { Free(); }

  // Makes the section width x height (nothing for a size of 0 or less); its pixels are
  // undefined afterwards. Keeps the section when the size is unchanged.
  void Resize(int width, int height);
  // Resizes to the picture and copies it in.
  void Assign(const Bitmap& picture);
  // Copies the whole section into `out`, resized to the section's size.
  void CopyTo(Bitmap& out) const;

  HDC Dc() const { return dc_.Get(); }
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return bits_ == nullptr; }

 private:
  void Free();

  UniqueMemoryDc dc_;
  UniqueBitmap bitmap_;
  HGDIOBJ previous_ = nullptr;
  std::uint32_t* bits_ = nullptr;
  int width_ = 0;
  int height_ = 0;
};

}  // namespace vantrel
