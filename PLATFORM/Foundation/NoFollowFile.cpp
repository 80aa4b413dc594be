#include "Foundation/NoFollowFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace foundation {

OpenedFile openNoFollow(const std::filesystem::path& file, int flags, mode_t mode) {
  OpenedFile result;
  // Non-blocking, so that a pipe put in the file's place answers at once instead of waiting.
  const int fd = ::open(file.c_str(), flags | O_NOFOLLOW | O_NOCTTY | O_NONBLOCK | O_CLOEXEC, mode);
  if (fd < 0) {
    result.errorNumber = errno;
    result.error = result.errorNumber == ELOOP ? file.string() + " is a symbolic link"
                                               : "cannot open " + file.string() + ": " + std::strerror(errno);
    return result;
  }
  struct stat info {};
  if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    result.errorNumber = EINVAL;
    result.error = file.string() + " is not a regular file";
    ::close(fd);
    return result;
  }
  // Regular files ignore the flag; dropped anyway, so a caller's reads and writes are plain.
  ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  result.fd = fd;
  return result;
}

std::string checkFolderWritable(const std::filesystem::path& folder) {
  const auto probe = folder / ".vuvuz-write-check";
  // unlink removes a link itself, never what it names; O_EXCL then refuses anything put back.
  if (::unlink(probe.c_str()) != 0 && errno != ENOENT) return "cannot write in " + folder.string() + ": " + std::strerror(errno);
  const OpenedFile opened = openNoFollow(probe, O_WRONLY | O_CREAT | O_EXCL);
  if (!opened.ok()) return "cannot write in " + folder.string() + ": " + opened.error;
  const bool written = ::write(opened.fd, "1", 1) == 1;
  const int error = errno;
  ::close(opened.fd);
  ::unlink(probe.c_str());
  if (!written) return "cannot write in " + folder.string() + ": " + std::strerror(error);
  return "";
}

}  // namespace foundation
