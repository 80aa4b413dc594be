#include "COMMON/CODE/OVApplicationCommonCodeController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/CODE/OVApplicationCommonCodeView.h"
#include "COMMON/CODE/OVUserPhoneCode.h"
#include "COMPONENT/INPUT/OVCodeBoxInputView.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "CATEGORY/UIImage+PureColor.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableView.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

// The navigation title and the button title of a type.
std::pair<std::string, std::string> textsOf(uint64_t type) {
  if (type == 0) return {OVLocalizedString("Setting_Write_Off"), OVLocalizedString("Setting_Write_Off")};
  if (type == 1) return {OVLocalizedString("User_Agent_Feedback"), OVLocalizedString("Btn_Submit")};
  return {"", ""};
}

}  // namespace

void OVApplicationCommonCodeController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  p_setupViews();
}

void OVApplicationCommonCodeController::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const auto [navigationTitle, buttonTitle] = textsOf(type);
  setTitle(navigationTitle);
  codeView = OVApplicationCommonCodeView::create();
  auto weak = foundation::weakSelf(this);
  codeView->codeView->textDidChangeBlock = [weak](const std::string&, bool complete) {
    auto self = weak.lock();
    if (self && self->submitButton) self->submitButton->setEnabled(complete);
  };
  codeView->resendBlock = [weak] {
    if (auto self = weak.lock()) self->p_resend();
  };
  auto table = tableView();
  table->setTableHeaderView(codeView);

  submitButton = std::make_shared<ui::Button>();
  submitButton->setTitle(buttonTitle, ui::ControlStateNormal);
  submitButton->setTitleColor(theme.themeTextColor, ui::ControlStateNormal);
  submitButton->titleLabel()->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  submitButton->setBackgroundImage(mx_imageWithPureColor(theme.mainColor), ui::ControlStateNormal);
  submitButton->setBackgroundImage(mx_imageWithPureColor(theme.disableColor), ui::ControlStateDisabled);
  submitButton->setCornerRadius(18);
  submitButton->setClipsToBounds(true);
  submitButton->setEnabled(false);
  submitButton->setAccessibilityIdentifier("confirm code");
  ov_addEvent(*submitButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_writeOffAction();
  });
  view()->addSubview(submitButton);
  ui::makeConstraints(*submitButton, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(15);
    m.right().equalTo(-15);
    m.bottom().equalTo(-35);
    m.height().equalTo(36);
  });
  auto inset = table->contentInset();
  inset.bottom = 86;
  table->setContentInset(inset);
  codeView->codeView->beginEdit();
}

void OVApplicationCommonCodeController::p_resend() {
  OVSendCodeToUserPhone(*this, [](ui::ViewController& self) {
    static_cast<OVApplicationCommonCodeController&>(self).codeView->requestCodeCompletion();
  });
}

void OVApplicationCommonCodeController::p_writeOffAction() {
  if (submitBlock) submitBlock(codeView->codeView->text());
}
