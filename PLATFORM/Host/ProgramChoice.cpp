#include "Host/ProgramChoice.h"

#include <unistd.h>

namespace host {

bool wantsDesktopWindow(const std::vector<std::string>& arguments,
                        const std::function<std::optional<std::string>(const std::string&)>& environment) {
  for (const auto& a : arguments)
    if (a == "--headless" || a == "--screenshots") return false;
  auto set = [&](const char* name) {
    auto value = environment(name);
    return value && !value->empty();
  };
  return set("DISPLAY") || set("WAYLAND_DISPLAY");
}

std::filesystem::path programForRun(const std::filesystem::path& folder, const std::vector<std::string>& arguments,
                                    const std::function<std::optional<std::string>(const std::string&)>& environment) {
  if (wantsDesktopWindow(arguments, environment)) {
    auto desktop = folder / kDesktopProgram;
    if (::access(desktop.c_str(), X_OK) == 0) return desktop;
  }
  return folder / kHeadlessProgram;
}

}  // namespace host
