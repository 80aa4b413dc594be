#pragma once
// Plays a movie file (MovieFile.h) into an image view at the movie's frame rate, on the main run
// loop's clock. The file is decoded on a background queue one frame ahead of the one shown, so a
// movie of any length holds three pictures at most (the first, kept for a seek to zero, the shown
// and the next); a frame not decoded in time is shown a tick late rather than queued. A play asked
// for before the first frame is in starts once it is. At the end of the item it stays on the last
// frame and posts kPlayerItemDidPlayToEndTimeNotification with itself as sender; a seek to zero
// plays on. Its sound is heard with the desktop's devices only (DesktopSound.h); headless it is
// silent. Main thread only.

#include "Foundation/Timer.h"
#include "Media/DesktopSound.h"
#include "UIKit/Views/ImageView.h"

#include <memory>
#include <optional>
#include <string>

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
  bool hasItem() const { return first_ != nullptr; }
  // Whether the first frame's decode has finished, with a frame or without.
  bool isLoaded() const { return loaded_; }
  bool failed() const { return loaded_ && !first_; }
  // Sound buffers that reached the desktop's output (0 headless).
  std::uint64_t soundBuffersPlayed() const { return sound_ ? sound_->buffersPlayed() : 0; }
  std::size_t currentFrame() const { return index_; }
  // Where the shown frame stands and how long the item lasts, in seconds (0 until loaded, and a
  // length of 0 when the file does not say it).
  double currentTime() const { return static_cast<double>(index_) * frameDuration_; }
  double duration() const { return duration_; }
  // Pictures the player holds now: the first, the shown and the decoded next (at most three).
  std::size_t heldPictures() const;
  // Whether the file is open on the background decoder (its pipeline and decoder state): not
  // after the item's end until a seek to zero, nor once the item is dropped.
  bool holdsOpenFile() const;
  // Whether the frame after the shown one is decoded, or known not to exist: the next tick of the
  // clock then shows it (or ends the item) rather than waiting another tick.
  bool nextFrameReady() const { return next_ != nullptr || nextIsEnd_; }

 private:
  struct Decoder;
  MoviePlayer() = default;
  void step();
  void show();
  void startTimer();
  void loaded(ui::ImagePtr first, double frameDuration, double duration);
  // Asks the background for the frame after the shown one (none in flight, none waiting).
  void decodeNext();

  std::shared_ptr<Decoder> decoder_;
  ui::ImagePtr first_, shown_, next_;
  bool nextIsEnd_ = false;     // the decoder found no frame after the shown one
  bool decoding_ = false;      // a decode of the next frame is in flight
  std::uint64_t generation_ = 0;  // a seek to zero starts a new one; older answers are dropped
  double frameDuration_ = 0;
  double duration_ = 0;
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
