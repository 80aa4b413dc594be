#pragma once
// Names of the application's life-cycle notifications, posted through the default notification
// centre on the main thread by whoever runs the application loop.

namespace ui {

inline constexpr const char* UIApplicationDidBecomeActiveNotification = "UIApplicationDidBecomeActiveNotification";

}  // namespace ui
