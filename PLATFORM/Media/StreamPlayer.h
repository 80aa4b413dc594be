#pragma once
// Plays a stream or file address (an HLS playlist, an MP4, whatever GStreamer's decoders take)
// for a view on the main thread. GStreamer's threads fetch and decode; pictures wait in an app
// sink until a run-loop timer takes the one due on the run loop's clock and hands it over, so a
// headless run (a manual clock, the demo's pictures) sees the stream's frames at the clock's
// pace. Sound goes to the desktop's output with its devices (MediaDevices.h), else into a silent
// sink. The end of the stream or its failure comes through the main queue. Until the first
// picture (or the end, or ten seconds) the player counts as work in flight, so a scripted wait
// sees the picture.
// Main thread only, but for the counts.

#include "Foundation/Timer.h"
#include "UIKit/Drawing/Image.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

typedef struct _GstSample GstSample;

namespace media {

class StreamPlayerListener {
 public:
  virtual ~StreamPlayerListener() = default;
  virtual void streamPlayerShowsPicture(const ui::ImagePtr& picture) = 0;
  // The stream ended (`failed` false) or broke off; no picture comes after this.
  virtual void streamPlayerEnded(bool failed, const std::string& reason) = 0;
};

class StreamPlayer : public std::enable_shared_from_this<StreamPlayer> {
 public:
  // Starts fetching `url` (a file of the data folder or an address of the back end's own hosts,
  // MediaAddress.h); none when the media layer cannot start. Any other address is not opened: the
  // player ends failed through the main queue.
  static std::shared_ptr<StreamPlayer> start(const std::string& url, std::weak_ptr<StreamPlayerListener> listener);
  ~StreamPlayer();
  StreamPlayer(const StreamPlayer&) = delete;
  StreamPlayer& operator=(const StreamPlayer&) = delete;

  void pause();
  void resume();
  bool isPaused() const { return paused_; }
  // Stops the stream's threads; nothing more arrives.
  void stop();

  // Pictures handed over and sound buffers that reached the sound sink (any thread).
  std::uint64_t picturesShown() const { return pictures_; }
  std::uint64_t soundBuffers() const { return sound_->load(); }
  // Pictures the decoder has handed to the sink so far, shown or waiting (any thread).
  std::uint64_t picturesDecoded() const { return decoded_->load(); }
  // The most decoded pictures the sink keeps waiting before the decoder waits: a tick's worth at
  // the stream's rate and two more; none once stopped.
  unsigned picturesHeldAhead() const;
  // The pipelines of every player made so far whose GStreamer objects still exist: a stopped
  // player's go at once, with their decoders and picture buffers.
  static int pipelinesAlive();

  struct Pipeline;
  // The end or a failure, from the pipeline's bus through the main queue.
  void ended(bool failed, const std::string& reason);
  // The stream's end reached the sink: it ends once the pictures still waiting there are shown.
  void reachedEnd();
  // The pipeline finished a state change that went on after set_state returned (ASYNC_DONE).
  void settled();

 private:
  StreamPlayer() = default;
  static std::shared_ptr<StreamPlayer> refused(const std::string& reason);
  void tick();
  void showSample(GstSample* sample);  // hands the picture over and lets go of the sample
  // Asks the pipeline for PLAYING or PAUSED as the player is, unless a change is still settling.
  void applyWantedState();

  std::unique_ptr<Pipeline> pipeline_;
  std::weak_ptr<StreamPlayerListener> listener_;
  std::shared_ptr<void> workToken_;
  std::shared_ptr<foundation::Timer> timer_;
  std::shared_ptr<std::atomic<std::uint64_t>> sound_ = std::make_shared<std::atomic<std::uint64_t>>(0);
  std::shared_ptr<std::atomic<std::uint64_t>> decoded_ = std::make_shared<std::atomic<std::uint64_t>>(0);
  std::uint64_t pictures_ = 0;
  bool paused_ = false;
  bool over_ = false;
  bool soundLogged_ = false;
  bool endReached_ = false;
  bool settling_ = false;  // a state change returned ASYNC and its ASYNC_DONE has not come yet
  double clockStart_ = -1;      // the run loop's clock at the first picture
  double pausedAt_ = 0;
  double startedAt_ = 0;
  std::int64_t firstPts_ = -1;  // the time stamp shown at clockStart_, nanoseconds
  std::int64_t lastPts_ = -1;
};

}  // namespace media
