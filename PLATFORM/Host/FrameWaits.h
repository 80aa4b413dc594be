#pragma once
// Waiting the way a device waits: its display lays the window out every frame, so a screen that a
// touch brought in builds its rows, and whatever they ask for, while time passes. Without a
// display nothing does that between two pictures; these waits do. Both end at once when the run
// loop is ending. Main thread only.

#include "UIKit/Application/Window.h"

namespace host {

// Runs the main loop for `seconds` of real time, laying `window` out after each frame.
void waitLayingOut(ui::Window& window, double seconds);

// Runs until the application is idle or `seconds` pass, with the window laid out before and after,
// and again while a layout started more work.
void waitUntilIdleLayingOut(ui::Window& window, double seconds);

}  // namespace host
