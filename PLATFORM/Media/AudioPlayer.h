#pragma once
// Plays one voice file (WAV or AMR). The position moves with the run loop's clock and the finish
// notice comes when the length has passed; headless that is all (silent and exact), with the
// desktop's devices the file also plays aloud (DesktopSound.h). Main thread only.

#include "Foundation/Timer.h"
#include "Media/DesktopSound.h"

#include <memory>
#include <string>

namespace media {

class AudioPlayer;

class AudioPlayerDelegate {
 public:
  virtual ~AudioPlayerDelegate() = default;
  // On the main thread when playback reached the end.
  virtual void audioPlayerDidFinishPlaying(AudioPlayer& /*player*/, bool /*success*/) {}
};

class AudioPlayer : public std::enable_shared_from_this<AudioPlayer> {
 public:
  // None when the file is missing or not a voice file it can read.
  static std::shared_ptr<AudioPlayer> make(const std::string& path);
  ~AudioPlayer();
  AudioPlayer(const AudioPlayer&) = delete;
  AudioPlayer& operator=(const AudioPlayer&) = delete;

  bool prepareToPlay() { return true; }
  bool play();
  void pause();
  // Stops and goes back to the start; no finish notice.
  void stop();
  bool isPlaying() const { return playing_; }
  double currentTime() const;
  double duration() const { return duration_; }
  const std::string& url() const { return path_; }
  // Sound buffers that reached the desktop's output (0 headless).
  std::uint64_t soundBuffersPlayed() const { return sound_ ? sound_->buffersPlayed() : 0; }
  int numberOfLoops = 0;

  void setDelegate(std::weak_ptr<AudioPlayerDelegate> delegate) { delegate_ = std::move(delegate); }

 private:
  AudioPlayer(std::string path, double duration);
  void finish();

  std::string path_;
  double duration_ = 0;
  bool playing_ = false;
  double position_ = 0;   // where a pause left it
  double playedFrom_ = 0; // the clock when play began
  std::shared_ptr<foundation::Timer> endTimer_;
  std::unique_ptr<SoundPlayback> sound_;  // with the desktop's devices
  std::weak_ptr<AudioPlayerDelegate> delegate_;
};

}  // namespace media
