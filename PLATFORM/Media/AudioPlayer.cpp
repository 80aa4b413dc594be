#include "Media/AudioPlayer.h"

#include "Foundation/Clock.h"
#include "Media/MediaDevices.h"
#include "Media/MediaFiles.h"

#include <algorithm>

namespace media {

std::shared_ptr<AudioPlayer> AudioPlayer::make(const std::string& path) {
  const auto duration = mediaDurationSeconds(path);
  if (!duration) return nullptr;
  return std::shared_ptr<AudioPlayer>(new AudioPlayer(path, *duration));
}

AudioPlayer::AudioPlayer(std::string path, double duration) : path_(std::move(path)), duration_(duration) {}

AudioPlayer::~AudioPlayer() {
  if (endTimer_) endTimer_->invalidate();
}

double AudioPlayer::currentTime() const {
  if (!playing_) return position_;
  return std::min(duration_, position_ + foundation::Clock::current().now() - playedFrom_);
}

bool AudioPlayer::play() {
  if (playing_) return true;
  playing_ = true;
  playedFrom_ = foundation::Clock::current().now();
  if (usesDesktopDevices()) {
    if (sound_) {
      sound_->resume();
    } else if (position_ <= 0) {
      sound_ = SoundPlayback::start(path_);
    }
  }
  std::weak_ptr<AudioPlayer> weak = weak_from_this();
  endTimer_ = foundation::Timer::scheduledTimerWithTimeInterval(std::max(0.0, duration_ - position_), false,
                                                                 [weak](foundation::Timer&) {
                                                                   if (auto self = weak.lock()) self->finish();
                                                                 });
  return true;
}

void AudioPlayer::pause() {
  if (!playing_) return;
  position_ = currentTime();
  playing_ = false;
  if (endTimer_) endTimer_->invalidate();
  endTimer_.reset();
  if (sound_) sound_->pause();
}

void AudioPlayer::stop() {
  playing_ = false;
  position_ = 0;
  sound_.reset();
  if (endTimer_) endTimer_->invalidate();
  endTimer_.reset();
}

void AudioPlayer::finish() {
  playing_ = false;
  position_ = duration_;
  endTimer_.reset();
  sound_.reset();
  auto self = shared_from_this();  // the delegate may drop its player
  if (auto delegate = delegate_.lock()) delegate->audioPlayerDidFinishPlaying(*this, true);
}

}  // namespace media
