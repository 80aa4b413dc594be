#include "Foundation/Log.h"
#include "support/BuildPaths.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace {

TEST(Log, TheLevelSettingNamesSpdlogsLevelsInAnyCase) {
  struct Case {
    const char* text;
    std::optional<spdlog::level::level_enum> level;
  } cases[] = {
      {"trace", spdlog::level::trace}, {"debug", spdlog::level::debug},  {"DEBUG", spdlog::level::debug},
      {"info", spdlog::level::info},   {"warn", spdlog::level::warn},    {"Warning", spdlog::level::warn},
      {"error", spdlog::level::err},   {"critical", spdlog::level::critical}, {"off", spdlog::level::off},
      {"", std::nullopt},              {"verbose", std::nullopt},        {"2", std::nullopt},
      {" debug", std::nullopt},
  };
  for (const auto& c : cases) EXPECT_EQ(foundation::logLevelFromSetting(c.text), c.level) << '"' << c.text << '"';
}

}  // namespace

namespace {

// Redaction sits in the one logging entry; a direct spdlog call would skip it.
TEST(Log, NoApplicationCodeWritesToSpdlogDirectly) {
  namespace fs = std::filesystem;
  const fs::path root = testsupport::sourceDir();
  const std::regex direct(R"(spdlog::(trace|debug|info|warn|error|critical|log)\s*\(|default_logger(_raw)?\(\)\s*->\s*(trace|debug|info|warn|error|critical|log)\s*\()");
  std::vector<fs::path> sources;
  for (const auto& entry : fs::directory_iterator(root)) sources.push_back(entry.path());
  for (const char* folder : {"PLATFORM", "OTHERS", "CLASS", "tools/host", "tools/artwork"})
    for (const auto& entry : fs::recursive_directory_iterator(root / folder)) sources.push_back(entry.path());
  std::vector<std::string> offenders;
  for (const auto& path : sources) {
    if (!fs::is_regular_file(path) || (path.extension() != ".cpp" && path.extension() != ".h")) continue;
    if (path.filename().string().ends_with("_test.cpp") || path == root / "PLATFORM/Foundation/Log.cpp") continue;
    std::ifstream in(path);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number)
      if (std::regex_search(line, direct)) offenders.push_back(fs::relative(path, root).string() + ":" + std::to_string(number));
  }
  EXPECT_TRUE(offenders.empty()) << ::testing::PrintToString(offenders);
}

}  // namespace
