#include "Media/MoviePlayer.h"

#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "Media/MediaDevices.h"
#include "Media/MovieFile.h"
#include "Media/MovieFrameImage.h"

#include <mutex>

namespace media {

// The open file and where it stands; used on the background queue, one task at a time (the lock
// only guards a task against one the player started before a seek).
struct MoviePlayer::Decoder {
  std::mutex mutex;
  std::string path;
  std::optional<MovieReader> reader;
  ImageOrientation orientation{};

  // The next picture of the file; none at its end or when it cannot be read.
  ui::ImagePtr next() {
    if (!reader) return nullptr;
    while (auto frame = reader->copyNextFrame())
      if (auto image = imageOfPixelBuffer(*frame, orientation)) return image;
    reader.reset();  // its pipeline and decoder go at the end, until a seek reads the file again
    return nullptr;
  }
  // Opens the file again at its start; false when it no longer holds a movie.
  bool reopen() {
    reader.reset();  // one pipeline at a time
    reader = MovieReader::open(path);
    if (!reader || !reader->hasVideoTrack()) {
      reader.reset();
      return false;
    }
    orientation = orientationOfTransform(reader->info().transform);
    return true;
  }
};

std::shared_ptr<MoviePlayer> MoviePlayer::playerWithURL(const std::string& url) {
  std::shared_ptr<MoviePlayer> player(new MoviePlayer());
  const std::string path = url.rfind("file://", 0) == 0 ? url.substr(7) : url;
  player->path_ = path;
  player->decoder_ = std::make_shared<Decoder>();
  player->decoder_->path = path;
  std::weak_ptr<MoviePlayer> weak = player;
  dispatch::background().async([weak, decoder = player->decoder_] {
    ui::ImagePtr first;
    double frameDuration = 0, duration = 0;
    {
      std::lock_guard lock(decoder->mutex);
      if (decoder->reopen()) {
        frameDuration = decoder->reader->minFrameDuration();
        duration = decoder->reader->info().durationSeconds;
        first = decoder->next();
      }
    }
    dispatch::main().async([weak, first = std::move(first), frameDuration, duration]() mutable {
      if (auto self = weak.lock()) self->loaded(std::move(first), frameDuration, duration);
    });
  });
  return player;
}

void MoviePlayer::loaded(ui::ImagePtr first, double frameDuration, double duration) {
  loaded_ = true;
  if (dropped_ || !first) return;
  first_ = shown_ = std::move(first);
  frameDuration_ = frameDuration;
  duration_ = duration;
  show();
  decodeNext();
  if (rate_ > 0) startTimer();
}

MoviePlayer::~MoviePlayer() {
  if (timer_) timer_->invalidate();
}

bool MoviePlayer::holdsOpenFile() const {
  if (!decoder_) return false;
  std::lock_guard lock(decoder_->mutex);
  return decoder_->reader.has_value();
}

std::size_t MoviePlayer::heldPictures() const {
  std::size_t held = first_ ? 1 : 0;
  if (shown_ && shown_ != first_) ++held;
  if (next_) ++held;
  return held;
}

void MoviePlayer::show() {
  if (auto view = layer.lock(); view && shown_) view->setImage(shown_);
}

void MoviePlayer::decodeNext() {
  if (decoding_ || next_ || nextIsEnd_ || dropped_ || !decoder_) return;
  decoding_ = true;
  std::weak_ptr<MoviePlayer> weak = weak_from_this();
  dispatch::background().async([weak, decoder = decoder_, generation = generation_] {
    ui::ImagePtr image;
    {
      std::lock_guard lock(decoder->mutex);
      image = decoder->next();
    }
    dispatch::main().async([weak, image = std::move(image), generation]() mutable {
      auto self = weak.lock();
      if (!self || generation != self->generation_) return;
      self->decoding_ = false;
      if (self->dropped_) return;
      if (image) self->next_ = std::move(image);
      else self->nextIsEnd_ = true;
    });
  });
}

void MoviePlayer::play() {
  rate_ = 1;
  startTimer();
}

void MoviePlayer::startTimer() {
  if (!shown_ || frameDuration_ <= 0 || timer_) return;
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
  if (atEnd_ || !shown_) return;
  if (next_) {
    shown_ = std::move(next_);
    next_.reset();
    ++index_;
    show();
    decodeNext();
    return;
  }
  if (!nextIsEnd_) return;  // the next frame is still decoding: this one stays a tick longer
  atEnd_ = true;
  foundation::NotificationCenter::defaultCenter().post(kPlayerItemDidPlayToEndTimeNotification, shared_from_this());
}

void MoviePlayer::seekToZero() {
  if (first_) {
    ++generation_;
    decoding_ = true;
    next_.reset();
    nextIsEnd_ = false;
    shown_ = first_;
    // The file is read again from its start; the first frame is already at hand.
    std::weak_ptr<MoviePlayer> weak = weak_from_this();
    dispatch::background().async([weak, decoder = decoder_, generation = generation_] {
      ui::ImagePtr second;
      bool open = false;
      {
        std::lock_guard lock(decoder->mutex);
        open = decoder->reopen();
        if (open && decoder->next()) second = decoder->next();
      }
      dispatch::main().async([weak, second = std::move(second), generation]() mutable {
        auto self = weak.lock();
        if (!self || generation != self->generation_) return;
        self->decoding_ = false;
        if (self->dropped_) return;
        if (second) self->next_ = std::move(second);
        else self->nextIsEnd_ = true;
      });
    });
  }
  index_ = 0;
  atEnd_ = false;
  show();
  if (sound_) sound_ = rate_ > 0 ? SoundPlayback::start(path_) : nullptr;  // the sound starts over too
}

void MoviePlayer::replaceCurrentItemWithNone() {
  pause();
  sound_.reset();
  dropped_ = true;
  ++generation_;
  first_.reset();
  shown_.reset();
  next_.reset();
  decoder_.reset();
  index_ = 0;
}

}  // namespace media
