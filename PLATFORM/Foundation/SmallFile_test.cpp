#include "Foundation/SmallFile.h"

#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

namespace {

using Problem = foundation::SmallFileRead::Problem;

TEST(SmallFile, ReadsRegularFilesUpToTheCapAndRefusesTheRest) {
  testsupport::TemporaryFolder folder;
  const auto at = [&](const char* name) { return folder.path() / name; };
  std::ofstream(at("ten")) << "0123456789";
  std::ofstream(at("eleven")) << "0123456789A";
  std::filesystem::create_symlink(at("ten"), at("link"));
  std::filesystem::create_directory(at("folder"));
  ASSERT_EQ(::mkfifo(at("pipe").c_str(), 0600), 0);
  const struct {
    std::filesystem::path file;
    Problem problem;
  } cases[] = {
      {at("ten"), Problem::None},           {at("link"), Problem::None},
      {at("eleven"), Problem::TooLarge},    {at("folder"), Problem::NotRegular},
      {at("pipe"), Problem::NotRegular},    {"/dev/zero", Problem::NotRegular},
      {at("missing"), Problem::Unreadable},
  };
  for (const auto& c : cases) {
    const auto read = foundation::readSmallRegularFile(c.file, 10);
    EXPECT_EQ(read.problem, c.problem) << c.file;
    EXPECT_EQ(read.text.has_value(), c.problem == Problem::None) << c.file;
    if (read.text) {
      EXPECT_EQ(*read.text, "0123456789");
    }
  }
}

}  // namespace
