#pragma once
// The small floating tab of the logged-out Me tab: feedback above, customer service below, a
// short line between them; its left corners are rounded (the right side touches the screen's
// edge). 60 x 108 points; the owning screen places it and wires the buttons. Main thread only.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/View.h"

#include <memory>

class OVApplicationMineUnloginFeedbackAndServiceView : public ui::View {
 public:
  static constexpr double kWidth = 60;
  static constexpr double kHeight = 108;

  static std::shared_ptr<OVApplicationMineUnloginFeedbackAndServiceView> create();
  ui::Size intrinsicContentSize() const override { return {kWidth, kHeight}; }

  const std::shared_ptr<ui::Button>& feedbackButton() const { return feedbackButton_; }
  const std::shared_ptr<ui::Button>& serviceButton() const { return serviceButton_; }
  const ui::ViewPtr& seperator() const { return seperator_; }

 private:
  void p_setupViews();

  std::shared_ptr<ui::Button> feedbackButton_, serviceButton_;
  ui::ViewPtr seperator_;
};
