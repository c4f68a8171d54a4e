// A folder that a subcommand writes its pictures and files into, all or nothing: until Commit(),
// everything written is removed again when the object goes (and the folder itself, if this object
// made it), so a failure half-way leaves nothing behind. Files are written through temporary
// names and renamed into place.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "graphics/bitmap.h"

namespace vantrel::cli {

class OutputFolder {
 public:
  // Makes the folder if it does not exist; throws InputError("DIR: fault") when it cannot.
  explicit OutputFolder(std::filesystem::path path);
  ~OutputFolder();
  OutputFolder(const OutputFolder&) = delete;
  OutputFolder& operator=(const OutputFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Each throws InputError("FILE: fault").
  void WritePicture(const std::string& name, const Bitmap& picture);
  void WriteText(const std::string& name, const std::string& text);
  // Keeps what was written.
  void Commit() { committed_ = true; }

 private:
  std::filesystem::path Track(const std::string& name);

  std::filesystem::path path_;
  bool made_ = false;
  bool committed_ = false;
  std::vector<std::filesystem::path> written_;
};

}  // namespace vantrel::cli
