#include "Foundation/DataRootLock.h"

#include "Foundation/NoFollowFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace foundation {

namespace {
struct HeldLock {
  std::filesystem::path file;
  int fd = -1;
};
HeldLock& held() {
  static HeldLock lock;
  return lock;
}
}  // namespace

std::optional<std::string> lockDataRoot(const std::filesystem::path& folder) {
  const auto file = folder / ".vuvuz-lock";
  // POSIX record locks belong to the process and go when it ends; the descriptor stays open while
  // the folder is ours, since closing any descriptor of the file would drop the lock.
  HeldLock& mine = held();
  if (mine.fd >= 0 && mine.file == file) return std::nullopt;
  const OpenedFile opened = openNoFollow(file, O_RDWR | O_CREAT);
  if (!opened.ok()) return opened.error;
  const int fd = opened.fd;
  struct flock lock {};
  lock.l_type = F_WRLCK;
  lock.l_whence = SEEK_SET;
  if (::fcntl(fd, F_SETLK, &lock) == 0) {
    // A process moved to another folder (tests do) lets the last one go.
    if (mine.fd >= 0) ::close(mine.fd);
    mine = {file, fd};
    return std::nullopt;
  }
  const int error = errno;
  std::string holder = "another vuvuz";
  struct flock asked {};
  asked.l_type = F_WRLCK;
  asked.l_whence = SEEK_SET;
  if (::fcntl(fd, F_GETLK, &asked) == 0 && asked.l_type != F_UNLCK)
    holder += " (process " + std::to_string(asked.l_pid) + ")";
  ::close(fd);
  if (error != EACCES && error != EAGAIN) return "cannot lock " + file.string() + ": " + std::strerror(error);
  return "it is in use by " + holder + "; end that one first or choose another with --data-root";
}

}  // namespace foundation
