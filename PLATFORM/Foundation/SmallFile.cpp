#include "Foundation/SmallFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

namespace foundation {

SmallFileRead readSmallRegularFile(const std::filesystem::path& file, std::size_t maxBytes) {
  SmallFileRead result;
  // Non-blocking, so that opening a pipe without a writer returns at once; checked on the open
  // descriptor, so that what is read is what was checked.
  const int fd = ::open(file.c_str(), O_RDONLY | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) {
    result.problem = SmallFileRead::Problem::Unreadable;
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0) result.problem = SmallFileRead::Problem::Unreadable;
  else if (!S_ISREG(info.st_mode)) result.problem = SmallFileRead::Problem::NotRegular;
  else if (static_cast<std::size_t>(info.st_size) > maxBytes) result.problem = SmallFileRead::Problem::TooLarge;
  if (result.problem != SmallFileRead::Problem::None) {
    ::close(fd);
    return result;
  }
  std::string text;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) {
      result.problem = SmallFileRead::Problem::Unreadable;
      break;
    }
    if (n == 0) break;
    // A file that grows while it is read is held to the same cap.
    if (text.size() + static_cast<std::size_t>(n) > maxBytes) {
      result.problem = SmallFileRead::Problem::TooLarge;
      break;
    }
    text.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  if (result.problem == SmallFileRead::Problem::None) result.text = std::move(text);
  return result;
}

}  // namespace foundation
