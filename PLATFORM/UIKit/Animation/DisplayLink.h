#pragma once
// A frame callback on the main run loop: calls its block about 60 times a second on the process
// clock (in every run loop mode, so it keeps going while a finger tracks), with the frame's time.
// Animations, scroll deceleration and the chart's live redraw run on it; on the manual clock a
// test moves through frames by advancing time. Main thread only.

#include "Foundation/Timer.h"

#include <functional>
#include <memory>

namespace ui {

class DisplayLink {
 public:
  static constexpr double kFrameInterval = 1.0 / 60;
  // The block receives the frame's time on the Clock::now() scale.
  using Block = std::function<void(double timestamp)>;

  // Starts at once; the first frame comes one interval from now.
  explicit DisplayLink(Block block);
  ~DisplayLink();
  DisplayLink(const DisplayLink&) = delete;
  DisplayLink& operator=(const DisplayLink&) = delete;

  // Paused links keep their block but call nothing.
  void setPaused(bool paused);
  bool isPaused() const { return paused_; }
  // Stops for good; safe inside the link's own block.
  void invalidate();
  // False too once the run loop dropped the link's timer (tests empty the loop between cases).
  bool isValid() const { return timer_ && timer_->isValid(); }

 private:
  std::shared_ptr<const Block> block_;
  std::shared_ptr<foundation::Timer> timer_;
  bool paused_ = false;
};

}  // namespace ui
