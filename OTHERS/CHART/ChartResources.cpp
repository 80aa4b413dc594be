#include "CHART/ChartResources.h"

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <system_error>

std::filesystem::path chartResourcesDirectory() {
  if (const char* env = std::getenv("VUVUZ_RESOURCES"); env && *env) return env;
  std::error_code error;
  const auto executable = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return "RESOURCES";
  return executable.parent_path() / "RESOURCES";
}

std::optional<std::string> chartReadTextFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream text;
  text << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(text).str();
}
