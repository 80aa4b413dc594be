#pragma once
// The screen audit at a script's shot: the window as drawn is audited and each finding is
// appended to a findings file as one line, the shot's name first. Scripts run it when
// VUVUZ_SCREEN_AUDIT names that file. Main thread only.

#include <filesystem>
#include <string>

namespace ui {
class Window;
}

namespace host {

// The findings file VUVUZ_SCREEN_AUDIT names, or an empty path when the audit is off.
std::filesystem::path shotAuditFile();
// False when the file cannot be written.
bool auditShot(ui::Window& window, const std::string& shotName, const std::filesystem::path& findingsFile);

}  // namespace host
