#pragma once
// The full-screen player's controls: a close button at the top, and along the bottom a play and
// pause button, the progress of the clip and its time ("0:03 / 0:08"). They follow the player on
// a short clock while shown. Main thread.

#include "Foundation/Timer.h"
#include "Media/MoviePlayer.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/ProgressView.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>
#include <string>

class ICAVPlayerControls : public ui::View {
 public:
  // Lays the controls over `bounds` (the player's), the bars clear of the screen's safe edges.
  static std::shared_ptr<ICAVPlayerControls> controlsFor(std::weak_ptr<media::MoviePlayer> player,
                                                         const ui::Rect& bounds, std::function<void()> close);
  ~ICAVPlayerControls() override;

  // "m:ss / m:ss", or the time alone while the length is not known.
  static std::string timeText(double current, double duration);
  // Reads the player again: the button's picture and name, the progress, the time.
  void refresh();
  void stop();

  const std::shared_ptr<ui::Button>& closeButton() const { return close_; }
  const std::shared_ptr<ui::Button>& playButton() const { return play_; }
  const std::shared_ptr<ui::ProgressView>& progress() const { return progress_; }
  const std::shared_ptr<ui::Label>& timeLabel() const { return time_; }

  bool pointInside(ui::Point p) const override;

 private:
  void togglePlay();

  std::weak_ptr<media::MoviePlayer> player_;
  std::shared_ptr<ui::Button> close_, play_;
  std::shared_ptr<ui::ProgressView> progress_;
  std::shared_ptr<ui::Label> time_;
  std::shared_ptr<foundation::Timer> timer_;
};
