#pragma once
// Stand-in for the coupons' rules popup until that feature lands: a white rounded card with a
// title, the rules text on as many lines as it needs and a close button. 300 points wide. Held by
// the popup list while shown; main thread only.

#include "COMMON/POPUP/OVBasePopup.h"
#include "UIKit/Text/AttributedString.h"

#include <memory>
#include <string>

namespace ui {
class Label;
}

class OVRedpackageTipAlertView : public OVBasePopup {
 public:
  static std::shared_ptr<OVRedpackageTipAlertView> viewWithTitle(const std::string& title,
                                                                 const ui::AttributedString& contentAttributeText);
  std::shared_ptr<ui::Label> titleLabel, contentLabel;
  double widthAdaptePercent() const override { return 300 / shorterScreenSide(); }
};
