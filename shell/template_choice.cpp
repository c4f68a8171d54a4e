// The learned strip is read whole, with a size cap far above any strip file (1080 x 30 at 32 bits
// is about 130 KB), so that a stray large file under that name is refused, not read.
#include "shell/template_choice.h"

#include <cstdint>
#include <fstream>
#include <system_error>
#include <vector>

#include "recognition/template_strip.h"

namespace vantrel {
namespace {

constexpr std::uintmax_t kMaxStripFileBytes = 1u << 20;

// The file's bytes, or the reason they cannot be had; `absent` when there is no such name.
struct StripFile {
  std::vector<std::uint8_t> bytes;
  std::string fault;
  bool absent = false;
};

StripFile ReadStripFile(const std::filesystem::path& path) {
  StripFile file;
  std::error_code ec;
  const std::filesystem::file_status status = std::filesystem::status(path, ec);
  if (status.type() == std::filesystem::file_type::not_found) {
    file.absent = true;
    return file;
  }
  if (ec) {
    file.fault = "无法读取";
    return file;
  }
  if (!std::filesystem::is_regular_file(status)) {
    file.fault = "不是文件";
    return file;
  }
  const std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) {
    file.fault = "无法读取";
    return file;
  }
  if (size > kMaxStripFileBytes) {
    file.fault = "文件过大";
    return file;
  }
  std::ifstream in(path, std::ios::binary);
  file.bytes.resize(static_cast<std::size_t>(size));
  in.read(reinterpret_cast<char*>(file.bytes.data()), static_cast<std::streamsize>(size));
  if (!in || in.gcount() != static_cast<std::streamsize>(size)) {
    file.bytes.clear();
    file.fault = "无法读取";
  }
  return file;
}

}  // namespace

TemplateChoice ChooseTemplateStrip(const std::filesystem::path& folder, Bitmap built_in) {
  const std::string name = kLearnedStripFile;
  TemplateChoice choice;
  const StripFile file = ReadStripFile(folder / name);
  std::string fault = file.fault;
  if (!file.absent && fault.empty()) {
    LoadedStrip loaded = LoadTemplateStrip(file.bytes);
    if (loaded.fault.empty()) {
      choice.strip = std::move(loaded.strip);
      choice.hint_part = name;
      choice.learned = true;
      return choice;
    }
    fault = loaded.fault;
  }
  choice.strip = std::move(built_in);
  if (!file.absent) choice.hint_part = name + " 无法使用\uFF08" + fault + "\uFF09";
  return choice;
}

}  // namespace vantrel
