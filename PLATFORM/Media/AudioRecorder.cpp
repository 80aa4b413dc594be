#include "Media/AudioRecorder.h"

#include "Foundation/Clock.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Log.h"
#include "Foundation/NoFollowFile.h"
#include "Media/MediaDevices.h"
#include "Media/MediaFiles.h"

#include <fcntl.h>
#include <unistd.h>

#include <cmath>
#include <fstream>
#include <numbers>

namespace media {
namespace {

constexpr int kRecorderRate = 8000;
constexpr std::uint64_t kMeterWindow = 160;

std::int16_t defaultTone(std::uint64_t index) {
  return static_cast<std::int16_t>(3000 * std::sin(2 * std::numbers::pi * 440 * static_cast<double>(index) / kRecorderRate));
}

std::mutex& sourceMutex() {
  static std::mutex mutex;
  return mutex;
}
AudioRecorder::PcmSource& installedSource() {
  static AudioRecorder::PcmSource source;
  return source;
}

}  // namespace

void AudioRecorder::setPcmSource(PcmSource source) {
  std::lock_guard lock(sourceMutex());
  installedSource() = std::move(source);
}

std::shared_ptr<AudioRecorder> AudioRecorder::make(const std::string& path, const AudioRecorderSettings& settings,
                                                   std::string& error) {
  if (settings.sampleRate != kRecorderRate || settings.formatID != kAudioFormatLinearPCM ||
      settings.linearPCMBitDepth != 16 || settings.numberOfChannels != 1) {
    error = "unsupported recorder settings";
    return nullptr;
  }
  // A link planted at the path is refused here; the recording itself replaces the file whole.
  const foundation::OpenedFile probe = path.empty() ? foundation::OpenedFile{} : foundation::openNoFollow(path, O_WRONLY | O_CREAT);
  if (!probe.ok()) {
    error = "cannot create the recording file";
    return nullptr;
  }
  ::close(probe.fd);
  PcmSource source;
  {
    std::lock_guard lock(sourceMutex());
    source = installedSource();
  }
  if (!source) source = defaultTone;
  return std::shared_ptr<AudioRecorder>(new AudioRecorder(path, std::move(source)));
}

AudioRecorder::AudioRecorder(std::string path, PcmSource source) : path_(std::move(path)), source_(std::move(source)) {}

AudioRecorder::~AudioRecorder() = default;

void AudioRecorder::setDelegate(std::weak_ptr<AudioRecorderDelegate> delegate) {
  std::lock_guard lock(delegateMutex_);
  delegate_ = std::move(delegate);
}

bool AudioRecorder::record() {
  if (recording_) return true;
  recording_ = true;
  startedAt_ = foundation::Clock::current().now();
  if (usesDesktopDevices()) microphone_ = MicrophoneCapture::start();
  return true;
}

std::uint64_t AudioRecorder::samplesSoFar() const {
  const double seconds = std::max(0.0, foundation::Clock::current().now() - startedAt_);
  return static_cast<std::uint64_t>(std::llround(seconds * kRecorderRate));
}

void AudioRecorder::stop() {
  if (!recording_) return;
  recording_ = false;
  const std::uint64_t count = samplesSoFar();
  std::shared_ptr<MicrophoneCapture> microphone = std::move(microphone_);
  dispatch::background().async([self = shared_from_this(), count, microphone] {
    std::vector<std::int16_t> samples;
    if (microphone) {
      microphone->stop();
      samples = microphone->samples();
      if (samples.empty()) foundation::log::warn("voice recorder: the microphone gave nothing; the stand-in tone records");
    }
    if (samples.empty()) {
      samples.resize(count);
      for (std::uint64_t i = 0; i < count; ++i) samples[i] = self->source_(i);
    }
    const bool written = writeMonoPcm16Wave(self->path_, samples, kRecorderRate);
    std::shared_ptr<AudioRecorderDelegate> delegate;
    {
      std::lock_guard lock(self->delegateMutex_);
      delegate = self->delegate_.lock();
    }
    if (delegate) delegate->audioRecorderDidFinishRecording(*self, written);
  });
}

void AudioRecorder::updateMeters() {
  if (!meteringEnabled || !recording_) {
    averagePower_ = -160;
    return;
  }
  std::vector<std::int16_t> window;
  if (microphone_) {
    window = microphone_->lastSamples(kMeterWindow);
  } else {
    const std::uint64_t end = samplesSoFar();
    for (std::uint64_t i = end > kMeterWindow ? end - kMeterWindow : 0; i < end; ++i) window.push_back(source_(i));
  }
  const std::size_t begin = 0, end = window.size();
  double sum = 0;
  for (const std::int16_t sample : window) {
    const double s = sample / 32768.0;
    sum += s * s;
  }
  const double rms = end > begin ? std::sqrt(sum / static_cast<double>(end - begin)) : 0;
  averagePower_ = rms > 0 ? std::max(-160.0, 20 * std::log10(rms)) : -160;
}

double AudioRecorder::averagePowerForChannel(int channel) const { return channel == 0 ? averagePower_ : -160; }

}  // namespace media
