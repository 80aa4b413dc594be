#include "CHAT/TOOL/OVApplicationFileTool.h"

#include "Foundation/Folders.h"
#include "Foundation/UserDefaults.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {
bool isInside(const fs::path& folder, const std::string& path) {
  const auto parent = fs::weakly_canonical(fs::path(path)).parent_path();
  return parent == fs::weakly_canonical(folder);
}
}  // namespace

TEST(OVApplicationFileTool, ChatFileNamesStayOneFileInsideTheFileFolder) {
  testsupport::TemporaryDataRoot root;
  const fs::path folder = fs::path(OVApplicationFileTool::cacheDirectory()) / "Chat/File";
  const auto safe = OVApplicationFileTool::filePathWithName("k1", "report", "pdf");
  ASSERT_TRUE(safe);
  EXPECT_EQ(fs::path(*safe), folder / "k1_report.pdf");
  EXPECT_TRUE(fs::is_directory(folder));

  const struct {
    const char* key;
    const char* name;
    const char* type;
  } hostile[] = {
      {"k1", "../x", "pdf"},     {"..", "..", ".."},          {"k/../../", "a\\b", "p/d/f"},
      {"k", "a\nb\x01", "txt"},  {"", "", ""},                {"k", "/etc/passwd", ""},
  };
  for (const auto& h : hostile) {
    const auto path = OVApplicationFileTool::filePathWithName(h.key, h.name, h.type);
    ASSERT_TRUE(path) << h.name;
    EXPECT_TRUE(isInside(folder, *path)) << *path;
  }
  EXPECT_EQ(fs::path(*OVApplicationFileTool::filePathWithName("k1", "../x", "pdf")).filename(), "k1_.._x.pdf");
  const std::string longName(400, 'a');
  EXPECT_LE(fs::path(*OVApplicationFileTool::filePathWithName("k", longName, "pdf")).filename().string().size(), 100u);
}

TEST(OVApplicationFileTool, CleanFileNameKeepsOneNameAndWholeCharacters) {
  EXPECT_EQ(OVApplicationFileTool::cleanFileName("report"), "report");
  EXPECT_EQ(OVApplicationFileTool::cleanFileName("a/b\\c"), "a_b_c");
  EXPECT_EQ(OVApplicationFileTool::cleanFileName(std::string("a\0b", 3)), "a_b");
  EXPECT_EQ(OVApplicationFileTool::cleanFileName(".."), "_..");
  EXPECT_EQ(OVApplicationFileTool::cleanFileName("."), "_.");
  std::string longText;
  for (int i = 0; i < 60; ++i) longText += "\xE6\x96\x87";  // three bytes each
  const auto cut = OVApplicationFileTool::cleanFileName(longText);
  EXPECT_LE(cut.size(), 100u);
  EXPECT_EQ(cut.size() % 3, 0u);  // never half a character
}

TEST(OVApplicationFileTool, LocalNameOfAnAddressIsItsHash) {
  const auto name = OVApplicationFileTool::localNameForAddress("https://cdn.example.com/files/../../a.amr", ".amr");
  EXPECT_EQ(name.size(), 64u + 4u);
  EXPECT_EQ(name.find('/'), std::string::npos);
  EXPECT_TRUE(name.ends_with(".amr"));
  EXPECT_NE(name, OVApplicationFileTool::localNameForAddress("https://cdn.example.com/files/a.amr", ".amr"));
  EXPECT_EQ(OVApplicationFileTool::localNameForAddress("", ""),
            "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
}

TEST(OVApplicationFileTool, SizeTextsSwitchToMegabytesAboveAThousandKilobytes) {
  EXPECT_EQ(OVApplicationFileTool::fileSizeWithInteger(1024000), "1000.0KB");
  EXPECT_EQ(OVApplicationFileTool::fileSizeWithInteger(1025024), "1.0MB");
  EXPECT_EQ(OVApplicationFileTool::fileSizeWithInteger(0), "0.0KB");
  testsupport::TemporaryDataRoot root;
  const std::string file = OVApplicationFileTool::cacheDirectory() + "/sized.bin";
  std::ofstream(file) << std::string(2048, 'x');
  EXPECT_DOUBLE_EQ(OVApplicationFileTool::fileSizeWithPath(file), 2.0);
  EXPECT_EQ(OVApplicationFileTool::filesize(file), "2.0KB");
  EXPECT_EQ(OVApplicationFileTool::filesize(file + ".missing"), "0.0KB");
}

TEST(OVApplicationFileTool, FileChecksCopyAndRemove) {
  testsupport::TemporaryDataRoot root;
  const auto folder = OVApplicationFileTool::createPathWithChildPath("Chat/Recoder");
  ASSERT_TRUE(folder);
  EXPECT_TRUE(fs::is_directory(*folder));
  const std::string from = *folder + "/a.wav";
  const std::string to = *folder + "/b.wav";
  EXPECT_FALSE(OVApplicationFileTool::fileExistsAtPath(from));
  EXPECT_FALSE(OVApplicationFileTool::copyFileAtPath(from, to));
  std::ofstream(from) << "RIFF";
  EXPECT_TRUE(OVApplicationFileTool::copyFileAtPath(from, to));
  EXPECT_TRUE(OVApplicationFileTool::fileExistsAtPath(to));
  EXPECT_TRUE(OVApplicationFileTool::removeFileAtPath(to));
  EXPECT_FALSE(OVApplicationFileTool::removeFileAtPath(to));
  EXPECT_FALSE(OVApplicationFileTool::fileExistsAtPath(""));
}

TEST(OVApplicationFileTool, ClearUserDefaultsRemovesTheChatKeysOnly) {
  testsupport::TemporaryDataRoot root;
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  for (const char* key : {"group7unread", "chatcurrent", "chatViewController", "unreadTotal", "language"}) {
    defaults.setString("v", key);
  }
  OVApplicationFileTool::clearUserDefaults();
  for (const char* key : {"group7unread", "chatcurrent", "chatViewController"}) EXPECT_FALSE(defaults.stringForKey(key)) << key;
  for (const char* key : {"unreadTotal", "language"}) EXPECT_TRUE(defaults.stringForKey(key)) << key;
}
