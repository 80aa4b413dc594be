#pragma once
// A navigation bar drawn inside a screen whose system bar is hidden: a back button at the left,
// a centred bold title and optional right buttons; the back action is the screen's. The screen's
// view holds it as a subview (vq_navgationBar only refers to it). Main thread only.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"
#include "UIKit/Controllers/ViewController.h"

#include <functional>
#include <memory>
#include <vector>

class OVNavigationBar : public ui::View {
 public:
  static std::shared_ptr<OVNavigationBar> create(const ui::Rect& frame = {});

  const std::shared_ptr<ui::Label>& titleLabel() const { return titleLabel_; }
  const std::shared_ptr<ui::Button>& backButton() const { return backButton_; }
  // The back button is a whole 44-point touch square centred on the bar's height: on a lower bar
  // it reaches this far below it, where a list laid under the bar should begin.
  static constexpr double kBackButtonSide = 44;
  static constexpr double backButtonReachBelow(double barHeight) {
    return barHeight < kBackButtonSide ? (kBackButtonSide - barHeight) / 2 : 0;
  }
  const std::shared_ptr<ui::Button>& rightButton() const { return rightButton_; }
  // 40 by 40, 13 points in from the right edge; an earlier right button stays in the bar.
  void setRightButton(std::shared_ptr<ui::Button> button);
  const std::vector<std::shared_ptr<ui::Button>>& rightButtons() const { return rightButtons_; }
  // Removes the single right button; spreads these 30 by 30 at equal gaps, 5 points from the
  // left and 13 from the right edge.
  void setRightButtons(std::vector<std::shared_ptr<ui::Button>> buttons);
  // What the back button does; without it the bar does nothing.
  std::function<void()> onBackActionBlock;
  // A right button that works as a switch.
  static void rightBtnClick(ui::Button& button) { button.setSelected(!button.isSelected()); }

  void layoutSubviews() override;

 private:
  OVNavigationBar() = default;
  void setupView();

  std::shared_ptr<ui::Label> titleLabel_;
  std::shared_ptr<ui::Button> backButton_;
  std::shared_ptr<ui::Button> rightButton_;
  std::vector<std::shared_ptr<ui::Button>> rightButtons_;
};

// The bar attached to a screen: writing a different one replaces the old bar in the screen's
// view; none removes it.
std::shared_ptr<OVNavigationBar> vq_navgationBar(ui::ViewController& screen);
void setVq_navgationBar(ui::ViewController& screen, const std::shared_ptr<OVNavigationBar>& bar);
