#pragma once
// Plays a movie file (MovieFile.h) into an image view at the movie's frame rate, on the main run
// loop's clock. The file is decoded on a background queue; its frames arrive through the main
// queue, and a play asked for before then starts once they are in. At the end of the item it
// stays on the last frame and posts kPlayerItemDidPlayToEndTimeNotification with itself as
// sender; a seek to zero plays on. Its sound is heard with the desktop's devices only
// (DesktopSound.h); headless it is silent. Main thread only.

#include "Foundation/Timer.h"
#include "Media/DesktopSound.h"
#include "UIKit/Views/ImageView.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace media {

inline constexpr const char* kPlayerItemDidPlayToEndTimeNotification = "AVPlayerItemDidPlayToEndTimeNotification";

class MoviePlayer : public std::enable_shared_from_this<MoviePlayer> {
 public:
  // A player for a file address ("file://..." or a plain path); it shows nothing for a file it
  // cannot read (`failed()` once the decode gave up).
  static std::shared_ptr<MoviePlayer> playerWithURL(const std::string& url);
  ~MoviePlayer();
  MoviePlayer(const MoviePlayer&) = delete;
  MoviePlayer& operator=(const MoviePlayer&) = delete;

  // Where frames are drawn, stretched to its bounds.
  std::weak_ptr<ui::ImageView> layer;
  bool allowsExternalPlayback = false;

  void play();
  void pause();
  bool isPlaying() const { return rate_ > 0; }
  void seekToZero();
  void cancelPendingSeeks() {}
  // Drops the item: nothing more plays.
  void replaceCurrentItemWithNone();
  bool hasItem() const { return !frames_.empty(); }
  // Whether the decode has finished, with frames or without.
  bool isLoaded() const { return loaded_; }
  bool failed() const { return loaded_ && frames_.empty(); }
  // Sound buffers that reached the desktop's output (0 headless).
  std::uint64_t soundBuffersPlayed() const { return sound_ ? sound_->buffersPlayed() : 0; }
  std::size_t currentFrame() const { return index_; }
  std::size_t frameCount() const { return frames_.size(); }

 private:
  MoviePlayer() = default;
  void step();
  void show();
  void startTimer();
  void loaded(std::vector<ui::ImagePtr> frames, double frameDuration);

  std::vector<ui::ImagePtr> frames_;
  double frameDuration_ = 0;
  std::size_t index_ = 0;
  double rate_ = 0;
  bool atEnd_ = false;
  bool loaded_ = false;
  bool dropped_ = false;
  std::string path_;
  std::unique_ptr<SoundPlayback> sound_;  // with the desktop's devices
  std::shared_ptr<foundation::Timer> timer_;
};

}  // namespace media
