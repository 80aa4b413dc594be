#pragma once
// The delete zone of the floating windows: a 220 x 100 box at the bottom of the window showing
// the top of a dark disc as a dome, with a bin icon and caption; red while a dragged bubble is
// over it. The manager owns the one zone and slides it in and out. Main thread only.

#include "UIKit/Views/View.h"

#include <memory>

namespace ui {
class Button;
}

class OVSuspendBallDeleteView : public ui::View {
 public:
  static constexpr double kWidth = 220, kHeight = 100;
  // The zone built at 220 x 100.
  static std::shared_ptr<OVSuspendBallDeleteView> init();
  OVSuspendBallDeleteView();

  bool highlighted() const { return highlighted_; }
  void setHighlighted(bool highlighted);

  ui::ViewPtr circleView;
  std::shared_ptr<ui::Button> deleteB;

 private:
  void p_setupViews();
  bool highlighted_ = false;
};
