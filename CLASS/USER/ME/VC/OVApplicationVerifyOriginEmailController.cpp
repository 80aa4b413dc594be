#include "USER/ME/VC/OVApplicationVerifyOriginEmailController.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Text/TextUnits.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationSMSCodeInputView.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ME/VC/OVApplicationEmailEditController.h"
#include "USER/ME/VC/OVApplicationEmailFormParts.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/ROUTER/UIViewController+Jump.h"

namespace {

using A = ui::LayoutAttribute;

std::string boundAddress() {
  auto user = OVCustomerManager::sharedManager().user();
  return user ? user->email : "";
}

}  // namespace

const ui::ViewPtr& OVApplicationVerifyOriginEmailController::headView() {
  if (!headView_)
    headView_ = OVEmailFormHead(view()->bounds().width(), OVLocalizedString("Email_Verify_Title") + "\n" + boundAddress(),
                                OVLocalizedString("Email_Verify_Tip"), 30);
  return headView_;
}

const std::shared_ptr<TransitionButton>& OVApplicationVerifyOriginEmailController::nextButton() {
  if (!nextButton_) {
    nextButton_ = OVEmailFormButton(OVLocalizedString("Btn_Next"));
    nextButton_->setAccessibilityIdentifier("next");
    auto weak = foundation::weakSelf(this);
    ov_addEvent(*nextButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
      if (auto self = weak.lock()) self->p_onNextAction();
    });
  }
  return nextButton_;
}

const ui::ViewPtr& OVApplicationVerifyOriginEmailController::footView() {
  if (!footView_) {
    footView_ = std::make_shared<ui::View>();
    auto weak = foundation::weakSelf(this);
    auto help = ov_buttonInitWithTitle(OVLocalizedString("Btn_NeedHelp"), OVApplicationThemeManager::sharedManager().titleColor,
                                       ui::Font::boldSystemFont(16), [weak](ui::Button&) {
                                         if (auto self = weak.lock()) self->p_onHelpAction();
                                       });
    auto& next = nextButton();
    footView_->addSubview(help);
    footView_->addSubview(next);
    ui::makeConstraints(*help, [&](ui::ConstraintMaker& m) {
      m.top().equalTo(0);
      m.left().equalTo(20);
      m.right().equalTo(-20);
      m.height().equalTo(36);
    });
    ui::makeConstraints(*next, [&](ui::ConstraintMaker& m) {
      m.left().right().equalTo(help);
      m.top().equalTo(ui::anchor(help, A::Bottom)).offset(5);
      m.height().equalTo(36);
      m.bottom().equalTo(0);
    });
  }
  return footView_;
}

const std::shared_ptr<OVApplicationSMSCodeInputView>& OVApplicationVerifyOriginEmailController::smsCodeInputView() {
  if (!smsCodeInputView_) {
    smsCodeInputView_ = OVApplicationSMSCodeInputView::createWithType({}, false);
    auto& field = smsCodeInputView_->textField();
    field->setPlaceholder(OVLocalizedString("Email_Edit_VerifyCodePlaceHolder"));
    field->setPlaceholderColor(OVApplicationThemeManager::sharedManager().subTitleColor);
    field->setFont(field->font());
    field->setAccessibilityIdentifier("e-mail code");
    smsCodeInputView_->updateDest(boundAddress(), false);
  }
  return smsCodeInputView_;
}

void OVApplicationVerifyOriginEmailController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  auto table = tableView();
  OVEmailFormTable(*table);
  table->setTableHeaderView(headView());
  auto& foot = footView();
  view()->addSubview(foot);
  ui::makeConstraints(*foot, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(0);
    m.right().equalTo(0);
    m.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(40));
  });
  table->reloadData();
}

ui::TableViewCellPtr OVApplicationVerifyOriginEmailController::cellForRowAtIndexPath(ui::TableView&,
                                                                                     const ui::IndexPath&) {
  if (!cell_) cell_ = OVEmailFormCell(smsCodeInputView());
  return cell_;
}

void OVApplicationVerifyOriginEmailController::p_onNextAction() {
  const std::string code = smsCodeInputView()->textField()->text();
  if (ui::utf16Length(code) < 4) {
    smsCodeInputView()->showWarnMessage(OVLocalizedString("Login_Msg_CodeLength_Min"));
    return;
  }
  nextButton()->startBtnAnimation();
  auto self = std::static_pointer_cast<OVApplicationVerifyOriginEmailController>(shared_from_this());
  OVCustomerNetService::checkCodeWithdest(boundAddress(), std::string("EMAIL"), code, std::nullopt,
                                          [self, code](const OVResponse& response) {
                                            auto tell = [self, response] {
                                              if (self->verifyAnswerBlock) self->verifyAnswerBlock(response);
                                            };
                                            if (response.responseCode == 200) {
                                              self->nextButton()->stopSuccessActionAnimationWithCompletion([self, code, tell] {
                                                auto edit = OVApplicationEmailEditController::initWithLocation(1, code);
                                                edit->setHidesBottomBarWhenPushed(true);
                                                if (auto* navigation = self->navigationController())
                                                  navigation->pushViewController(edit, true);
                                                tell();
                                              });
                                              return;
                                            }
                                            const bool codeRefused =
                                                response.responseCode == 630 || response.responseCode == 631;
                                            if (codeRefused) self->smsCodeInputView()->showRedErrorLineAndShake();
                                            auto show = [self, tell, message = response.responseMessage] {
                                              ov_showHUDMessage(self->view(), message);
                                              tell();
                                            };
                                            if (codeRefused) self->nextButton()->stopSuccessActionAnimationWithCompletion(show);
                                            else self->nextButton()->stopFailedActionAnimationWithCompletion(show);
                                          });
}

void OVApplicationVerifyOriginEmailController::p_onHelpAction() { gotoDefaultCustomServiceController(*this); }
