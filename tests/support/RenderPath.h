#pragma once
// Where a test writes the pictures it renders: $VUVUZ_RENDER_DIR when set (to look at them),
// else the test's temporary folder.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

inline std::filesystem::path renderPath(const std::string& file) {
  const char* dir = std::getenv("VUVUZ_RENDER_DIR");
  const auto folder = std::filesystem::path(dir ? dir : ::testing::TempDir());
  std::filesystem::create_directories(folder);
  return folder / file;
}
