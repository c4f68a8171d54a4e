// PNG files through the Windows Imaging Component, behind graphics/png_file.h: the Windows build's
// form of what libpng does natively. Decoding goes to 24-bit BGR through WIC's format converter
// (transparent pixels laid on white, as natively); the size is checked against the bitmap limit
// before the pixels are asked for. Encoding writes 24-bit BGR into a stream in memory.
#include <windows.h>

#include <wincodec.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "graphics/png_file.h"
#include "win32/win32_com.h"

namespace vantrel {
namespace {

// Eight hex digits after "0x" need ten characters plus the terminator, so the sixteen-character
// buffer always holds the result.
std::string HresultText(HRESULT hr) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%08lX", static_cast<unsigned long>(hr));
  return text;
}

// Failures while reading become ImageFileError, so a caller can tell a damaged file apart from the
// std::runtime_error that encoding throws.
void CheckDecode(HRESULT hr, const char* step) {
  if (FAILED(hr))
    throw ImageFileError(std::string("damaged PNG: ") + step + " failed (" + HresultText(hr) + ")");
}

void CheckEncode(HRESULT hr, const char* step) {
  if (FAILED(hr)) {
    throw std::runtime_error(std::string("cannot encode PNG: ") + step + " failed (" +
                             HresultText(hr) + ")");
  }
}

// Takes the check to use, so a factory that cannot be made is reported as a decode or an encode
// failure, whichever step asked for it.
ComRef<IWICImagingFactory> MakeFactory(void (*check)(HRESULT, const char*)) {
  ComRef<IWICImagingFactory> factory;
  check(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER,
                         IID_IWICImagingFactory, reinterpret_cast<void**>(factory.Put())),
        "the imaging component");
  return factory;
}

}  // namespace

Bitmap DecodePng(std::span<const std::uint8_t> bytes) {
  if (!HasPngSignature(bytes)) throw ImageFileError("not a PNG file");
  // InitializeFromMemory takes its length as a DWORD, so larger inputs are refused here rather
  // than truncated by the cast below.
  if (bytes.size() > MAXDWORD) throw ImageFileError("file is larger than allowed");
  // Declared before every ComRef, so it is destroyed after all of them have released their
  // objects.
  ComApartment apartment;
  ComRef<IWICImagingFactory> factory = MakeFactory(CheckDecode);
  ComRef<IWICStream> stream;
  CheckDecode(factory->CreateStream(stream.Put()), "a stream");
  // WIC reads the bytes where they are and never writes to them.
  CheckDecode(stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()),
                                           static_cast<DWORD>(bytes.size())),
              "the stream");
  ComRef<IWICBitmapDecoder> decoder;
  CheckDecode(factory->CreateDecoder(GUID_ContainerFormatPng, nullptr, decoder.Put()),
              "the decoder");
  CheckDecode(decoder->Initialize(stream.Get(), WICDecodeMetadataCacheOnDemand), "the header");
  ComRef<IWICBitmapFrameDecode> frame;
  CheckDecode(decoder->GetFrame(0, frame.Put()), "the picture");
  UINT width = 0, height = 0;
  CheckDecode(frame->GetSize(&width, &height), "the size");
  // Checked before any pixel memory is reserved, so the buffer below is sized only for pictures
  // within the limit.
  CheckDecodedSize(width, height);
  // Alpha, where the file has it, is laid on white by hand: WIC's converter to BGR drops it.
  ComRef<IWICFormatConverter> converter;
  CheckDecode(factory->CreateFormatConverter(converter.Put()), "the converter");
  CheckDecode(
      converter->Initialize(frame.Get(), GUID_WICPixelFormat32bppBGRA, WICBitmapDitherTypeNone,
                            nullptr, 0.0, WICBitmapPaletteTypeCustom),
      "the conversion");
  // Four bytes per pixel with rows packed end to end; the buffer size is then computed in size_t.
  const UINT stride = width * 4;
  std::vector<BYTE> bgra(static_cast<std::size_t>(stride) * height);
  CheckDecode(converter->CopyPixels(nullptr, stride, static_cast<UINT>(bgra.size()), bgra.data()),
              "the pixels");
  Bitmap out(static_cast<int>(width), static_cast<int>(height));
  const BYTE* in = bgra.data();
  for (int y = 0; y < out.Height(); ++y) {
    Colour* row = out.Row(y);
    for (int x = 0; x < out.Width(); ++x, in += 4) {
      const unsigned a = in[3];
      const auto over_white = [a](unsigned c) {
        // Blends each channel over white with rounding: for a = 0 any c gives (65025 + 127) / 255
        // = 255; for a = 255 it gives c back; for a = 128 and c = 0 it gives 32512 / 255 = 127.
        return static_cast<std::uint8_t>((c * a + 255u * (255u - a) + 127u) / 255u);
      };
      // The converter's bytes are B, G, R, A, so the red channel is in[2] and blue is in[0].
      row[x] = Rgb(over_white(in[2]), over_white(in[1]), over_white(in[0]));
    }
  }
  return out;
}

