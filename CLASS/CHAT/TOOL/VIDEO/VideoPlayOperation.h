#pragma once
// One silent preview decode: reads a local movie's video track frame by frame, hands each frame's
// picture to the main thread and waits one frame duration before the next. A decode may start
// further in: the frames before its first are decoded and dropped without a wait. Its blocks are read on
// the decoding thread and cleared on the main thread, so they sit behind a lock. Queued by
// KelvoPlayManager.

#include "Foundation/OperationQueue.h"
#include "Media/MovieFile.h"
#include "Media/MovieFrameImage.h"
#include "UIKit/Drawing/Image.h"

#include <functional>
#include <memory>
#include <mutex>
#include <string>

class VideoPlayOperation : public foundation::BlockOperation, public std::enable_shared_from_this<VideoPlayOperation> {
 public:
  using VideoBlock = std::function<void(const ui::ImagePtr& image, const std::string& filePath)>;
  using StopBlock = std::function<void(const std::string& filePath)>;

  void setVideoBlock(VideoBlock block);
  VideoBlock videoBlock() const;
  void setStopBlock(StopBlock block);
  StopBlock stopBlock() const;

  // On the decoding thread; `fromFrame` is the index of the first frame handed over.
  void videoPlayTask(const std::string& path, std::size_t fromFrame = 0);
  static media::ImageOrientation orientationFromAVAssetTrack(const media::MovieReader& track);
  static ui::ImagePtr imageFromSampleBuffer(const media::PixelBuffer& buffer, media::ImageOrientation rotation);

 private:
  // Sleeps `seconds`, waking early when cancelled.
  void pause(double seconds) const;

  mutable std::mutex mutex_;
  VideoBlock videoBlock_;  // guarded by mutex_
  StopBlock stopBlock_;    // guarded by mutex_
};
