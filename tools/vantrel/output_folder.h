// A folder that a subcommand writes its pictures and files into, all or nothing. Everything goes
// into a hidden folder beside the output first; Commit() moves it into place, and without a
// commit the hidden folder is removed again, so a failure half-way leaves nothing behind. Errors
// name the files as they will be called in the output, never by the hidden folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <string>

#include "graphics/bitmap.h"

namespace vantrel::cli {

class OutputFolder {
 public:
  enum class Existing {
    kReplaceFiles,  // an existing folder is kept; files of the same names are replaced
    kMustBeEmpty,   // the folder must not exist yet or be empty
  };

  // Throws InputError("DIR: fault") when the output cannot go there.
  OutputFolder(std::filesystem::path path, Existing existing);
  ~OutputFolder();
  OutputFolder(const OutputFolder&) = delete;
  OutputFolder& operator=(const OutputFolder&) = delete;

  const std::filesystem::path& Path() const { return path_; }
  // Where `name` will be once committed.
  std::filesystem::path Final(const std::string& name) const;

  // Throws InputError("FILE: fault").
  void WritePicture(const std::string& name, const Bitmap& picture);
  // A stream on the file `name`; the caller checks it and reports faults with Final(name).
  std::ofstream OpenFile(const std::string& name) const;
  // Moves everything written into the output folder; throws InputError when it cannot.
  void Commit();

 private:
  std::filesystem::path path_;
  std::filesystem::path partial_;
  bool committed_ = false;
};

}  // namespace vantrel::cli
