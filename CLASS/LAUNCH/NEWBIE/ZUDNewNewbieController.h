#pragma once
// The quote-detail coach mark: dims the screen below, highlights a copy of its more button at the
// top right with an arrow and a bubble, and closes on I-know or any touch. The symbol detail
// screen presents it once per installation (presentOnFirstAppearance). Main thread only.

#include "BASE/OVApplicationBaseViewController.h"
#include "UIKit/UIKitForward.h"

#include <memory>

class OVNewbieTextLabel;

// Defaults key: YES once the coach mark has been presented on this device.
inline constexpr const char* kQuotationFirstAppearKey = "kQuotationFirstAppearKey_3.0.0";

class ZUDNewNewbieController : public OVApplicationBaseViewController {
 public:
  ZUDNewNewbieController();
  void viewDidLoad() override;
  bool zud_navigationBarHidden() const override { return true; }
  void touchesBegan(const ui::TouchSet& touches, const ui::TouchEvent& event) override;

  // What the symbol detail screen does as it appears: presents the coach mark from `presenter`'s
  // navigation controller when the key is still NO, and stores YES at once.
  static void presentOnFirstAppearance(ui::ViewController& presenter);

  std::shared_ptr<ui::View> coverView;
  std::shared_ptr<ui::Button> moreButton;
  std::shared_ptr<ui::ImageView> downArrowImageView;
  // Kept by the view tree; named here for tests.
  std::weak_ptr<OVNewbieTextLabel> bubble;
  std::weak_ptr<ui::Button> iknowButton;

 private:
  void p_setupViews();
};
