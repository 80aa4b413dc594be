#include "USER/ME/VC/OVApplicationEmailEmailSuccessController.h"

#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/ME/VC/OVApplicationEmailEditController.h"
#include "USER/ME/VC/OVApplicationVerifyOriginEmailController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
using A = ui::LayoutAttribute;
}

void OVApplicationEmailEmailSuccessController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  auto& theme = OVApplicationThemeManager::sharedManager();
  navigationItem()->setHidesBackButton(true);
  auto root = view();
  auto content = std::make_shared<ui::View>();
  root->addSubview(content);
  ui::makeConstraints(*content, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(100);
    m.left().equalTo(0);
    m.width().equalTo(ui::anchor(root, A::Width));
  });
  auto image = std::make_shared<ui::ImageView>(ui::Image::named("zud_icon_success"));
  auto label = std::make_shared<ui::Label>();
  label->setText(OVLocalizedString("Msg_Successful"));
  label->setFont(ui::Font::systemFont(20, ui::FontWeight::Medium));
  label->setTextColor(theme.titleColor);
  auto weak = foundation::weakSelf(this);
  confirmButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Confirm"), theme.themeTextColor, ui::Font::systemFont(16),
                                         [weak](ui::Button&) {
                                           if (auto self = weak.lock()) self->onConfirmAciton();
                                         });
  confirmButton->setBackgroundColor(theme.mainColor);
  confirmButton->setCornerRadius(18);
  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{image, label, confirmButton}) content->addSubview(v);
  ui::makeConstraints(*image, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(0);
    m.centerX().equalTo(0);
  });
  ui::makeConstraints(*label, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(image, A::Bottom)).offset(50);
    m.centerX().equalTo(0);
  });
  ui::makeConstraints(*confirmButton, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(label, A::Bottom)).offset(50);
    m.centerX().equalTo(0);
    m.height().equalTo(36);
    m.width().equalTo(ui::anchor(content, A::Width)).multipliedBy(0.9);
    m.bottom().equalTo(0);
  });
}

void OVApplicationEmailEmailSuccessController::onConfirmAciton() {
  auto* navigation = navigationController();
  if (!navigation) return;
  // Back to the screen that opened the flow: the one below the first e-mail screen.
  const auto& stack = navigation->viewControllers();
  for (size_t i = 1; i < stack.size(); ++i) {
    if (std::dynamic_pointer_cast<OVApplicationEmailEditController>(stack[i]) ||
        std::dynamic_pointer_cast<OVApplicationVerifyOriginEmailController>(stack[i])) {
      navigation->popToViewController(*stack[i - 1], true);
      return;
    }
  }
  navigation->popToRootViewController(true);
}
