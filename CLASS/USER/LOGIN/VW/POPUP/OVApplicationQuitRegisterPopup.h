#pragma once
// Asks a visitor leaving the registration screen whether to give up the new-user reward (the
// total welcome bonus, as cached when the popup is made). Continue only closes it; give up closes
// it and then pops the screen on top. 315 points wide. Held by the popup list while shown; main
// thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/UIKitForward.h"

#include <memory>
#include <string>

class OVApplicationQuitRegisterPopup : public OVBasePopup {
 public:
  // Shows a new popup centred on `controller`; always yes: the caller must stay.
  static bool shouldShowOn(const ui::ViewControllerPtr& controller);

  std::shared_ptr<ui::View> container;
  std::shared_ptr<ui::ImageView> imageView;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> rewardLabel;
  std::shared_ptr<ui::Label> rewardTextLabel;
  std::shared_ptr<ui::Button> cancelButton;
  std::shared_ptr<ui::Button> continueButton;

  void setupViews() override;
  double widthAdaptePercent() const override { return 315 / shorterScreenSide(); }

  // The cached "totalWelcomeBonus" without trailing zeros ("0" when none is known).
  static std::string totalBonusAmount();
};
