#pragma once
// The safe-trading notice that the deposit and withdrawal forms show from their safe banner: a
// coloured header with a shield, three short paragraphs, and the customer-service and "I know"
// buttons. The wording (deposit or withdrawal) is fixed at creation. Customer service closes the
// popup first and then runs `serviceBlock`. 300 points wide. Main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/UIKitForward.h"

#include <functional>
#include <memory>

class OVApplicationTradingSafeAlert : public OVBasePopup {
 public:
  // YES: the withdrawal wording, NO: the deposit one.
  static std::shared_ptr<OVApplicationTradingSafeAlert> initWithType(bool isDraw);
  static std::shared_ptr<OVApplicationTradingSafeAlert> init() { return initWithType(true); }
  double widthAdaptePercent() const override { return 1; }

  bool isDraw() const { return isDraw_; }
  std::function<void()> serviceBlock;
  void p_serviceAction();
  void p_iknowAction();

  std::shared_ptr<ui::View> topContent;
  std::shared_ptr<ui::Label> titleLable, contentLabel;
  std::shared_ptr<ui::ImageView> shieldImageView;
  std::shared_ptr<ui::Button> serviceButton, iknowButton;

 private:
  void p_setupViews();
  bool isDraw_ = true;
};
