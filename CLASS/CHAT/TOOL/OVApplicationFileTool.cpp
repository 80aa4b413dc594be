#include "CHAT/TOOL/OVApplicationFileTool.h"

#include "Foundation/Folders.h"
#include "Foundation/HashedFileName.h"
#include "Foundation/Log.h"
#include "Foundation/UserDefaults.h"

#include <cstdio>
#include <filesystem>
#include <system_error>

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kMaxCleanNameBytes = 100;
constexpr const char* kFileFolder = "Chat/File";

std::string sizeText(double kilobytes) {
  char buffer[64];
  if (kilobytes > 1000) std::snprintf(buffer, sizeof buffer, "%.1fMB", kilobytes / 1024);
  else std::snprintf(buffer, sizeof buffer, "%.1fKB", kilobytes);
  return buffer;
}
}  // namespace

std::string OVApplicationFileTool::cacheDirectory() {
  const auto caches = foundation::Folders::cachesDirectory();
  return caches ? caches.path.string() : std::string();
}

std::optional<std::string> OVApplicationFileTool::createPathWithChildPath(std::string_view childPath) {
  const auto caches = foundation::Folders::cachesDirectory();
  const auto folder = caches ? foundation::Folders::ensureDirectory(caches.path / fs::path(childPath))
                             : caches;
  if (!folder) {
    foundation::log::warn("create folder failed");
    return std::nullopt;
  }
  return folder.path.string();
}

bool OVApplicationFileTool::fileExistsAtPath(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::symlink_status(path, error).type() != fs::file_type::not_found && !error;
}

bool OVApplicationFileTool::removeFileAtPath(const std::string& path) {
  std::error_code error;
  return fs::remove(path, error);
}

std::optional<std::string> OVApplicationFileTool::filePathWithName(std::string_view fileKey, std::string_view orgName,
                                                                   std::string_view type) {
  const auto folder = createPathWithChildPath(kFileFolder);
  if (!folder) return std::nullopt;
  const std::string name =
      cleanFileName(cleanFileName(fileKey) + "_" + cleanFileName(orgName) + "." + cleanFileName(type));
  const auto path = foundation::Folders::join(*folder, name);
  if (!path) return std::nullopt;
  return path.path.string();
}

std::optional<std::string> OVApplicationFileTool::fileMainPath() { return createPathWithChildPath(kFileFolder); }

double OVApplicationFileTool::fileSizeWithPath(const std::string& path) {
  std::error_code error;
  const auto bytes = fs::file_size(path, error);
  return error ? 0 : static_cast<double>(bytes) / 1024;
}

std::string OVApplicationFileTool::filesize(const std::string& path) { return sizeText(fileSizeWithPath(path)); }

std::string OVApplicationFileTool::fileSizeWithInteger(std::uint64_t bytes) {
  return sizeText(static_cast<double>(bytes) / 1024);
}

bool OVApplicationFileTool::copyFileAtPath(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::copy_file(from, to, fs::copy_options::overwrite_existing, error);
  if (error) foundation::log::warn("copy file error:{}", error.message());
  return !error;
}

void OVApplicationFileTool::clearUserDefaults() {
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  for (const auto& [key, value] : defaults.dictionaryRepresentation()) {
    if (key.ends_with("unread") || key.ends_with("current")) defaults.removeObjectForKey(key);
  }
  defaults.removeObjectForKey("chatViewController");
  defaults.synchronize();
}

std::string OVApplicationFileTool::cleanFileName(std::string_view name) {
  std::string clean;
  for (const char c : name) {
    const auto u = static_cast<unsigned char>(c);
    clean += (c == '/' || c == '\\' || u < 0x20 || u == 0x7F) ? '_' : c;
  }
  if (clean.find_first_not_of('.') == std::string::npos && !clean.empty()) clean.insert(clean.begin(), '_');
  if (clean.size() > kMaxCleanNameBytes) {
    std::size_t cut = kMaxCleanNameBytes;
    while (cut > 0 && (static_cast<unsigned char>(clean[cut]) & 0xC0) == 0x80) --cut;
    clean.resize(cut);
  }
  return clean;
}

std::string OVApplicationFileTool::localNameForAddress(std::string_view address, std::string_view extension) {
  return foundation::sha256FileName(address, extension);
}
