#include "Foundation/PrivateTemporaryFolder.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

namespace {

mode_t modeOf(const std::filesystem::path& path) {
  struct stat info {};
  ::lstat(path.c_str(), &info);
  return info.st_mode & 0777;
}

TEST(PrivateTemporaryFolder, EachRunGetsItsOwnPrivateFolderRemovedAfterwards) {
  std::filesystem::path kept;
  {
    foundation::PrivateTemporaryFolder one("vuvuz-test-private-"), two("vuvuz-test-private-");
    ASSERT_FALSE(one.path().empty());
    EXPECT_NE(one.path(), two.path()) << "two runs at once never share";
    EXPECT_EQ(one.path().parent_path(), std::filesystem::temp_directory_path());
    EXPECT_EQ(modeOf(one.path()), 0700u);

    const auto file = one.createFile("photo-1.png");
    ASSERT_TRUE(file);
    EXPECT_EQ(modeOf(*file), 0600u);
    EXPECT_FALSE(one.createFile("photo-1.png")) << "a name already there is not reused";

    // A planted link is never written through.
    const auto target = two.path() / "target";
    std::ofstream(target) << "keep";
    std::filesystem::create_symlink(target, one.path() / "photo-2.png");
    EXPECT_FALSE(one.createFile("photo-2.png"));
    EXPECT_EQ(std::filesystem::file_size(target), 4u);
    EXPECT_FALSE(one.createFile("../escape.png"));
    kept = one.path();
  }
  EXPECT_FALSE(std::filesystem::exists(kept));
}

}  // namespace
