// The output is written into ".NAME.partial-XXXXXX" beside NAME and moved into place at the end.
#include "tools/vantrel/output_folder.h"

#include <cstdio>
#include <random>
#include <system_error>
#include <vector>

#include "graphics/image_files.h"
#include "graphics/path_text.h"
#include "tools/vantrel/command_line.h"

namespace vantrel::cli {

namespace fs = std::filesystem;

namespace {

bool IsEmptyFolder(const fs::path& path) {
  std::error_code ec;
  return fs::is_directory(fs::symlink_status(path, ec)) && fs::is_empty(path, ec);
}

// Makes a new hidden folder "parent/.NAME.partial-XXXXXXXX"; a name already taken is never
// shared, since making a folder fails when it exists.
fs::path MakePartialFolder(const fs::path& parent, const fs::path& name) {
  std::random_device random;
  std::error_code ec;
  for (int attempt = 0; attempt < 100; ++attempt) {
    char suffix[24];
    std::snprintf(suffix, sizeof suffix, ".partial-%08x", random());
    const fs::path partial = parent / PathFromUtf8("." + Utf8Text(name) + suffix);
    if (fs::create_directory(partial, ec)) return partial;
    if (ec) break;
  }
  return {};
}

}  // namespace

OutputFolder::OutputFolder(fs::path path, Existing existing) : path_(std::move(path)) {
  if (path_.filename().empty()) path_ = path_.parent_path();  // "out/" names the folder "out"
  const fs::path parent = path_.has_parent_path() ? path_.parent_path() : fs::path(".");
  std::error_code ec;
  if (!fs::is_directory(parent, ec)) {
    throw InputError(Utf8Text(path_) + ": the folder it goes in does not exist");
  }
  const fs::file_status status = fs::symlink_status(path_, ec);
  if (fs::exists(status)) {
    if (!fs::is_directory(status)) throw InputError(Utf8Text(path_) + ": not a folder");
    if (existing == Existing::kMustBeEmpty && !IsEmptyFolder(path_)) {
      throw InputError(Utf8Text(path_) + ": already exists and is not an empty folder");
    }
  }
  partial_ = MakePartialFolder(parent, path_.filename());
  if (partial_.empty()) throw InputError(Utf8Text(path_) + ": cannot write there");
}

fs::path OutputFolder::Final(const std::string& name) const {
  return path_ / PathFromUtf8(name);
}

OutputFolder::~OutputFolder() {
  std::error_code ignored;
  if (!committed_) fs::remove_all(partial_, ignored);
}

void OutputFolder::WritePicture(const std::string& name, const Bitmap& picture) {
  try {
    SaveImageFile(partial_ / PathFromUtf8(name), picture);
  } catch (const ImageFileError& e) {
    const std::string prefix = Utf8Text(partial_ / PathFromUtf8(name)) + ": ";
    std::string fault = e.what();
    if (fault.rfind(prefix, 0) == 0) fault.erase(0, prefix.size());
    throw InputError(Utf8Text(Final(name)) + ": " + fault);
  }
}

std::ofstream OutputFolder::OpenFile(const std::string& name) const {
  return std::ofstream(partial_ / PathFromUtf8(name), std::ios::binary | std::ios::trunc);
}

void OutputFolder::Commit() {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(path_, ec);
  if (!fs::exists(status) || IsEmptyFolder(path_)) {
    if (fs::exists(status)) fs::remove(path_, ec);
    fs::rename(partial_, path_, ec);
    if (ec) throw InputError(Utf8Text(path_) + ": cannot put the output in place: " + ec.message());
  } else {
    // Every name is checked before the first file moves: a name taken by a folder would
    // otherwise leave part of the output in place.
    std::vector<std::string> names;
    std::error_code absent;  // a name not taken yet is the usual case, not an error
    for (const fs::directory_entry& entry : fs::directory_iterator(partial_, ec)) {
      names.push_back(Utf8Text(entry.path().filename()));
      if (fs::is_directory(fs::symlink_status(Final(names.back()), absent))) {
        throw InputError(Utf8Text(Final(names.back())) + ": a folder of that name is in the way");
      }
    }
    if (ec) throw InputError(Utf8Text(path_) + ": cannot put the output in place: " + ec.message());
    for (const std::string& name : names) {
      fs::rename(partial_ / PathFromUtf8(name), Final(name), ec);
      if (ec) throw InputError(Utf8Text(Final(name)) + ": cannot put it in place: " + ec.message());
    }
    fs::remove_all(partial_, ec);
  }
  committed_ = true;
}

}  // namespace vantrel::cli
