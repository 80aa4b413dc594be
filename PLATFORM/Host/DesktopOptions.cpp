#include "Host/DesktopOptions.h"

#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <cstring>
#include <filesystem>
#include <system_error>

namespace host {

namespace {

std::optional<double> points(std::string_view text) {
  int value = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  if (value < kMinScreenPoints || value > kMaxScreenPoints) return std::nullopt;
  return value;
}

bool has(const std::vector<std::string>& arguments, std::string_view name) {
  for (const auto& a : arguments)
    if (a == name) return true;
  return false;
}

}  // namespace

std::optional<ui::Size> parseScreenSize(std::string_view text) {
  const auto x = text.find('x');
  if (x == std::string_view::npos) return std::nullopt;
  auto width = points(text.substr(0, x)), height = points(text.substr(x + 1));
  if (!width || !height) return std::nullopt;
  return ui::Size{*width, *height};
}

DesktopOptionsResult parseDesktopOptions(const std::vector<std::string>& arguments) {
  DesktopOptions options;
  for (size_t i = 0; i < arguments.size(); ++i) {
    if (arguments[i] != "--screen") continue;
    if (i + 1 >= arguments.size()) return {std::nullopt, "--screen needs a size such as 414x896"};
    auto size = parseScreenSize(arguments[i + 1]);
    if (!size) return {std::nullopt, "--screen takes WIDTHxHEIGHT in points, each from 200 to 2000, not \"" + arguments[i + 1] + "\""};
    options.screen.portraitSize = *size;
    // Phones shorter than the default have a status bar and no home indicator.
    if (size->height < ui::Screen::Metrics{}.portraitSize.height) options.screen.portraitSafeArea = {20, 0, 0, 0};
  }
  return {options, ""};
}

bool wantsDesktopWindow(const std::vector<std::string>& arguments, const foundation::EnvironmentLookup& environment) {
  if (has(arguments, "--headless") || has(arguments, "--screenshots")) return false;
  auto set = [&](const char* name) {
    auto value = environment(name);
    return value && !value->empty();
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

std::string handOverToDesktopIfWanted(const std::string& desktopProgram, char** argv) {
  std::vector<std::string> arguments;
  for (char** a = argv + 1; *a; ++a) arguments.emplace_back(*a);
  if (!wantsDesktopWindow(arguments, foundation::processEnvironment())) return "";
  std::error_code failed;
  const auto self = std::filesystem::read_symlink("/proc/self/exe", failed);
  if (failed) return "";
  const std::string program = (self.parent_path() / desktopProgram).string();
  if (::access(program.c_str(), X_OK) != 0) return "";
  ::execv(program.c_str(), argv);
  return "cannot start " + program + ": " + std::strerror(errno);
}

}  // namespace host
