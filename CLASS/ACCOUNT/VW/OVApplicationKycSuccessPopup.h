#pragma once
// Tells the user that the identity documents went in for review: an illustration, a title, an
// explanation and a confirm button, the only way to close it (a background tap does nothing).
// 286 points wide. Held by the popup list while shown; main thread only.

#include "COMMON/POPUP/OVCardPopup.h"
#include "UIKit/UIKitForward.h"

#include <memory>

class OVApplicationKycSuccessPopup : public OVCardPopup {
 public:
  std::shared_ptr<ui::ImageView> imageView;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> subtitleLabel;
  std::shared_ptr<ui::Button> button;

  void setupViews() override;
  double widthAdaptePercent() const override { return 286 / shorterScreenSide(); }
};
