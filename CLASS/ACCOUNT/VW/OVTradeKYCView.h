#pragma once
// The panel under the live KYC cards that tells where the identity check stands (to do, under
// review, rejected) and leads to it. Filled once, when made. Main thread only.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>

class OVTradeKYCView : public ui::View {
 public:
  static std::shared_ptr<OVTradeKYCView> create();

  std::shared_ptr<ui::View> container;
  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::Label> subtitleLabel;
  std::shared_ptr<ui::Button> button;

 private:
  void p_setupViews();
  void handleKycStatus();
};
