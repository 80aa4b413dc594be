#include "CHAT/TOOL/VIDEO/KelvoPlayManager.h"

KelvoPlayManager& KelvoPlayManager::sharedInstance() {
  static KelvoPlayManager manager;
  return manager;
}

void KelvoPlayManager::startWithLocalPath(const std::string& path, VideoBlock block, std::size_t fromFrame) {
  checkVideoPath(path, std::move(block), fromFrame);
}

std::shared_ptr<VideoPlayOperation> KelvoPlayManager::checkVideoPath(const std::string& path, VideoBlock block,
                                                                     std::size_t fromFrame) {
  cancelVideo(path);
  auto op = std::make_shared<VideoPlayOperation>();
  op->setVideoBlock(std::move(block));
  std::weak_ptr<VideoPlayOperation> weak = op;
  op->addExecutionBlock([weak, path, fromFrame] {
    if (auto self = weak.lock()) self->videoPlayTask(path, fromFrame);
  });
  op->setCompletionBlock([this, weak, path] {
    auto self = weak.lock();
    if (!self) return;
    {
      // Only this decode's own entry: a newer one may have taken the path meanwhile.
      std::lock_guard lock(mutex_);
      if (auto it = videoDecode_.find(path); it != videoDecode_.end() && it->second == self) videoDecode_.erase(it);
    }
    if (auto stop = self->stopBlock()) stop(path);
  });
  {
    std::lock_guard lock(mutex_);
    videoDecode_[path] = op;
  }
  videoQueue_.addOperation(op);
  return op;
}

void KelvoPlayManager::reloadVideo(StopBlock block, const std::string& file) {
  std::lock_guard lock(mutex_);
  if (auto it = videoDecode_.find(file); it != videoDecode_.end()) it->second->setStopBlock(std::move(block));
}

void KelvoPlayManager::cancelVideo(const std::string& file) {
  std::shared_ptr<VideoPlayOperation> op;
  {
    std::lock_guard lock(mutex_);
    const auto it = videoDecode_.find(file);
    if (it == videoDecode_.end() || it->second->isCancelled()) return;
    op = it->second;
    videoDecode_.erase(it);
  }
  op->setCompletionBlock({});
  op->setStopBlock({});
  op->setVideoBlock({});
  op->cancel();
}

void KelvoPlayManager::cancelAllVideo() {
  std::map<std::string, std::shared_ptr<VideoPlayOperation>> copy;
  {
    std::lock_guard lock(mutex_);
    copy = videoDecode_;
  }
  for (const auto& entry : copy) cancelVideo(entry.first);
  {
    std::lock_guard lock(mutex_);
    videoDecode_.clear();
  }
  videoQueue_.cancelAllOperations();
}

bool KelvoPlayManager::isPreviewing(const std::string& file) const {
  std::lock_guard lock(mutex_);
  return videoDecode_.count(file) != 0;
}
