#include "Media/MoviePlayer.h"

#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "Media/MediaDevices.h"
#include "Media/MovieFile.h"
#include "Media/MovieFrameImage.h"

namespace media {

std::shared_ptr<MoviePlayer> MoviePlayer::playerWithURL(const std::string& url) {
  std::shared_ptr<MoviePlayer> player(new MoviePlayer());
  const std::string path = url.rfind("file://", 0) == 0 ? url.substr(7) : url;
  player->path_ = path;
  std::weak_ptr<MoviePlayer> weak = player;
  dispatch::background().async([weak, path] {
    std::vector<ui::ImagePtr> frames;
    double frameDuration = 0;
    if (auto reader = MovieReader::open(path); reader && reader->hasVideoTrack()) {
      const auto orientation = orientationOfTransform(reader->info().transform);
      frameDuration = reader->minFrameDuration();
      while (auto frame = reader->copyNextFrame())
        if (auto image = imageOfPixelBuffer(*frame, orientation)) frames.push_back(std::move(image));
    }
    dispatch::main().async([weak, frames = std::move(frames), frameDuration]() mutable {
      if (auto self = weak.lock()) self->loaded(std::move(frames), frameDuration);
    });
  });
  return player;
}

void MoviePlayer::loaded(std::vector<ui::ImagePtr> frames, double frameDuration) {
  loaded_ = true;
  if (dropped_) return;
  frames_ = std::move(frames);
  frameDuration_ = frameDuration;
  show();
  if (rate_ > 0) startTimer();
}

MoviePlayer::~MoviePlayer() {
  if (timer_) timer_->invalidate();
}

void MoviePlayer::show() {
  if (auto view = layer.lock(); view && index_ < frames_.size()) view->setImage(frames_[index_]);
}

void MoviePlayer::play() {
  rate_ = 1;
  startTimer();
}

void MoviePlayer::startTimer() {
  if (frames_.empty() || frameDuration_ <= 0 || timer_) return;
  show();
  if (usesDesktopDevices()) {
    if (!sound_) sound_ = SoundPlayback::start(path_);
    else sound_->resume();
  }
  std::weak_ptr<MoviePlayer> weak = weak_from_this();
  timer_ = foundation::Timer::scheduledTimerWithTimeInterval(frameDuration_, true, [weak](foundation::Timer&) {
    if (auto self = weak.lock()) self->step();
  });
}

void MoviePlayer::pause() {
  rate_ = 0;
  if (timer_) timer_->invalidate();
  timer_.reset();
  if (sound_) sound_->pause();
}

void MoviePlayer::step() {
  if (atEnd_ || frames_.empty()) return;
  if (index_ + 1 < frames_.size()) {
    ++index_;
    show();
    return;
  }
  atEnd_ = true;
  foundation::NotificationCenter::defaultCenter().post(kPlayerItemDidPlayToEndTimeNotification, shared_from_this());
}

void MoviePlayer::seekToZero() {
  index_ = 0;
  atEnd_ = false;
  show();
  if (sound_) sound_ = rate_ > 0 ? SoundPlayback::start(path_) : nullptr;  // the sound starts over too
}

void MoviePlayer::replaceCurrentItemWithNone() {
  pause();
  sound_.reset();
  dropped_ = true;
  frames_.clear();
  index_ = 0;
}

}  // namespace media
