#include "Foundation/Bundle.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

namespace foundation {

std::filesystem::path Bundle::resourcesDirectory() {
  if (const char* env = std::getenv("VUVUZ_RESOURCES"); env && *env) return env;
  // The program's own folder does not move while it runs; pictures ask for it on every lookup.
  static const std::filesystem::path beside = [] {
    std::error_code error;
    const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("RESOURCES") : executable.parent_path() / "RESOURCES";
  }();
  return beside;
}

std::optional<std::filesystem::path> Bundle::pathForResource(std::string_view name, std::string_view type) {
  std::filesystem::path file = resourcesDirectory() / (std::string(name) + (type.empty() ? "" : "." + std::string(type)));
  std::error_code error;
  if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
  return file;
}

std::optional<std::string> Bundle::readFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}

std::optional<std::string> Bundle::infoValue(std::string_view key) {
  if (key == "CFBundleIdentifier") return "com.vuvuz.app";
  if (key == "CFBundleShortVersionString") return "1.0.0";
  if (key == "CFBundleVersion") return "1";
  if (key == "CFBundleDisplayName") return "vuvuz";
  return std::nullopt;
}

std::vector<std::string> Bundle::primaryIconFiles() { return {"AppIcon60x60"}; }

}  // namespace foundation
