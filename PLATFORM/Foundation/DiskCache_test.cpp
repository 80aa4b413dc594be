#include "Foundation/DiskCache.h"

#include "Foundation/AtomicFile.h"
#include "Foundation/Folders.h"
#include "Foundation/HashedFileName.h"

#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace foundation {
namespace {

std::filesystem::path cacheFolder(const std::string& name) { return Folders::cachesDirectory().path / name; }

std::vector<std::string> fileNamesIn(const std::filesystem::path& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder)) names.push_back(entry.path().filename());
  return names;
}

// Files written within one clock tick share a time; age an entry explicitly so the order is known.
void ageEntry(const std::string& cacheName, const std::string& key, std::chrono::seconds age) {
  const auto file = cacheFolder(cacheName) / hashedFileName(key);
  std::filesystem::last_write_time(file, std::filesystem::file_time_type::clock::now() - age);
}

TEST(DiskCache, KeepsValuesByKeyInFilesThatNoKeyCanName) {
  testsupport::TemporaryDataRoot root;
  DiskCache cache("RemitInfo", 102400);
  const std::vector<std::string> keys{"ORD-1", "../../etc/passwd", "a/b", "", std::string("nul\0key", 7)};
  for (const auto& key : keys) ASSERT_TRUE(cache.setData(key, "value of " + key)) << key;
  for (const auto& key : keys) EXPECT_EQ(cache.dataForKey(key), "value of " + key) << key;
  EXPECT_FALSE(cache.dataForKey("ORD-2"));

  const auto names = fileNamesIn(cacheFolder("RemitInfo"));
  EXPECT_EQ(names.size(), keys.size()) << "every entry lies directly in the cache's folder";
  for (const auto& name : names) EXPECT_EQ(name.find_first_not_of("0123456789abcdef"), std::string::npos) << name;

  ASSERT_TRUE(cache.setData("ORD-1", std::string("new\0bytes", 9)));
  EXPECT_EQ(cache.dataForKey("ORD-1"), std::string("new\0bytes", 9)) << "a write replaces the value";
  cache.removeKey("ORD-1");
  EXPECT_FALSE(cache.containsKey("ORD-1"));
  EXPECT_TRUE(cache.containsKey("a/b"));
  cache.removeAll();
  EXPECT_EQ(cache.totalBytes(), 0u);
  EXPECT_FALSE(cache.containsKey("a/b"));
}

TEST(DiskCache, AFileThatHoldsAnotherKeyOrIsDamagedReadsAsMissing) {
  testsupport::TemporaryDataRoot root;
  DiskCache cache("RemitInfo", 102400);
  ASSERT_TRUE(cache.setData("B", "b's value"));
  const auto folder = cacheFolder("RemitInfo");
  // What a hash collision would look like: A's file holds B's entry.
  std::filesystem::copy_file(folder / hashedFileName("B"), folder / hashedFileName("A"));
  EXPECT_FALSE(cache.dataForKey("A"));
  for (const std::string damaged : {"", "no newline", "99\nB", "x\nBvalue", "1"}) {
    ASSERT_TRUE(writeFileAtomically(folder / hashedFileName("B"), damaged).ok());
    EXPECT_FALSE(cache.dataForKey("B")) << damaged;
  }
}

TEST(DiskCache, TheOldestEntriesGiveWayToKeepWithinTheLimit) {
  testsupport::TemporaryDataRoot root;
  const std::string value(40, 'x');  // an entry is 43 bytes with its key "kN"
  DiskCache cache("Small", 100);
  ASSERT_TRUE(cache.setData("k1", value));
  ageEntry("Small", "k1", std::chrono::seconds(20));
  ASSERT_TRUE(cache.setData("k2", value));
  ageEntry("Small", "k2", std::chrono::seconds(10));
  ASSERT_TRUE(cache.setData("k3", value));
  EXPECT_FALSE(cache.containsKey("k1")) << "written longest ago";
  EXPECT_TRUE(cache.containsKey("k2"));
  EXPECT_TRUE(cache.containsKey("k3"));
  EXPECT_LE(cache.totalBytes(), 100u);

  EXPECT_FALSE(cache.setData("k2", std::string(200, 'y'))) << "larger than the whole cache";
  EXPECT_FALSE(cache.containsKey("k2")) << "no stale value is left behind a refused write";
  EXPECT_TRUE(cache.containsKey("k3"));
}

TEST(DiskCache, ANameThatIsNotOneFolderStoresNothing) {
  testsupport::TemporaryDataRoot root;
  for (const std::string name : {"", "..", "a/b"}) {
    DiskCache cache(name, 1024);
    EXPECT_FALSE(cache.setData("k", "v")) << name;
    EXPECT_FALSE(cache.dataForKey("k")) << name;
  }
}

}  // namespace
}  // namespace foundation
