#include "CHAT/TOOL/VIDEO/OVApplicationVideoManager.h"

#include "CHAT/TOOL/OVApplicationFileTool.h"

#include <filesystem>

OVApplicationVideoManager& OVApplicationVideoManager::shareManager() {
  static OVApplicationVideoManager manager;
  return manager;
}

std::optional<std::string> OVApplicationVideoManager::receiveVideoPathWithFileKey(const std::string& key) const {
  const auto folder = OVApplicationFileTool::createPathWithChildPath("Chat/Video");
  if (!folder || key.empty()) return std::nullopt;
  return (std::filesystem::path(*folder) / (OVApplicationFileTool::cleanFileName(key) + ".mp4")).string();
}

std::optional<std::string> OVApplicationVideoManager::videoPathForMP4(const std::string& path) const {
  return receiveVideoPathWithFileKey(std::filesystem::path(path).stem().string());
}
