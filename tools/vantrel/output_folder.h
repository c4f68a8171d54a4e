// A folder that a subcommand writes its pictures and files into, all or nothing. Everything goes
// into a hidden folder first; Commit() moves it into place, and without a commit the hidden
// folder is removed again, so a failure half-way leaves nothing behind. Folders missing on the
// output's path are made inside the hidden folder and come into place with the output, so a
// failure leaves none of them either. Errors name the files as they will be called in the
// output, never by the hidden folder.
#pragma once

#include <filesystem>
#include <fstream>
#include <functional>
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

  // Tells whether a file name is of the kind a subcommand writes, so that one left in the folder
  // by an earlier run and not written again is stale.
  using OwnName = std::function<bool(const std::string& name)>;
  // Moves everything written into the output folder, then removes the files there that
  // `own_name` calls its own and this output did not write (never a folder); throws InputError
  // when it cannot.
  void Commit(const OwnName& own_name = {});

 private:
  std::filesystem::path path_;
  // The outermost folder on the path that did not exist, or the output folder itself.
  std::filesystem::path top_;
  // The hidden folder beside top_, and the output folder's place inside it.
  std::filesystem::path partial_;
  std::filesystem::path staging_;
  bool committed_ = false;
};

}  // namespace vantrel::cli
