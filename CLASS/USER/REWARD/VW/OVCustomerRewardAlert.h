#pragma once
// The bottom sheet that explains a bonus figure: a title, a short text with the figures set large,
// and a shaded box with the explanation from the bonus rules. As wide as the screen, its top
// corners rounded; no buttons: a tap outside closes it. Built once from its three values. The
// popup list holds it while shown; main thread only.

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "UIKit/Text/AttributedString.h"

#include <memory>
#include <string>

class OVEdgeLabel;
namespace ui {
class Label;
}

class OVCustomerRewardAlert : public OVBasePopup {
 public:
  static std::shared_ptr<OVCustomerRewardAlert> initWithTitle(const std::string& title, const ui::AttributedString& attr1,
                                                              const ui::AttributedString& attr2);
  double widthAdaptePercent() const override { return 1; }

  std::string title;
  ui::AttributedString attr1, attr2;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<OVEdgeLabel> textLabel, explanationLabel;

 private:
  void buildViews();
};