std::vector<std::uint8_t> EncodePng(const Bitmap& image) {
  if (image.Empty()) throw std::invalid_argument("picture has no pixels");
  ComApartment apartment;
  ComRef<IWICImagingFactory> factory = MakeFactory(CheckEncode);
  ComRef<IStream> memory;
  // TRUE lets the stream free its memory when it is released, which is why the bytes are copied
  // out before returning.
  CheckEncode(CreateStreamOnHGlobal(nullptr, TRUE, memory.Put()), "a stream in memory");
  ComRef<IWICBitmapEncoder> encoder;
  CheckEncode(factory->CreateEncoder(GUID_ContainerFormatPng, nullptr, encoder.Put()),
              "the encoder");
  CheckEncode(encoder->Initialize(memory.Get(), WICBitmapEncoderNoCache), "the encoder");
  ComRef<IWICBitmapFrameEncode> frame;
  CheckEncode(encoder->CreateNewFrame(frame.Put(), nullptr), "a picture");
  CheckEncode(frame->Initialize(nullptr), "the picture");
  const UINT width = static_cast<UINT>(image.Width()), height = static_cast<UINT>(image.Height());
  CheckEncode(frame->SetSize(width, height), "the size");
  WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
  CheckEncode(frame->SetPixelFormat(&format), "the pixel form");
  // SetPixelFormat may replace the format with the nearest one the encoder supports; anything but
  // 24-bit BGR is refused because the buffer below is laid out only that way.
  if (format != GUID_WICPixelFormat24bppBGR) CheckEncode(E_FAIL, "24-bit colour");
  // Rows are padded to a multiple of four bytes: width 5 gives 15 + 3 = 18, masked to 16, leaving
  // one zero byte per row.
  const UINT stride = (width * 3 + 3) & ~3u;
  std::vector<BYTE> bgr(static_cast<std::size_t>(stride) * height);
  for (int y = 0; y < image.Height(); ++y) {
    BYTE* out = bgr.data() + static_cast<std::size_t>(y) * stride;
    const Colour* row = image.Row(y);
    for (int x = 0; x < image.Width(); ++x, out += 3) {
      out[0] = BlueOf(row[x]);
      out[1] = GreenOf(row[x]);
      out[2] = RedOf(row[x]);
    }
  }
  CheckEncode(frame->WritePixels(height, stride, static_cast<UINT>(bgr.size()), bgr.data()),
              "the pixels");
  // The frame must be committed before the encoder, or the encoder has no finished picture to
  // write.
  CheckEncode(frame->Commit(), "the picture");
  CheckEncode(encoder->Commit(), "the file");

  HGLOBAL global = nullptr;
  CheckEncode(GetHGlobalFromStream(memory.Get(), &global), "the stream's memory");
  STATSTG stat{};
  // The length comes from the stream rather than the memory block, which may be larger than the
  // bytes written.
  CheckEncode(memory->Stat(&stat, STATFLAG_NONAME), "the stream's size");
  const std::size_t size = static_cast<std::size_t>(stat.cbSize.QuadPart);
  const void* data = GlobalLock(global);
  // E_OUTOFMEMORY always fails the check, so this throws.
  if (data == nullptr) CheckEncode(E_OUTOFMEMORY, "the stream's memory");
  const auto* first = static_cast<const std::uint8_t*>(data);
  std::vector<std::uint8_t> out(first, first + size);
  GlobalUnlock(global);
  return out;
}

}  // namespace vantrel
