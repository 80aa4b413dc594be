#pragma once
// A voice recorder writing a mono 16-bit linear-PCM WAV at 8000 Hz, with level metering and a
// finish notice that arrives on another thread. With the desktop's devices the samples are the
// default microphone's (DesktopSound.h). Headless, or where no microphone gives any, they come from
// a PCM source a test or the demo sets (a soft tone by default), as many as the run loop's clock
// has moved between record and stop. Calls on the main thread.

#include "Media/DesktopSound.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace media {

inline constexpr std::uint32_t kAudioFormatLinearPCM = 0x6C70636D;  // 'lpcm'

struct AudioRecorderSettings {
  double sampleRate = 8000;
  std::uint32_t formatID = kAudioFormatLinearPCM;
  int linearPCMBitDepth = 16;
  int numberOfChannels = 1;
};

class AudioRecorder;

class AudioRecorderDelegate {
 public:
  virtual ~AudioRecorderDelegate() = default;
  // On a background thread, once the file is complete (or failed).
  virtual void audioRecorderDidFinishRecording(AudioRecorder& /*recorder*/, bool /*success*/) {}
  virtual void audioRecorderEncodeErrorDidOccur(AudioRecorder& /*recorder*/, const std::string& /*error*/) {}
};

class AudioRecorder : public std::enable_shared_from_this<AudioRecorder> {
 public:
  // Sample `index` of the recording (8000 a second).
  using PcmSource = std::function<std::int16_t(std::uint64_t index)>;

  // A recorder for `path`; none with `error` set when the settings are not the voice format or
  // the file cannot be created.
  static std::shared_ptr<AudioRecorder> make(const std::string& path, const AudioRecorderSettings& settings,
                                             std::string& error);
  // Headless: where recorded samples come from; empty restores the default tone.
  static void setPcmSource(PcmSource source);

  ~AudioRecorder();
  AudioRecorder(const AudioRecorder&) = delete;
  AudioRecorder& operator=(const AudioRecorder&) = delete;

  bool record();
  // Ends the recording; the file is written and the delegate told on a background thread.
  void stop();
  // Ends the recording without writing it or telling the delegate.
  void cancel() {
    recording_ = false;
    microphone_.reset();
  }
  bool isRecording() const { return recording_; }
  const std::string& url() const { return path_; }

  bool meteringEnabled = false;
  void updateMeters();
  // Decibels of full scale over the last 20 ms (-160 for silence or no metering).
  double averagePowerForChannel(int channel) const;

  void setDelegate(std::weak_ptr<AudioRecorderDelegate> delegate);

 private:
  AudioRecorder(std::string path, PcmSource source);
  std::uint64_t samplesSoFar() const;

  std::string path_;
  PcmSource source_;
  bool recording_ = false;
  double startedAt_ = 0;
  double averagePower_ = -160;
  std::shared_ptr<MicrophoneCapture> microphone_;  // with the desktop's devices, while recording
  mutable std::mutex delegateMutex_;
  std::weak_ptr<AudioRecorderDelegate> delegate_;  // guarded by delegateMutex_
};

}  // namespace media
