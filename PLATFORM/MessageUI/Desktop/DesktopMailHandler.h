#pragma once
// The window's mail composer: hands a "mailto:" link to the desktop's default mail program through
// GIO, which opens its own compose window. Main thread only.

#include <string>

namespace ui {

// True when a mail program took the link; a failure is logged with GIO's reason.
bool openInDesktopMailHandler(const std::string& mailtoLink);

}  // namespace ui
