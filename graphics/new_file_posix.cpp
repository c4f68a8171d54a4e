// A new file through open(O_EXCL) and write().
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

#include "graphics/new_file.h"

namespace vantrel {
namespace {

std::string ErrnoText() {
  return std::error_code(errno, std::generic_category()).message();
}

}  // namespace

void WriteNewFile(const std::filesystem::path& path, std::span<const std::uint8_t> bytes) {
  // O_EXCL makes open fail when anything already exists at the path, so an existing file is never
  // written into.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) throw std::runtime_error(ErrnoText());
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A write cut short by a signal is tried again.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      // The reason is read before close, which may change errno.
      const std::string reason = n < 0 ? ErrnoText() : "nothing written";
      ::close(fd);
      throw std::runtime_error(reason);
    }
    done += static_cast<std::size_t>(n);
  }
  // Close can still report a write error, so its result is checked.
  if (::close(fd) != 0) throw std::runtime_error(ErrnoText());
}

}  // namespace vantrel
