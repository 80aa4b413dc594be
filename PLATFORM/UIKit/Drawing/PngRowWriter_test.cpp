#include "UIKit/Drawing/PngRowWriter.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <vector>

namespace {

std::string writerTempPng(const char* name) {
  return (std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(getpid()) + ".png")).string();
}

// A file short of rows or fed past its height is not left behind as a picture.
TEST(PngRowWriter, AFileWithTheWrongNumberOfRowsFailsAndIsRemoved) {
  const std::vector<unsigned char> rows(4 * 4 * 3, 0xff);
  struct Case {
    const char* name;
    std::vector<int> bands;
  } cases[] = {{"short", {1, 1}}, {"long", {2, 2}}};
  for (const auto& c : cases) {
    const std::string path = writerTempPng(c.name);
    {
      ui::PngRowWriter png(path, 4, 3);
      ASSERT_TRUE(png.ok()) << c.name;
      for (int band : c.bands) png.writeRows(rows.data(), 16, band);
      EXPECT_FALSE(png.finish()) << c.name;
    }
    EXPECT_FALSE(std::filesystem::exists(path)) << c.name;
  }
}

TEST(PngRowWriter, AFolderThatIsMissingIsAFailureNotACrash) {
  const auto folder = std::filesystem::temp_directory_path() / ("vuvuz-png-missing-" + std::to_string(getpid()));
  ui::PngRowWriter png((folder / "a.png").string(), 2, 2);
  EXPECT_FALSE(png.ok());
  const std::vector<unsigned char> rows(2 * 4 * 2, 0);
  EXPECT_FALSE(png.writeRows(rows.data(), 8, 2));
  EXPECT_FALSE(png.finish());
}

}  // namespace
