#pragma once
// A folder of one's own under the system's temporary folder ($TMPDIR): a fresh name, mode 0700,
// removed with everything in it when the object goes. Files in it are made exclusively, so a
// name already taken (or a link planted there) is never written through.

#include <filesystem>
#include <optional>
#include <string_view>

namespace foundation {

class PrivateTemporaryFolder {
 public:
  // "<prefix>XXXXXX" under the temporary folder; path() is empty when it could not be made.
  explicit PrivateTemporaryFolder(std::string_view prefix);
  ~PrivateTemporaryFolder();
  PrivateTemporaryFolder(const PrivateTemporaryFolder&) = delete;
  PrivateTemporaryFolder& operator=(const PrivateTemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // Creates `name` in the folder, empty and 0600, failing when it exists (also as a link).
  std::optional<std::filesystem::path> createFile(std::string_view name) const;

 private:
  std::filesystem::path path_;
};

}  // namespace foundation
