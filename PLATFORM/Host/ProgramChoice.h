#pragma once
// Which program a run of the application becomes. The window's program links the desktop
// libraries (GTK, WebKitGTK, libnotify) and the headless one the app's own; loading either is most
// of a cold start, so what a user starts is a small launcher that links neither and replaces itself
// with the one the run needs (same arguments, same process).
// Uses nothing but the standard library: the launcher is built from this file alone.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace host {

// Whether this run should open the window: only with a display ("DISPLAY" or "WAYLAND_DISPLAY"),
// and not when it asked for headless screenshots or said "--headless".
bool wantsDesktopWindow(const std::vector<std::string>& arguments,
                        const std::function<std::optional<std::string>(const std::string&)>& environment);

inline constexpr const char* kDesktopProgram = "vuvuz-desktop";
inline constexpr const char* kHeadlessProgram = "vuvuz-headless";

// The program in `folder` this run becomes: the desktop one when the run wants a window and that
// program is built there, the headless one otherwise.
std::filesystem::path programForRun(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                                    const std::function<std::optional<std::string>(const std::string&)>& environment);

}  // namespace host
