#include "CHAT/TOOL/VIDEO/KelvoPlayManager.h"

KelvoPlayManager& KelvoPlayManager::sharedInstance() {
  static KelvoPlayManager manager;
  return manager;
}

void KelvoPlayManager::startWithLocalPath(const std::string& path, VideoBlock block) {
  previews_[path] = Preview{std::move(block), {}};
}

void KelvoPlayManager::reloadVideo(StopBlock block, const std::string& file) {
  if (auto it = previews_.find(file); it != previews_.end()) it->second.stop = std::move(block);
}

void KelvoPlayManager::cancelVideo(const std::string& file) { previews_.erase(file); }

void KelvoPlayManager::cancelAllVideo() { previews_.clear(); }

void KelvoPlayManager::deliverFrame(const std::string& file, const ui::ImagePtr& image) {
  if (auto it = previews_.find(file); it != previews_.end() && it->second.frames) it->second.frames(image, file);
}

void KelvoPlayManager::finish(const std::string& file) {
  const auto it = previews_.find(file);
  if (it == previews_.end()) return;
  StopBlock stop = std::move(it->second.stop);
  previews_.erase(it);
  if (stop) stop(file);
}
