#include "Foundation/PrivateTemporaryFolder.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace foundation {

PrivateTemporaryFolder::PrivateTemporaryFolder(std::string_view prefix) {
  std::error_code error;
  const auto base = std::filesystem::temp_directory_path(error);
  if (error) return;
  const std::string pattern = (base / (std::string(prefix) + "XXXXXX")).string();
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkdtemp makes the folder 0700 under a name nobody held.
  if (::mkdtemp(name.data())) path_ = name.data();
}

PrivateTemporaryFolder::~PrivateTemporaryFolder() {
  if (path_.empty()) return;
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::optional<std::filesystem::path> PrivateTemporaryFolder::createFile(std::string_view name) const {
  if (path_.empty() || name.empty() || name.find('/') != std::string_view::npos) return std::nullopt;
  auto file = path_ / std::string(name);
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) return std::nullopt;
  ::close(fd);
  return file;
}

}  // namespace foundation
