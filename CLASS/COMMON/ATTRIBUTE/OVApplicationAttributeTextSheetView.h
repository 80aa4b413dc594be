#pragma once
// A bottom sheet, as wide as the screen, showing a styled rules text with a close button at the
// top right; its height is the text's at the screen's short side less 30, plus 100. Built
// completely when made, shown by the caller as a sheet of its screen. Main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/Text/AttributedString.h"
#include "UIKit/UIKitForward.h"

#include <memory>

class OVApplicationAttributeTextSheetView : public OVBasePopup {
 public:
  static std::shared_ptr<OVApplicationAttributeTextSheetView> viewWithAttributeString(ui::AttributedString attr);
  double widthAdaptePercent() const override { return 1; }

  ui::AttributedString attr;
  std::shared_ptr<ui::Label> label;
  std::shared_ptr<ui::Button> closeButton;

 private:
  void p_setupViews();
};
