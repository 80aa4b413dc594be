#pragma once
// Camera capture to an MP4 file. With the desktop's devices (MediaDevices.h) a camera the machine
// has (a video4linux device) films through GStreamer until the recording stops. Otherwise the
// stand-in camera films a moving test pattern: a recording holds as many frames as the run
// loop's clock moved between start and stop, written when it stops. Either way the finish
// callback arrives on a background thread as a platform's would. Tests (and the host) choose
// whether a camera is there. Calls on the main thread; a session and its output live as long as
// their owner.

#include "UIKit/Views/View.h"

#include <atomic>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace media {

struct CaptureDevice {
  std::string uniqueID;
  bool video = true;
};

// The cameras, in the platform's order; none when the headless camera is switched off.
std::vector<CaptureDevice> videoCaptureDevices();
std::optional<CaptureDevice> defaultAudioCaptureDevice();
void setHeadlessCameraAvailable(bool available);

enum class VideoOrientation { Portrait, PortraitUpsideDown, LandscapeRight, LandscapeLeft };

class CaptureSession {
 public:
  CaptureSession() = default;
  CaptureSession(const CaptureSession&) = delete;
  CaptureSession& operator=(const CaptureSession&) = delete;

  // Inputs: one of each kind is accepted.
  bool canAddInput(const CaptureDevice& device) const;
  void addInput(const CaptureDevice& device);
  bool hasVideoInput() const { return hasVideo_; }
  // The camera added ("headless-camera" for the stand-in, else "v4l2:<device path>").
  const std::string& videoDevice() const { return videoDevice_; }
  std::string sessionPreset = "640x480";

  void startRunning() { running_ = true; }
  void stopRunning() { running_ = false; }
  bool isRunning() const { return running_; }

 private:
  bool hasVideo_ = false;
  bool hasAudio_ = false;
  std::string videoDevice_;
  std::atomic<bool> running_{false};  // stopped from a background queue
};

// The camera's picture inside a view: aspect-fill over the view's bounds.
class CapturePreviewView : public ui::View {
 public:
  std::weak_ptr<CaptureSession> session;
  VideoOrientation orientation = VideoOrientation::Portrait;
};

class MovieFileOutput {
 public:
  // Path and error (empty on success), on a background thread.
  using FinishBlock = std::function<void(const std::string& path, const std::string& error)>;

  explicit MovieFileOutput(std::weak_ptr<CaptureSession> session) : session_(std::move(session)) {}
  MovieFileOutput(const MovieFileOutput&) = delete;
  MovieFileOutput& operator=(const MovieFileOutput&) = delete;

  // The video connection exists while the session has a camera input.
  bool hasVideoConnection() const;
  VideoOrientation connectionOrientation = VideoOrientation::Portrait;
  void startRecordingToPath(const std::string& path, FinishBlock finished);
  // Writes the file (nothing when no recording runs).
  void stopRecording();
  bool isRecording() const { return recording_.has_value(); }

  // The pattern's frames a second and size.
  static constexpr int kFramesPerSecond = 10;
  static constexpr int kWidth = 64, kHeight = 48;

 private:
  struct Recording {
    std::string path;
    double start = 0;
    FinishBlock finished;
    VideoOrientation orientation;
    std::shared_ptr<void> camera;  // the real camera's pipeline, while it films
  };
  std::weak_ptr<CaptureSession> session_;
  std::optional<Recording> recording_;
};

}  // namespace media
