#include "Foundation/Folders.h"

#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sys/stat.h>

namespace foundation {
namespace {

EnvironmentLookup fakeEnvironment(std::map<std::string, std::string> values) {
  return [values = std::move(values)](const std::string& name) -> std::optional<std::string> {
    const auto it = values.find(name);
    if (it == values.end()) return std::nullopt;
    return it->second;
  };
}

TEST(Folders, ChoosesTheDataRootByPrecedence) {
  const std::filesystem::path cwd = std::filesystem::current_path();
  const struct {
    const char* name;
    std::optional<std::filesystem::path> explicitRoot;
    std::map<std::string, std::string> environment;
    std::filesystem::path expected;
  } cases[] = {
      {"explicit wins", "/srv/data", {{"VUVUZ_DATA_ROOT", "/env"}, {"XDG_DATA_HOME", "/xdg"}}, "/srv/data"},
      {"explicit relative made absolute", "rel/data", {}, cwd / "rel/data"},
      {"environment next", std::nullopt, {{"VUVUZ_DATA_ROOT", "/env"}, {"XDG_DATA_HOME", "/xdg"}}, "/env"},
      {"empty environment value ignored", std::nullopt, {{"VUVUZ_DATA_ROOT", ""}, {"XDG_DATA_HOME", "/xdg"}},
       "/xdg/vuvuz"},
      {"xdg data home", std::nullopt, {{"XDG_DATA_HOME", "/xdg"}, {"HOME", "/home/u"}}, "/xdg/vuvuz"},
      {"relative xdg ignored", std::nullopt, {{"XDG_DATA_HOME", "xdg"}, {"HOME", "/home/u"}},
       "/home/u/.local/share/vuvuz"},
      {"home fallback", std::nullopt, {{"HOME", "/home/u/"}}, "/home/u/.local/share/vuvuz"},
      {"dots normalised", "/srv/a/../data", {}, "/srv/data"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Folders::chooseDataRoot(c.explicitRoot, fakeEnvironment(c.environment)), c.expected);
  }
}

TEST(Folders, JoinRefusesNamesThatLeaveTheFolder) {
  const std::filesystem::path folder = "/data/Caches";
  for (std::string_view bad : {std::string_view(""), std::string_view("."), std::string_view(".."),
                               std::string_view("../x"), std::string_view("/etc/passwd"), std::string_view("a/b"),
                               std::string_view("a/"), std::string_view("a\0b", 3)}) {
    SCOPED_TRACE(std::string(bad));
    const PathResult joined = Folders::join(folder, bad);
    EXPECT_FALSE(joined.ok());
    EXPECT_FALSE(joined.error.empty());
    EXPECT_TRUE(joined.path.empty());
  }
  for (std::string_view good : {"Chat", "a..b", "...", ".hidden", "voice 1.wav", "naïve"}) {
    SCOPED_TRACE(std::string(good));
    const PathResult joined = Folders::join(folder, good);
    ASSERT_TRUE(joined.ok()) << joined.error;
    EXPECT_EQ(joined.path, folder / std::string(good));
    EXPECT_EQ(joined.path.parent_path(), folder);
  }
}

TEST(Folders, CreatesDocumentsAndCachesPrivatelyOnDemand) {
  testsupport::TemporaryDataRoot root;
  const mode_t previousMask = ::umask(0);  // the mode must not depend on the caller's umask
  const PathResult documents = Folders::documentsDirectory();
  const PathResult caches = Folders::cachesDirectory();
  ::umask(previousMask);
  ASSERT_TRUE(documents.ok()) << documents.error;
  ASSERT_TRUE(caches.ok()) << caches.error;
  EXPECT_EQ(documents.path, root.path() / "Documents");
  EXPECT_EQ(caches.path, root.path() / "Caches");
  for (const auto& folder : {documents.path, caches.path}) {
    struct stat info {};
    ASSERT_EQ(::stat(folder.c_str(), &info), 0);
    EXPECT_TRUE(S_ISDIR(info.st_mode));
    EXPECT_EQ(info.st_mode & 0777, 0700u);
  }
  // Asking again finds the same folders.
  EXPECT_EQ(Folders::cachesDirectory().path, caches.path);
}

TEST(Folders, ReportsAFileInTheWayOfAFolder) {
  testsupport::TemporaryFolder temporary;
  std::ofstream(temporary.path() / "blocker") << "x";
  const PathResult result = Folders::ensureDirectory(temporary.path() / "blocker" / "inner");
  EXPECT_FALSE(result.ok());
  EXPECT_NE(result.error.find("blocker"), std::string::npos);
}

}  // namespace
}  // namespace foundation
