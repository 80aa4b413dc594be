#pragma once
// The silent in-row video previews: one decode per local file, at most 10 decoding at once on
// its own queue, each frame handed to the caller's block on the main thread. A decode that ends by
// itself calls its stop block (on a queue thread) so the caller can start it again. Start and
// cancel on the main thread; the registry is shared with the queue's threads behind a lock.

#include "CHAT/TOOL/VIDEO/VideoPlayOperation.h"
#include "Foundation/OperationQueue.h"

#include <map>
#include <memory>
#include <mutex>
#include <string>

class KelvoPlayManager {
 public:
  using VideoBlock = VideoPlayOperation::VideoBlock;
  using StopBlock = VideoPlayOperation::StopBlock;
  static constexpr std::size_t kMaxConcurrentDecodes = 10;

  static KelvoPlayManager& sharedInstance();
  KelvoPlayManager(const KelvoPlayManager&) = delete;
  KelvoPlayManager& operator=(const KelvoPlayManager&) = delete;

  // `fromFrame`: the first frame handed to the block (a preview going on where it rested).
  void startWithLocalPath(const std::string& path, VideoBlock block, std::size_t fromFrame = 0);
  // Cancels the path's decode, then registers and queues a new one.
  std::shared_ptr<VideoPlayOperation> checkVideoPath(const std::string& path, VideoBlock block,
                                                     std::size_t fromFrame = 0);
  // The block run when the path's decode ends by itself; nothing when none is registered.
  void reloadVideo(StopBlock block, const std::string& file);
  void cancelVideo(const std::string& file);
  void cancelAllVideo();
  bool isPreviewing(const std::string& file) const;
  const foundation::OperationQueue& videoQueue() const { return videoQueue_; }

 private:
  KelvoPlayManager() : videoQueue_(kMaxConcurrentDecodes) {}

  mutable std::mutex mutex_;
  std::map<std::string, std::shared_ptr<VideoPlayOperation>> videoDecode_;  // guarded by mutex_
  foundation::OperationQueue videoQueue_;
};
