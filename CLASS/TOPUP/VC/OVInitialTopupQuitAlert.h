#pragma once
// Asks the user to confirm leaving a deposit started from the promotion page: a banner, a title,
// a text, a continue button that only closes it and a give-up button that closes it and then runs
// `giveupBlock`; a background tap only closes it. 282 points wide, as tall as its texts need.
// Held by the popup list while shown; main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/UIKitForward.h"

#include <functional>
#include <memory>

class OVInitialTopupQuitAlert : public OVBasePopup {
 public:
  static std::shared_ptr<OVInitialTopupQuitAlert> init() { return create<OVInitialTopupQuitAlert>(); }
  void setGiveupBlock(std::function<void()> block) { giveupBlock_ = std::move(block); }

  std::shared_ptr<ui::Label> titleL, contentL;
  std::shared_ptr<ui::Button> continueB, quitB;

  void setupViews() override;
  double widthAdaptePercent() const override { return 282 / shorterScreenSide(); }

 private:
  std::function<void()> giveupBlock_;
};
