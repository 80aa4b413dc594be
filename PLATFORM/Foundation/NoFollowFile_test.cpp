#include "Foundation/NoFollowFile.h"

#include "Database/SqliteDatabase.h"
#include "Foundation/AtomicFile.h"
#include "Foundation/DataRootLock.h"
#include "Foundation/Folders.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>

namespace fs = std::filesystem;

namespace {

std::string contentsOf(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A data folder with a link planted at one of its files, pointing at a file of someone else's.
class PlantedLink : public ::testing::Test {
 protected:
  PlantedLink() {
    std::ofstream(victim_) << "not yours";
    fs::permissions(victim_, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                 fs::perms::others_read);
  }
  fs::path plant(const char* name) {
    const auto link = data_.path() / name;
    fs::create_symlink(victim_, link);
    return link;
  }
  void expectVictimUntouched(const char* name) {
    EXPECT_EQ(contentsOf(victim_), "not yours") << name;
    EXPECT_EQ(fs::status(victim_).permissions() & fs::perms::others_read, fs::perms::others_read) << name;
  }

  testsupport::TemporaryFolder data_, elsewhere_;
  const fs::path victim_ = elsewhere_.path() / "victim.txt";
};

TEST_F(PlantedLink, NoFileOfTheDataFolderIsOpenedThroughALink) {
  struct Case {
    const char* file;
    std::function<void(const fs::path& folder, const fs::path& link)> use;
  } cases[] = {
      {".vuvuz-write-check",
       [](const fs::path& folder, const fs::path& link) {
         EXPECT_EQ(foundation::checkFolderWritable(folder), "") << "the link is removed, not followed";
         EXPECT_FALSE(fs::is_symlink(link));
       }},
      {".vuvuz-lock",
       [](const fs::path& folder, const fs::path&) {
         const auto why = foundation::lockDataRoot(folder);
         ASSERT_TRUE(why);
         EXPECT_NE(why->find("symbolic link"), std::string::npos) << *why;
       }},
      {"defaults.json",
       [](const fs::path&, const fs::path& link) {
         const auto read = foundation::readWholeFile(link);
         EXPECT_EQ(read.outcome, foundation::FileContents::Outcome::Failed);
         EXPECT_EQ(read.data, "");
         EXPECT_NE(read.error.find("symbolic link"), std::string::npos) << read.error;
       }},
      {"chat.db",
       [](const fs::path&, const fs::path& link) {
         EXPECT_THROW(database::Database{link.string()}, database::DatabaseError);
       }},
  };
  for (const auto& c : cases) {
    const auto link = plant(c.file);
    c.use(data_.path(), link);
    expectVictimUntouched(c.file);
    fs::remove(link);
  }
}

TEST_F(PlantedLink, APipeInAFilesPlaceIsRefusedAtOnce) {
  const auto pipe = data_.path() / ".vuvuz-lock";
  ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
  const auto why = foundation::lockDataRoot(data_.path());
  ASSERT_TRUE(why);
  EXPECT_NE(why->find("not a regular file"), std::string::npos) << *why;
  EXPECT_EQ(foundation::readWholeFile(pipe).outcome, foundation::FileContents::Outcome::Failed);
}

TEST_F(PlantedLink, AFolderOfTheDataRootThatIsALinkIsNotUsed) {
  testsupport::TemporaryDataRoot root;
  fs::create_symlink(elsewhere_.path(), root.path() / "Caches");
  const auto caches = foundation::Folders::cachesDirectory();
  EXPECT_FALSE(caches);
  EXPECT_NE(caches.error.find("symbolic link"), std::string::npos) << caches.error;
  EXPECT_FALSE(foundation::Folders::ensureDirectory(root.path() / "Caches" / "images"));
  EXPECT_FALSE(fs::exists(elsewhere_.path() / "images"));
  // A root that is itself a link is the user's own choice.
  testsupport::TemporaryFolder chosen;
  fs::create_symlink(root.path(), chosen.path() / "linked-root");
  foundation::Folders::setDataRoot(chosen.path() / "linked-root");
  EXPECT_TRUE(foundation::Folders::documentsDirectory());
  foundation::Folders::setDataRoot(root.path());
}

TEST_F(PlantedLink, AFolderThatCannotBeWrittenIsToldWhy) {
  if (::geteuid() == 0) GTEST_SKIP() << "root writes in any folder";
  fs::permissions(data_.path(), fs::perms::owner_read | fs::perms::owner_exec);
  const auto why = foundation::checkFolderWritable(data_.path());
  fs::permissions(data_.path(), fs::perms::owner_all);
  EXPECT_NE(why.find("cannot write in"), std::string::npos) << why;
}

}  // namespace
