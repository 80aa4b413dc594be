#pragma once
// What the desktop host takes from the command line, and whether it should open a window at all:
// only with a display ("DISPLAY" or "WAYLAND_DISPLAY"), and not when the run asked for headless
// screenshots or said "--headless". "--screen WIDTHxHEIGHT" picks another phone screen (points).

#include "Foundation/Folders.h"
#include "UIKit/Application/Screen.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host {

struct DesktopOptions {
  ui::Screen::Metrics screen;
};

// Screen sizes below or above these are refused: a window that small shows nothing usable, and
// larger ones are no phone.
inline constexpr double kMinScreenPoints = 200;
inline constexpr double kMaxScreenPoints = 2000;

// "414x896" as a portrait size in points; none for anything else (also out of range).
std::optional<ui::Size> parseScreenSize(std::string_view text);

// The options in `arguments`; an error text for a malformed one.
struct DesktopOptionsResult {
  std::optional<DesktopOptions> options;
  std::string error;
};
DesktopOptionsResult parseDesktopOptions(const std::vector<std::string>& arguments);

// Whether this run should open the window.
bool wantsDesktopWindow(const std::vector<std::string>& arguments, const foundation::EnvironmentLookup& environment);

}  // namespace host
