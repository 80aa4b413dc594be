#include "TRADE/VC/OVTradeNewbieController.h"

#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Views/Button.h"

OVTradeNewbieController::OVTradeNewbieController() : OVPlaceholderController("Trade guide") {
  setModalPresentationStyle(ui::ModalPresentationStyle::OverFullScreen);
}

void OVTradeNewbieController::viewDidLoad() {
  OVPlaceholderController::viewDidLoad();
  skipButton = std::make_shared<ui::Button>();
  skipButton->setTitle("Skip", ui::ControlStateNormal);
  skipButton->setTitleColor(ui::Color::rgb255(51, 51, 51), ui::ControlStateNormal);
  skipButton->setAccessibilityLabel("skip");
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*skipButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_skip();
  });
  view()->addSubview(skipButton);
}

void OVTradeNewbieController::viewDidLayoutSubviews() {
  OVPlaceholderController::viewDidLayoutSubviews();
  skipButton->setFrame({view()->bounds().width() - 80, 50, 64, 32});
}

void OVTradeNewbieController::p_skip() { dismissViewController(false); }
