#pragma once
// The rules popup of coupons and rewards: a white rounded card with a title, the caller's
// attributed text as given (its fonts, colours and paragraph style) on as many lines as it needs,
// and a close icon. 0.8 of the shorter screen side wide on every screen; shown centred by the
// caller with ov_showAlertPopupOn. Held by the popup list while shown; main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/Text/AttributedString.h"

#include <memory>
#include <string>

namespace ui {
class Button;
class Label;
}

class OVRedpackageTipAlertView : public OVBasePopup {
 public:
  // Built, sized to its texts and not yet shown.
  static std::shared_ptr<OVRedpackageTipAlertView> viewWithTitle(const std::string& title,
                                                                 const ui::AttributedString& contentAttributeText);
  double widthAdaptePercent() const override { return 0.8; }

  std::shared_ptr<ui::Label> titleLabel, contentLabel;
  std::shared_ptr<ui::Button> closeButton;
};
