#include "Media/VideoCapture.h"

#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Media/MovieFile.h"

#include <algorithm>
#include <atomic>
#include <cmath>

namespace media {

namespace {
std::atomic<bool> gCameraAvailable{true};

MovieTransform transformFor(VideoOrientation o) {
  switch (o) {
    case VideoOrientation::Portrait: return {0, 1, -1, 0};
    case VideoOrientation::PortraitUpsideDown: return {0, -1, 1, 0};
    case VideoOrientation::LandscapeRight: return {1, 0, 0, 1};
    case VideoOrientation::LandscapeLeft: return {-1, 0, 0, -1};
  }
  return {};
}

// A bar that sweeps across a dark field, so consecutive frames differ.
PixelBuffer patternFrame(int index) {
  PixelBuffer f{MovieFileOutput::kWidth, MovieFileOutput::kHeight, MovieFileOutput::kWidth * 4, {}};
  f.bytes.assign(static_cast<std::size_t>(f.bytesPerRow) * f.height, 0);
  const int bar = (index * 4) % f.width;
  for (int y = 0; y < f.height; ++y)
    for (int x = 0; x < f.width; ++x) {
      auto* p = &f.bytes[static_cast<std::size_t>(y) * f.bytesPerRow + x * 4];
      const bool lit = x >= bar && x < bar + 6;
      p[0] = lit ? 0x40 : 0x30;  // B
      p[1] = lit ? 0xC0 : 0x30;  // G
      p[2] = lit ? 0x40 : 0x30;  // R
      p[3] = 0xFF;
    }
  return f;
}
}  // namespace

std::vector<CaptureDevice> videoCaptureDevices() {
  if (!gCameraAvailable) return {};
  return {CaptureDevice{"headless-camera", true}};
}

std::optional<CaptureDevice> defaultAudioCaptureDevice() { return CaptureDevice{"headless-microphone", false}; }

void setHeadlessCameraAvailable(bool available) { gCameraAvailable = available; }

bool CaptureSession::canAddInput(const CaptureDevice& device) const { return device.video ? !hasVideo_ : !hasAudio_; }

void CaptureSession::addInput(const CaptureDevice& device) { (device.video ? hasVideo_ : hasAudio_) = true; }

bool MovieFileOutput::hasVideoConnection() const {
  const auto s = session_.lock();
  return s && s->hasVideoInput();
}

void MovieFileOutput::startRecordingToPath(const std::string& path, FinishBlock finished) {
  if (recording_ || !hasVideoConnection()) return;
  recording_ = Recording{path, foundation::Clock::current().now(), std::move(finished), connectionOrientation};
}

void MovieFileOutput::stopRecording() {
  if (!recording_) return;
  Recording r = std::move(*recording_);
  recording_.reset();
  const double seconds = foundation::Clock::current().now() - r.start;
  const int count = std::max(1, static_cast<int>(std::floor(seconds * kFramesPerSecond)));
  dispatch::background().async([r = std::move(r), count] {
    std::vector<PixelBuffer> frames;
    frames.reserve(count);
    for (int i = 0; i < count; ++i) frames.push_back(patternFrame(i));
    const MovieInfo info{kWidth, kHeight, kFramesPerSecond, transformFor(r.orientation)};
    const bool ok = writeMovie(r.path, info, frames);
    if (r.finished) r.finished(r.path, ok ? std::string() : std::string("the movie file could not be written"));
  });
}

}  // namespace media
