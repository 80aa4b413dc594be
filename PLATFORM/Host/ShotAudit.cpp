#include "Host/ShotAudit.h"

#include "UIKit/Application/Window.h"
#include "UIKit/Audit/ScreenAudit.h"

#include <cstdlib>
#include <fstream>

namespace host {

std::filesystem::path shotAuditFile() {
  const char* path = std::getenv("VUVUZ_SCREEN_AUDIT");
  return path ? std::filesystem::path(path) : std::filesystem::path();
}

bool auditShot(ui::Window& window, const std::string& shotName, const std::filesystem::path& findingsFile) {
  const auto findings = ui::auditScreenAsDrawn(window);
  std::ofstream out(findingsFile, std::ios::app);
  for (const auto& finding : findings) out << shotName << '\t' << ui::auditFindingLine(finding) << '\n';
  return bool(out.flush());
}

}  // namespace host
