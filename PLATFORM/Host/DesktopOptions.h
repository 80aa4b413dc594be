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

// The headless program links none of the desktop libraries (GTK, WebKitGTK, libnotify): loading
// them is most of a cold start. A run that wants a window becomes the desktop program built beside
// it instead (same arguments, same process): this replaces the process with `desktopProgram` from
// this program's own folder when the run wants a window and that program exists. Returns only when
// it did not: none wanted or built (the run stays headless, the empty text), or the exec's error.
std::string handOverToDesktopIfWanted(const std::string& desktopProgram, char** argv);

}  // namespace host
