#pragma once
// Test support: a fresh, empty folder, removed with everything in it when the object dies.
// TemporaryDataRoot also makes it the process data root: the process-wide defaults store reopens
// there and the process-wide secure store uses a file there; the previous root comes back
// afterwards. Test thread.

#include <filesystem>

namespace testsupport {

class TemporaryFolder {
 public:
  TemporaryFolder();
  ~TemporaryFolder();
  TemporaryFolder(const TemporaryFolder&) = delete;
  TemporaryFolder& operator=(const TemporaryFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

class TemporaryDataRoot {
 public:
  TemporaryDataRoot();
  ~TemporaryDataRoot();
  TemporaryDataRoot(const TemporaryDataRoot&) = delete;
  TemporaryDataRoot& operator=(const TemporaryDataRoot&) = delete;

  const std::filesystem::path& path() const { return folder_.path(); }

 private:
  std::filesystem::path previous_;
  TemporaryFolder folder_;
};

}  // namespace testsupport
