#pragma once
// The two ends of the message centre's type card: the strip under the last type row with a fold
// button (unfolded), and the small card that stands for the whole card while it is folded, with an
// unfold button and a red dot for unread notifications. The owner sets what the button does and
// whether the dot shows. The table holds them; main thread.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

class OVAdvisoryFooterView : public ui::View {
 public:
  static std::shared_ptr<OVAdvisoryFooterView> init();
  std::shared_ptr<ui::Button> button;
  std::shared_ptr<ui::View> container;
  std::function<void()> block;  // none: a press does nothing
  void layoutSubviews() override;

  using ui::View::View;
};

class OVAdvisoryFoldFooterView : public ui::View {
 public:
  static std::shared_ptr<OVAdvisoryFoldFooterView> init();
  std::shared_ptr<ui::Button> button;
  std::shared_ptr<ui::View> container;
  std::function<void()> block;  // none: a press does nothing
  std::shared_ptr<ui::View> badgeView;
  void layoutSubviews() override;

  using ui::View::View;
};
