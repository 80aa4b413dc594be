#pragma once
// The desktop's sound devices through GStreamer: a voice file played aloud on the default output,
// and the default microphone taken as 8000 Hz mono 16-bit samples. The voice players and the
// recorder use them only with the desktop's devices (MediaDevices.h); headless they stay unused.
// GStreamer's threads do the work; calls on the main thread.

#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace media {

class SoundPlayback {
 public:
  // Plays `path` (WAV or AMR) from its start; none when no pipeline can be made for it.
  static std::unique_ptr<SoundPlayback> start(const std::string& path);
  ~SoundPlayback();
  SoundPlayback(const SoundPlayback&) = delete;
  SoundPlayback& operator=(const SoundPlayback&) = delete;
  void pause();
  void resume();
  // Sound buffers that reached the output so far.
  std::uint64_t buffersPlayed() const { return played_->load(); }

  struct Pipeline;

 private:
  SoundPlayback() = default;
  std::unique_ptr<Pipeline> pipeline_;
  std::shared_ptr<std::atomic<std::uint64_t>> played_ = std::make_shared<std::atomic<std::uint64_t>>(0);
};

class MicrophoneCapture {
 public:
  // Starts taking the default microphone; none when no source works.
  static std::unique_ptr<MicrophoneCapture> start();
  ~MicrophoneCapture();
  MicrophoneCapture(const MicrophoneCapture&) = delete;
  MicrophoneCapture& operator=(const MicrophoneCapture&) = delete;
  // Ends the capture; the samples so far stay.
  void stop();
  std::vector<std::int16_t> samples() const;
  // The last `count` samples (fewer at the start).
  std::vector<std::int16_t> lastSamples(std::size_t count) const;

  struct Pipeline;
  struct Store {
    mutable std::mutex mutex;
    std::vector<std::int16_t> samples;  // guarded by mutex
  };

 private:
  MicrophoneCapture() = default;
  std::unique_ptr<Pipeline> pipeline_;
  std::shared_ptr<Store> store_ = std::make_shared<Store>();
};

}  // namespace media
