#pragma once
// The greeting after a registration: the live-account cash bonus (as cached when the popup is
// made), three next steps and a button that starts the live-account opening on the stack then on
// top, once the popup has gone. 315 points wide. Held by the popup list while shown; main thread.

#include "COMMON/POPUP/OVCardPopup.h"
#include "UIKit/UIKitForward.h"

#include <memory>
#include <string>

class OVEdgeLabel;

class OVApplicationRegisterSuccessPopup : public OVCardPopup {
 public:
  static std::shared_ptr<OVApplicationRegisterSuccessPopup> popup() {
    return OVBasePopup::create<OVApplicationRegisterSuccessPopup>();
  }

  std::shared_ptr<ui::ImageView> backgroundImageView;
  std::shared_ptr<ui::Button> closeButton;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> subTitleLabel;
  std::shared_ptr<OVEdgeLabel> cashBonusLabel;
  std::shared_ptr<ui::View> cashBonusBackgroundView;
  std::shared_ptr<ui::Label> flowLabel;
  std::shared_ptr<ui::Button> button;

  void setupViews() override;
  double widthAdaptePercent() const override { return 315 / shorterScreenSide(); }

  // The cached "openAccountCashBonus" without trailing zeros ("0" when none is known).
  static std::string cashBonusAmount();
  void p_onOpenLiveAction();
};
