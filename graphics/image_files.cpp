// Picture files on disk: reading with a size cap and format detection by signature, writing
// through a temporary file in the target's folder that is renamed into place. The platform's own
// file calls (graphics/new_file.h) give exclusive creation of the temporary file and honest
// write errors; names are opened as they are, wide on Windows.
#include "graphics/image_files.h"

#include <cstdio>
#include <fstream>
#include <random>
#include <string>
#include <system_error>

#include "graphics/new_file.h"
#include "graphics/path_text.h"
#include "graphics/png_file.h"

namespace vantrel {
namespace {

// Far above any picture the system makes, low enough that a stray huge file is not read whole.
constexpr std::uintmax_t kMaxFileBytes = std::uintmax_t{256} << 20;

std::string Lower(std::string s) {
  for (char& c : s) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return s;
}

std::vector<std::uint8_t> ReadWhole(const std::filesystem::path& path) {
  std::error_code ec;
  const auto status = std::filesystem::status(path, ec);
  if (!std::filesystem::exists(status)) throw ImageFileError("no such file");
  if (!std::filesystem::is_regular_file(status)) throw ImageFileError("not a file");
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) throw ImageFileError("cannot read: " + ec.message());
  if (size > kMaxFileBytes) {
    throw ImageFileError("file of " + std::to_string(size) + " bytes is larger than allowed");
  }
  std::ifstream in(path, std::ios::binary);  // by its wide name on Windows
  if (!in) throw ImageFileError("cannot open");
  std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  if (in.gcount() != static_cast<std::streamsize>(bytes.size())) {
    throw ImageFileError("cannot read the whole file");
  }
  return bytes;
}

Bitmap Decode(std::span<const std::uint8_t> bytes) {
  if (HasBmpSignature(bytes)) return DecodeBmp(bytes);
  if (HasPngSignature(bytes)) return DecodePng(bytes);
  throw ImageFileError("not a BMP or PNG picture");
}

std::filesystem::path TempPathBeside(const std::filesystem::path& path) {
  // Exclusive creation turns a clash of names into an error, never into a shared file.
  std::random_device random;
  char suffix[32];
  std::snprintf(suffix, sizeof suffix, ".tmp-%08x%08x", random(), random());
  std::filesystem::path temp = path;
  temp += suffix;
  return temp;
}

}  // namespace

Bitmap LoadImageFile(const std::filesystem::path& path) {
  try {
    return Decode(ReadWhole(path));
  } catch (const ImageFileError& e) {
    throw ImageFileError(Utf8Text(path) + ": " + e.what());
  }
}

void SaveImageFile(const std::filesystem::path& path, const Bitmap& image) {
  const std::string extension = Lower(Utf8Text(path.extension()));
  if (extension != ".png" && extension != ".bmp") {
    const std::string what = extension.empty()
                                 ? "the name has no picture type"
                                 : "unknown picture type \"" + Utf8Text(path.extension()) + "\"";
    throw ImageFileError(Utf8Text(path) + ": cannot write: " + what + " (use .png or .bmp)");
  }
  const std::filesystem::path temp = TempPathBeside(path);
  try {
    WriteNewFile(temp, extension == ".png" ? EncodePng(image) : EncodeBmp24(image));
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) throw std::runtime_error(ec.message());
  } catch (const std::exception& e) {
    std::error_code ignored;
    std::filesystem::remove(temp, ignored);
    throw ImageFileError(Utf8Text(path) + ": cannot write: " + e.what());
  }
}

}  // namespace vantrel
