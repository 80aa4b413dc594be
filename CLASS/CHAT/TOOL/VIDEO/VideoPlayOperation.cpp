#include "CHAT/TOOL/VIDEO/VideoPlayOperation.h"

#include "Foundation/Dispatch.h"

#include <algorithm>
#include <chrono>
#include <thread>

void VideoPlayOperation::setVideoBlock(VideoBlock block) {
  std::lock_guard lock(mutex_);
  videoBlock_ = std::move(block);
}

VideoPlayOperation::VideoBlock VideoPlayOperation::videoBlock() const {
  std::lock_guard lock(mutex_);
  return videoBlock_;
}

void VideoPlayOperation::setStopBlock(StopBlock block) {
  std::lock_guard lock(mutex_);
  stopBlock_ = std::move(block);
}

VideoPlayOperation::StopBlock VideoPlayOperation::stopBlock() const {
  std::lock_guard lock(mutex_);
  return stopBlock_;
}

media::ImageOrientation VideoPlayOperation::orientationFromAVAssetTrack(const media::MovieReader& track) {
  return media::orientationOfTransform(track.info().transform);
}

ui::ImagePtr VideoPlayOperation::imageFromSampleBuffer(const media::PixelBuffer& buffer,
                                                       media::ImageOrientation rotation) {
  return media::imageOfPixelBuffer(buffer, rotation);
}

void VideoPlayOperation::pause(double seconds) const {
  using namespace std::chrono;
  const auto until = steady_clock::now() + duration_cast<steady_clock::duration>(duration<double>(seconds));
  while (!isCancelled() && steady_clock::now() < until)
    std::this_thread::sleep_for(std::min<steady_clock::duration>(milliseconds(5), until - steady_clock::now()));
}

void VideoPlayOperation::videoPlayTask(const std::string& path, std::size_t fromFrame) {
  auto reader = media::MovieReader::open(path);
  if (!reader || !reader->hasVideoTrack()) return;
  for (std::size_t skipped = 0; skipped < fromFrame; ++skipped)
    if (isCancelled() || !reader->copyNextFrame()) return;
  const auto orientation = orientationFromAVAssetTrack(*reader);
  // Each frame holds the operation until it is handed over: a short movie's decode may end (and
  // its manager drop it) before the main thread gets to its frames.
  const auto self = shared_from_this();
  while (reader->nominalFrameRate() > 0 && !isCancelled() && videoBlock()) {
    const auto frame = reader->copyNextFrame();
    if (!frame) break;
    auto image = imageFromSampleBuffer(*frame, orientation);
    if (!image) break;
    // The block is read again on the main thread: a cancel there since then stops this frame.
    dispatch::main().async([self, image, path] {
      if (auto block = self->videoBlock()) block(image, path);
    });
    pause(reader->minFrameDuration());
  }
}
