#pragma once
// The popup that tells how a withdrawal reduces the cash bonus: a headline, a fold-out reason
// under its toggle, and the action buttons (two short titles side by side, otherwise stacked).
// An action's block runs after the popup has closed; a tap on the dimmed background closes it and
// runs none. 70 points narrower than the shorter screen side. Main thread only.

#include "COMMON/POPUP/OVPopup.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/UIKitForward.h"

#include <memory>
#include <string>
#include <vector>

class OVApplicationWithdrawRewardDeductAlert : public OVBasePopup {
 public:
  using Actions = OVPopup::Actions;
  static std::shared_ptr<OVApplicationWithdrawRewardDeductAlert> viewWithTitle(std::string title, std::string content,
                                                                               std::string buttonTitle, Actions actions);
  double widthAdaptePercent() const override;

  const std::string& title() const { return title_; }
  const std::string& content() const { return content_; }
  const std::string& buttonTitle() const { return buttonTitle_; }
  const Actions& actions() const { return actions_; }
  bool open() const { return open_; }
  double contentViewHeight() const { return contentViewHeight_; }

  std::shared_ptr<ui::Label> titleL, contentL;
  std::shared_ptr<ui::Button> reasonB;
  ui::ViewPtr contentView, line;
  std::vector<std::shared_ptr<ui::Button>> actionButtons;
  std::vector<ui::ViewPtr> dividers;  // between the buttons
  // Whether the two buttons stand side by side.
  bool sideBySide() const { return sideBySide_; }

  void p_setupViews();
  void p_onReasonAction();

 private:
  void p_layout();
  void layoutButtons(double top);
  std::string title_, content_, buttonTitle_;
  Actions actions_;
  bool open_ = false;
  bool sideBySide_ = false;
  double contentViewHeight_ = 0;
};
