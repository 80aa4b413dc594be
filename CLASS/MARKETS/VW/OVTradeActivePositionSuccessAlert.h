#pragma once
// The centred alert after a user's first market order while they have a live account but neither
// a live position nor a first deposit: it names the largest first-deposit cash bonus (as cached
// when the alert is made) and offers to deposit now or to see the order in the Trade tab. Its
// buttons act on their own and hold it weakly. Held by the popup list while shown; main thread only.

#include "COMMON/POPUP/OVCardPopup.h"

#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <memory>

class OVTradeActivePositionSuccessAlert : public OVCardPopup {
 public:
  static std::shared_ptr<OVTradeActivePositionSuccessAlert> alert() {
    return OVBasePopup::create<OVTradeActivePositionSuccessAlert>();
  }

  std::shared_ptr<ui::ImageView> imageView;
  std::shared_ptr<ui::Button> closeButton;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> subtitleLabel;
  std::shared_ptr<ui::Button> depositButton;
  std::shared_ptr<ui::Button> orderButton;

  void setupViews() override;
  // 315 points wide in either orientation.
  double widthAdaptePercent() const override { return 315 / shorterScreenSide(); }

  // "$" and the cached bonus without trailing zeros ("$0" when none is known).
  static std::string bonusAmountText();
  void p_onOrderAction();
};
