// The output is written into ".NAME.partial-XXXXXXXX" beside NAME and moved into place at the
// end; when NAME's folder is missing too, the hidden folder stands for the outermost missing one
// and holds the rest of the path.
#include "tools/vantrel/output_folder.h"

#include <algorithm>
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

// The folder `path` lies in, "." for a bare name.
fs::path ParentOf(const fs::path& path) {
  return path.has_parent_path() ? path.parent_path() : fs::path(".");
}

}  // namespace

OutputFolder::OutputFolder(fs::path path, Existing existing) : path_(std::move(path)) {
  if (path_.filename().empty()) path_ = path_.parent_path();  // "out/" names the folder "out"
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(path_, ec);
  if (fs::exists(status)) {
    if (!fs::is_directory(status)) throw InputError(Utf8Text(path_) + ": not a folder");
    if (existing == Existing::kMustBeEmpty && !IsEmptyFolder(path_)) {
      throw InputError(Utf8Text(path_) + ": already exists and is not an empty folder");
    }
  }
  // Up from the output to the nearest folder there is; the folders between are made with it.
  top_ = path_;
  fs::path parent = ParentOf(path_);
  if (!fs::exists(status)) {
    while (fs::status(parent, ec).type() == fs::file_type::not_found) {
      const fs::path up = ParentOf(parent);
      if (up == parent) break;
      top_ = parent;
      parent = up;
    }
    for (fs::path missing = path_;; missing = missing.parent_path()) {
      // "a/../b" without an "a" names no folder that could be made.
      if (missing.filename() == "." || missing.filename() == "..") {
        throw InputError(Utf8Text(path_) + ": the folder it goes in does not exist");
      }
      if (missing == top_ || !missing.has_parent_path()) break;
    }
  }
  const fs::file_status parent_status = fs::status(parent, ec);
  if (fs::exists(parent_status) && !fs::is_directory(parent_status)) {
    throw InputError(Utf8Text(path_) + ": " + Utf8Text(parent) + " is not a folder");
  }
  partial_ = MakePartialFolder(parent, top_.filename());
  staging_ = top_ == path_ ? partial_ : partial_ / path_.lexically_relative(top_);
  std::error_code made;
  if (!partial_.empty() && staging_ != partial_) fs::create_directories(staging_, made);
  if (partial_.empty() || made) {
    if (!partial_.empty()) fs::remove_all(partial_, made);  // no destructor runs after a throw
    throw InputError(Utf8Text(path_) + ": cannot write there");
  }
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
    SaveImageFile(staging_ / PathFromUtf8(name), picture);
  } catch (const ImageFileError& e) {
    const std::string prefix = Utf8Text(staging_ / PathFromUtf8(name)) + ": ";
    std::string fault = e.what();
    if (fault.rfind(prefix, 0) == 0) fault.erase(0, prefix.size());
    throw InputError(Utf8Text(Final(name)) + ": " + fault);
  }
}

std::ofstream OutputFolder::OpenFile(const std::string& name) const {
  return std::ofstream(staging_ / PathFromUtf8(name), std::ios::binary | std::ios::trunc);
}

void OutputFolder::Commit(const OwnName& own_name) {
  std::error_code ec;
  const fs::file_status status = fs::symlink_status(path_, ec);
  if (top_ != path_ || !fs::exists(status) || IsEmptyFolder(path_)) {
    if (top_ == path_ && fs::exists(status)) fs::remove(path_, ec);
    fs::rename(partial_, top_, ec);
    if (ec) throw InputError(Utf8Text(path_) + ": cannot put the output in place: " + ec.message());
    committed_ = true;
    return;
  }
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
  committed_ = true;
  if (!own_name) return;
  // The new output is whole before anything of the old one goes.
  std::vector<fs::path> stale;
  for (const fs::directory_entry& entry : fs::directory_iterator(path_, ec)) {
    const std::string name = Utf8Text(entry.path().filename());
    if (fs::is_regular_file(fs::symlink_status(entry.path(), absent)) && own_name(name) &&
        std::find(names.begin(), names.end(), name) == names.end()) {
      stale.push_back(entry.path());
    }
  }
  if (ec) throw InputError(Utf8Text(path_) + ": cannot look for old files: " + ec.message());
  for (const fs::path& file : stale) {
    fs::remove(file, ec);
    if (ec) throw InputError(Utf8Text(file) + ": cannot remove the old file: " + ec.message());
  }
}

}  // namespace vantrel::cli
