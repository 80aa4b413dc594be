#include "Foundation/AtomicFile.h"

#include "Foundation/NoFollowFile.h"

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace foundation {
namespace {

constexpr std::string_view kTemporaryMarker = ".tmp.";

std::string describe(const char* what, const std::filesystem::path& path, int error) {
  return std::string(what) + " " + path.string() + ": " + std::strerror(error);
}

bool writeAll(int fd, std::string_view data) {
  while (!data.empty()) {
    const ssize_t n = ::write(fd, data.data(), data.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    data.remove_prefix(static_cast<std::size_t>(n));
  }
  return true;
}

int syncFolder(const std::filesystem::path& folder) {
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return errno;
  const int result = ::fsync(fd) == 0 ? 0 : errno;
  ::close(fd);
  return result;
}

}  // namespace

FileStatus writeFileAtomically(const std::filesystem::path& target, std::string_view contents) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  // A unique name per write, so that two processes writing at once never share a temporary.
  std::string pattern = target.string() + std::string(kTemporaryMarker) + "XXXXXX";
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  // mkostemp creates the file with mode 0600, so no other user can ever open it.
  const int fd = ::mkostemp(name.data(), O_CLOEXEC);
  if (fd < 0) return {describe("cannot create a temporary file for", target, errno)};
  const std::filesystem::path temporary(name.data());

  auto fail = [&](const char* what) {
    const int error = errno;
    ::close(fd);
    ::unlink(temporary.c_str());
    return FileStatus{describe(what, target, error)};
  };
  if (!writeAll(fd, contents)) return fail("cannot write");
  if (::fsync(fd) != 0) return fail("cannot flush");
  if (::close(fd) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return {describe("cannot close", target, error)};
  }
  if (::rename(temporary.c_str(), target.c_str()) != 0) {
    const int error = errno;
    ::unlink(temporary.c_str());
    return {describe("cannot replace", target, error)};
  }
  // The rename itself is durable only once the folder's entry is on disk.
  if (const int error = syncFolder(folder); error != 0) return {describe("cannot flush the folder of", target, error)};
  return {};
}

FileContents readWholeFile(const std::filesystem::path& path) {
  FileContents result;
  const OpenedFile opened = openNoFollow(path, O_RDONLY);
  if (!opened.ok()) {
    if (opened.errorNumber == ENOENT || opened.errorNumber == ENOTDIR) return result;  // no such file: a fresh store
    result.outcome = FileContents::Outcome::Failed;
    result.error = opened.error;
    return result;
  }
  const int fd = opened.fd;
  char buffer[16384];
  for (;;) {
    const ssize_t n = ::read(fd, buffer, sizeof buffer);
    if (n == 0) break;
    if (n < 0) {
      if (errno == EINTR) continue;
      result.outcome = FileContents::Outcome::Failed;
      result.error = describe("cannot read", path, errno);
      result.data.clear();
      ::close(fd);
      return result;
    }
    result.data.append(buffer, static_cast<std::size_t>(n));
  }
  ::close(fd);
  result.outcome = FileContents::Outcome::Read;
  return result;
}

std::optional<std::filesystem::path> moveAside(const std::filesystem::path& file, std::string_view suffix) {
  std::filesystem::path aside = file;
  aside += ".";
  aside += std::string(suffix);
  std::error_code ec;
  std::filesystem::remove_all(aside, ec);
  std::filesystem::rename(file, aside, ec);
  if (ec) return std::nullopt;
  return aside;
}

void removeStaleTemporaries(const std::filesystem::path& target) {
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  const std::string prefix = target.filename().string() + std::string(kTemporaryMarker);
  std::error_code ec;
  for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (name.size() == prefix.size() + 6 && name.compare(0, prefix.size(), prefix) == 0) {
      std::error_code ignored;
      std::filesystem::remove(it->path(), ignored);
    }
  }
}

}  // namespace foundation
