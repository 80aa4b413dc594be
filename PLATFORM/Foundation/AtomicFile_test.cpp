#include "Foundation/AtomicFile.h"

#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace foundation {
namespace {

mode_t modeOf(const std::filesystem::path& path) {
  struct stat info {};
  EXPECT_EQ(::stat(path.c_str(), &info), 0) << path;
  return info.st_mode & 07777;
}

std::size_t entriesIn(const std::filesystem::path& folder) {
  return static_cast<std::size_t>(std::distance(std::filesystem::directory_iterator(folder), {}));
}

TEST(AtomicFile, ReplacesContentWithAPrivateFileAndLeavesNoTemporary) {
  testsupport::TemporaryFolder folder;
  const auto target = folder.path() / "store.json";
  // An older, world-readable file and a permissive umask: the new file is private all the same.
  std::ofstream(target) << "old content that is longer than the new";
  ::chmod(target.c_str(), 0644);
  const mode_t previousMask = ::umask(0);
  const FileStatus status = writeFileAtomically(target, std::string("new\0bytes", 9));
  ::umask(previousMask);
  ASSERT_TRUE(status.ok()) << status.error;

  const FileContents read = readWholeFile(target);
  EXPECT_EQ(read.outcome, FileContents::Outcome::Read);
  EXPECT_EQ(read.data, std::string("new\0bytes", 9));
  EXPECT_EQ(modeOf(target), 0600u);
  EXPECT_EQ(entriesIn(folder.path()), 1u);
}

TEST(AtomicFile, FailedWriteKeepsTheOldFileAndSaysWhy) {
  testsupport::TemporaryFolder folder;
  const FileStatus missingFolder = writeFileAtomically(folder.path() / "absent" / "store.json", "x");
  EXPECT_FALSE(missingFolder.ok());
  EXPECT_NE(missingFolder.error.find("store.json"), std::string::npos);

  // A folder where the file should be: the rename fails and the folder is untouched.
  const auto blocked = folder.path() / "blocked";
  std::filesystem::create_directory(blocked);
  std::ofstream(blocked / "inside") << "kept";
  EXPECT_FALSE(writeFileAtomically(blocked, "x").ok());
  EXPECT_EQ(readWholeFile(blocked / "inside").data, "kept");
  EXPECT_EQ(entriesIn(folder.path()), 1u);  // no temporary left behind
}

TEST(AtomicFile, ReadTellsMissingFromUnreadable) {
  testsupport::TemporaryFolder folder;
  EXPECT_EQ(readWholeFile(folder.path() / "absent").outcome, FileContents::Outcome::Missing);
  const FileContents unreadable = readWholeFile(folder.path());  // a folder cannot be read as a file
  EXPECT_EQ(unreadable.outcome, FileContents::Outcome::Failed);
  EXPECT_FALSE(unreadable.error.empty());
}

TEST(AtomicFile, RemovesOnlyTheTemporariesOfItsTarget) {
  testsupport::TemporaryFolder folder;
  const auto target = folder.path() / "store.json";
  for (const char* name : {"store.json", "store.json.tmp.Ab3dE9", "store.json.tmp.keep", "other.json.tmp.Ab3dE9",
                           "store.json.tmp.Ab3dE9x"})
    std::ofstream(folder.path() / name) << "x";
  removeStaleTemporaries(target);
  EXPECT_TRUE(std::filesystem::exists(target));
  EXPECT_FALSE(std::filesystem::exists(folder.path() / "store.json.tmp.Ab3dE9"));
  EXPECT_EQ(entriesIn(folder.path()), 4u);
}

}  // namespace
}  // namespace foundation
