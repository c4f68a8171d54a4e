// The all-or-nothing output folder.
#include "tools/vantrel/output_folder.h"

#include <fstream>

#include "graphics/image_files.h"
#include "tools/vantrel/command_line.h"

namespace vantrel::cli {

namespace fs = std::filesystem;

OutputFolder::OutputFolder(fs::path path) : path_(std::move(path)) {
  std::error_code error;
  if (fs::is_directory(path_, error)) return;
  if (fs::exists(path_, error)) throw InputError(path_.string() + ": not a folder");
  made_ = fs::create_directories(path_, error);
  if (error) throw InputError(path_.string() + ": cannot make the folder: " + error.message());
}

OutputFolder::~OutputFolder() {
  if (committed_) return;
  std::error_code ignored;
  for (const fs::path& file : written_) fs::remove(file, ignored);
  if (made_) fs::remove_all(path_, ignored);
}

fs::path OutputFolder::Track(const std::string& name) {
  fs::path file = path_ / name;
  written_.push_back(file);
  return file;
}

void OutputFolder::WritePicture(const std::string& name, const Bitmap& picture) {
  const fs::path file = Track(name);
  try {
    SaveImageFile(file, picture);
  } catch (const ImageFileError& e) {
    throw InputError(e.what());
  }
}

void OutputFolder::WriteText(const std::string& name, const std::string& text) {
  const fs::path file = Track(name);
  const fs::path temporary = file.string() + ".tmp";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
      std::error_code ignored;
      fs::remove(temporary, ignored);
      throw InputError(file.string() + ": cannot write");
    }
  }
  std::error_code error;
  fs::rename(temporary, file, error);
  if (error) {
    fs::remove(temporary, error);
    throw InputError(file.string() + ": cannot write: " + error.message());
  }
}

}  // namespace vantrel::cli
