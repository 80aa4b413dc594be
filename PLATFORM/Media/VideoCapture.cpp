#include "Media/VideoCapture.h"

#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Log.h"
#include "Media/Gst.h"
#include "Media/MediaDevices.h"
#include "Media/MovieFile.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <filesystem>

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
// The machine's camera filmed into an MP4 at `path` until finishCameraRecording.
std::shared_ptr<void> startCameraRecording(const std::string& device, const std::string& path) {
  if (!gst::ensureInitialised()) return nullptr;
  GstElement* pipeline = gst_pipeline_new(nullptr);
  std::shared_ptr<GstElement> owned(pipeline, gst::PipelineStop{});
  GstElement* source = gst::make("v4l2src");
  GstElement* convert = gst::make("videoconvert");
  GstElement* filter = gst::make("capsfilter");
  if (!gst::addAndLink(GST_BIN(pipeline), {source, convert, filter}) ||
      !gst::addH264Mp4File(GST_BIN(pipeline), filter, path, 0, "zerolatency"))
    return nullptr;
  g_object_set(source, "device", device.c_str(), nullptr);
  GstCaps* planar = gst_caps_new_simple("video/x-raw", "format", G_TYPE_STRING, "I420", nullptr);
  g_object_set(filter, "caps", planar, nullptr);
  gst_caps_unref(planar);
  if (gst_element_set_state(pipeline, GST_STATE_PLAYING) == GST_STATE_CHANGE_FAILURE) return nullptr;
  if (gst::pendingError(pipeline)) return nullptr;
  return std::static_pointer_cast<void>(owned);
}

// On a background thread: ends the film so that the file is complete.
bool finishCameraRecording(const std::shared_ptr<void>& camera) {
  auto* pipeline = static_cast<GstElement*>(camera.get());
  gst_element_send_event(pipeline, gst_event_new_eos());
  return !gst::waitFor(pipeline, GST_MESSAGE_EOS, 10);
}

// A video4linux camera of the machine, when the desktop's devices are in use.
std::optional<std::string> machineCamera() {
  if (!usesDesktopDevices()) return std::nullopt;
  for (int i = 0; i < 4; ++i) {
    const std::string device = "/dev/video" + std::to_string(i);
    std::error_code ec;
    if (std::filesystem::is_character_file(device, ec)) return device;
  }
  return std::nullopt;
}

}  // namespace

std::vector<CaptureDevice> videoCaptureDevices() {
  if (!gCameraAvailable) return {};
  if (const auto camera = machineCamera()) return {CaptureDevice{"v4l2:" + *camera, true}};
  return {CaptureDevice{"headless-camera", true}};
}

std::optional<CaptureDevice> defaultAudioCaptureDevice() { return CaptureDevice{"headless-microphone", false}; }

void setHeadlessCameraAvailable(bool available) { gCameraAvailable = available; }

bool CaptureSession::canAddInput(const CaptureDevice& device) const { return device.video ? !hasVideo_ : !hasAudio_; }

void CaptureSession::addInput(const CaptureDevice& device) {
  (device.video ? hasVideo_ : hasAudio_) = true;
  if (device.video) videoDevice_ = device.uniqueID;
}

bool MovieFileOutput::hasVideoConnection() const {
  const auto s = session_.lock();
  return s && s->hasVideoInput();
}

void MovieFileOutput::startRecordingToPath(const std::string& path, FinishBlock finished) {
  if (recording_ || !hasVideoConnection()) return;
  recording_ = Recording{path, foundation::Clock::current().now(), std::move(finished), connectionOrientation, nullptr};
  const auto session = session_.lock();
  if (session && session->videoDevice().rfind("v4l2:", 0) == 0) {
    recording_->camera = startCameraRecording(session->videoDevice().substr(5), path);
    if (!recording_->camera) foundation::log::warn("camera: cannot film; the stand-in films instead");
  }
}

void MovieFileOutput::stopRecording() {
  if (!recording_) return;
  Recording r = std::move(*recording_);
  recording_.reset();
  if (r.camera) {
    dispatch::background().async([r = std::move(r)] {
      const bool ok = finishCameraRecording(r.camera);
      if (r.finished) r.finished(r.path, ok ? std::string() : std::string("the movie file could not be written"));
    });
    return;
  }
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
