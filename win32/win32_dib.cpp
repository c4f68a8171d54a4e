// DIB sections for captures, stamps and the overlay's paint.
#include "win32/win32_dib.h"

#include <algorithm>
#include <cstring>

namespace vantrel {

void DibSection::Free() {
  if (dc_ && previous_ != nullptr) SelectObject(dc_.Get(), previous_);
  previous_ = nullptr;
  bitmap_.Reset();
  dc_.Reset();
  bits_ = nullptr;
  width_ = height_ = 0;
}

void DibSection::Resize(int width, int height) {
  if (bits_ != nullptr && width == width_ && height == height_) return;
  Free();
  if (width <= 0 || height <= 0) return;
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(info.bmiHeader);
  info.bmiHeader.biWidth = width;
  info.bmiHeader.biHeight = -height;  // top-down: row 0 first in memory
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  info.bmiHeader.biCompression = BI_RGB;
  void* bits = nullptr;
  UniqueBitmap bitmap(CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0));
  UniqueMemoryDc dc(CreateCompatibleDC(nullptr));
  if (!bitmap || !dc || bits == nullptr) return;
  previous_ = SelectObject(dc.Get(), bitmap.Get());
  dc_ = std::move(dc);
  bitmap_ = std::move(bitmap);
  bits_ = static_cast<std::uint32_t*>(bits);
  width_ = width;
  height_ = height;
}

void DibSection::Assign(const Bitmap& picture) {
  Resize(picture.Width(), picture.Height());
  if (bits_ == nullptr) return;
  GdiFlush();  // GDI may still be writing into the section
  for (int y = 0; y < height_; ++y) {
    const Colour* from = picture.Row(y);
    std::uint32_t* to = bits_ + static_cast<std::size_t>(y) * width_;
    for (int x = 0; x < width_; ++x) to[x] = from[x] & 0x00FFFFFF;
  }
}

void DibSection::CopyTo(Bitmap& out) const {
  out.Resize(width_, height_);
  if (bits_ == nullptr) return;
  GdiFlush();
  for (int y = 0; y < height_; ++y) {
    const std::uint32_t* from = bits_ + static_cast<std::size_t>(y) * width_;
    Colour* to = out.Row(y);
    // BitBlt into a 32-bit section leaves the top byte unspecified; a pixel is its colour only.
    for (int x = 0; x < width_; ++x) to[x] = from[x] & 0x00FFFFFF;
  }
}

}  // namespace vantrel
