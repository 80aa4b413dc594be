#pragma once
// Opening the data folder's own files: a symbolic link planted where one of them should be is
// never followed (so no write lands in, and no read comes from, a file elsewhere), and only a
// regular file is taken (a pipe or a device would block or feed endless bytes). Stateless; any
// thread.

#include <filesystem>
#include <string>

#include <sys/types.h>

namespace foundation {

// A descriptor the caller closes, or -1 with why not (words fit for a log line) and the errno.
struct OpenedFile {
  int fd = -1;
  int errorNumber = 0;
  std::string error;
  bool ok() const { return fd >= 0; }
};

// open(2) of `file` with `flags` (O_CREAT's `mode`), never through a link at its last part.
OpenedFile openNoFollow(const std::filesystem::path& file, int flags, mode_t mode = 0600);

// Whether this process can make files in `folder`: a probe file is made there afresh (an entry of
// that name, a link included, is removed first, never followed) and taken away. Why not, else "".
std::string checkFolderWritable(const std::filesystem::path& folder);

}  // namespace foundation
