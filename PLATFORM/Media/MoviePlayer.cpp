#include "Media/MoviePlayer.h"

#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "Media/MovieFile.h"
#include "Media/MovieFrameImage.h"

namespace media {

std::shared_ptr<MoviePlayer> MoviePlayer::playerWithURL(const std::string& url) {
  std::shared_ptr<MoviePlayer> player(new MoviePlayer());
  const std::string path = url.rfind("file://", 0) == 0 ? url.substr(7) : url;
  if (auto reader = MovieReader::open(path); reader && reader->hasVideoTrack()) {
    const auto orientation = orientationOfTransform(reader->info().transform);
    player->frameDuration_ = reader->minFrameDuration();
    while (auto frame = reader->copyNextFrame()) player->frames_.push_back(imageOfPixelBuffer(*frame, orientation));
  }
  return player;
}

MoviePlayer::~MoviePlayer() {
  if (timer_) timer_->invalidate();
}

void MoviePlayer::show() {
  if (auto view = layer.lock(); view && index_ < frames_.size()) view->setImage(frames_[index_]);
}

void MoviePlayer::play() {
  rate_ = 1;
  if (frames_.empty() || frameDuration_ <= 0 || timer_) return;
  show();
  std::weak_ptr<MoviePlayer> weak = weak_from_this();
  timer_ = foundation::Timer::scheduledTimerWithTimeInterval(frameDuration_, true, [weak](foundation::Timer&) {
    if (auto self = weak.lock()) self->step();
  });
}

void MoviePlayer::pause() {
  rate_ = 0;
  if (timer_) timer_->invalidate();
  timer_.reset();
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
}

void MoviePlayer::replaceCurrentItemWithNone() {
  pause();
  frames_.clear();
  index_ = 0;
}

}  // namespace media
