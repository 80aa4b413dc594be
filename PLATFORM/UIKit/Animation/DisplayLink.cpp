#include "UIKit/Animation/DisplayLink.h"

#include "Foundation/Clock.h"

namespace ui {

DisplayLink::DisplayLink(Block block) : block_(std::make_shared<const Block>(std::move(block))) {
  std::weak_ptr<const Block> weakBlock = block_;
  timer_ = foundation::Timer::scheduledTimerWithTimeInterval(
      kFrameInterval, true,
      [weakBlock](foundation::Timer&) {
        // The link may be destroyed by its own block; the local copy keeps the closure alive.
        if (auto b = weakBlock.lock()) (*b)(foundation::Clock::current().now());
      },
      foundation::RunLoopMode::Common);
}

DisplayLink::~DisplayLink() { invalidate(); }

void DisplayLink::setPaused(bool paused) {
  if (paused == paused_ || !timer_) return;
  paused_ = paused;
  timer_->setFireDate(paused ? foundation::Timer::distantFuture
                             : foundation::Clock::current().now() + kFrameInterval);
}

void DisplayLink::invalidate() {
  if (!timer_) return;
  timer_->invalidate();
  timer_.reset();
}

}  // namespace ui
