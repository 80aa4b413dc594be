#pragma once
// What the desktop host takes from the command line (whether it opens a window at all:
// Host/ProgramChoice.h). "--screen WIDTHxHEIGHT" picks another phone screen (points).

#include "Host/ProgramChoice.h"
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

}  // namespace host
