#include "Host/ProgramChoice.h"

#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>

namespace host {
namespace {

auto env(std::map<std::string, std::string> values) {
  return [values](const std::string& name) -> std::optional<std::string> {
    auto it = values.find(name);
    return it == values.end() ? std::nullopt : std::optional<std::string>(it->second);
  };
}

TEST(ProgramChoice, AWindowOpensOnlyWithADisplayAndWithoutAHeadlessAsk) {
  EXPECT_TRUE(wantsDesktopWindow({}, env({{"DISPLAY", ":0"}})));
  EXPECT_TRUE(wantsDesktopWindow({}, env({{"WAYLAND_DISPLAY", "wayland-0"}})));
  EXPECT_FALSE(wantsDesktopWindow({}, env({})));
  EXPECT_FALSE(wantsDesktopWindow({}, env({{"DISPLAY", ""}})));
  EXPECT_FALSE(wantsDesktopWindow({"--headless"}, env({{"DISPLAY", ":0"}})));
  EXPECT_FALSE(wantsDesktopWindow({"--screenshots", "out"}, env({{"DISPLAY", ":0"}})));
}

// A build without the desktop libraries has no window program, and a copy may have lost its
// execute bit: the run stays headless rather than failing to start.
TEST(ProgramChoice, TheWindowProgramIsChosenOnlyWhenWantedAndExecutable) {
  testsupport::TemporaryFolder folder;
  const auto desktop = folder.path() / kDesktopProgram, headless = folder.path() / kHeadlessProgram;
  const auto display = env({{"DISPLAY", ":0"}});
  EXPECT_EQ(programForRun(folder.path(), {}, display), headless) << "no window program built";

  std::ofstream(desktop) << "#!/bin/sh\n";
  std::filesystem::permissions(desktop, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
  EXPECT_EQ(programForRun(folder.path(), {}, display), headless) << "not executable";

  std::filesystem::permissions(desktop, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
  EXPECT_EQ(programForRun(folder.path(), {}, display), desktop);
  EXPECT_EQ(programForRun(folder.path(), {"--headless"}, display), headless);
  EXPECT_EQ(programForRun(folder.path(), {}, env({})), headless);
}

}  // namespace
}  // namespace host
