#include "SETTING/VC/OVApplicationEditPwdController.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "SETTING/VW/OVApplicationPwdInputCell.h"
#include "SETTING/VW/OVPwdEditParts.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Lists/TableView.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/LOGIN/VC/OVApplicationLogInController.h"
#include "USER/LOGIN/VC/OVPasswordRules.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPwdInputView.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

namespace {

struct RowSetup {
  const char* title;
  const char* placeholder;
  bool limited;
  bool ruleInPlaceholder;
};
constexpr RowSetup kRows[] = {
    {"Pwd_Edit_Old_InputTitle", "Pwd_Edit_Old_PlaceHolder", false, false},
    {"Pwd_Edit_New_InputTitle", "Pwd_Edit_New_PlaceHolder", true, true},
    {"Pwd_Edit_Confirm_InputTitle", "Pwd_Edit_Confirm_PlaceHolder", true, true},
};
constexpr const char* kAccessibility[] = {"current password", "new password", "confirm password"};

}  // namespace

void OVApplicationEditPwdController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  auto table = tableView();
  for (int64_t row = 0; row < 3; ++row) table->registerClass<OVApplicationPwdInputCell>(reuseidentiferWithIndex(row));
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setEstimatedRowHeight(60);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setTableHeaderView(headView());
  auto& save = nextButton();
  view()->addSubview(save);
  ui::makeConstraints(*save, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(24);
    m.right().equalTo(-24);
    m.height().equalTo(36);
    m.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(30));
  });
  table->reloadData();
}

const ui::ViewPtr& OVApplicationEditPwdController::headView() {
  if (!headView_) headView_ = OVPwdEditHeadView("Pwd_Edit_Title", "Pwd_Edit_RuleTip", view()->bounds().width());
  return headView_;
}

const std::shared_ptr<TransitionButton>& OVApplicationEditPwdController::nextButton() {
  if (!nextButton_) {
    auto weak = foundation::weakSelf(this);
    nextButton_ = OVPwdEditSaveButton([weak] {
      if (auto self = weak.lock()) self->p_onNextAction();
    });
  }
  return nextButton_;
}

ui::TableViewCellPtr OVApplicationEditPwdController::cellForRowAtIndexPath(ui::TableView& table,
                                                                           const ui::IndexPath& indexPath) {
  const int64_t row = std::clamp<int64_t>(indexPath.row, 0, 2);
  auto cell = std::dynamic_pointer_cast<OVApplicationPwdInputCell>(
      table.dequeueReusableCellWithIdentifier(reuseidentiferWithIndex(row), indexPath));
  auto input = cell->pwdInputView();
  const RowSetup& setup = kRows[row];
  input->textLengthLimit = setup.limited ? OVMaxPwdLength() : 0;
  input->nameLabel()->setText(OVLocalizedString(setup.title));
  input->textField()->setPlaceholder(setup.ruleInPlaceholder ? OVPwdPlaceholder(setup.placeholder)
                                                             : OVLocalizedString(setup.placeholder));
  input->textField()->setPlaceholderColor(OVApplicationThemeManager::sharedManager().subTitleColor);
  input->textField()->setAccessibilityLabel(kAccessibility[row]);
  (row == 0 ? originInputView : row == 1 ? pwdNewInputView : confirmInputView) = input;
  return cell;
}

void OVApplicationEditPwdController::p_onNextAction() {
  if (!originInputView || !pwdNewInputView || !confirmInputView) return;
  const std::string fresh = pwdNewInputView->textField()->text();
  const std::string again = confirmInputView->textField()->text();
  if (!OVPwdLengthInBounds(fresh)) {
    pwdNewInputView->showWarnMessage(OVLocalizedString("Login_Msg_PwdLength_Min"));
    return;
  }
  if (!isValidPwd(fresh)) {
    pwdNewInputView->showWarnMessage(OVLocalizedString("Register_Pwd_RuleTips"));
    return;
  }
  if (again.empty()) {
    confirmInputView->showWarnMessage(OVLocalizedString("Login_Msg_Pwd_Null"));
    return;
  }
  if (again != fresh) {
    confirmInputView->showWarnMessage(OVLocalizedString("Pwd_Msg_NotSame"));
    return;
  }
  nextButton()->startBtnAnimation();
  auto self = std::static_pointer_cast<OVApplicationEditPwdController>(shared_from_this());
  OVCustomerNetService::modifyPwdWithOriginPwd(originInputView->textField()->text(), fresh, std::nullopt,
                                               [self](const OVResponse& response) {
                                                 self->p_handleModifyResponse(response);
                                               });
}

void OVApplicationEditPwdController::p_handleModifyResponse(const OVResponse& response) {
  auto self = std::static_pointer_cast<OVApplicationEditPwdController>(shared_from_this());
  auto tell = [self, response] {
    if (self->modifyAnswerBlock) self->modifyAnswerBlock(response);
  };
  const int64_t code = response.responseCode;
  if (code == 200) {
    OVApplicationAnalytics::ov_logEvent("userSetPwd");
    OVCustomerManager::sharedManager().logout();
    nextButton()->stopSuccessActionAnimationWithCompletion([self, tell] {
      auto* navigation = self->navigationController();
      if (navigation && !navigation->viewControllers().empty()) {
        auto login = std::make_shared<OVApplicationLogInController>();
        login->setHidesBottomBarWhenPushed(true);
        const ui::ViewControllerPtr root = navigation->viewControllers().front();
        navigation->pushViewController(login, true);
        navigation->setViewControllers({root, login}, false);
      }
      tell();
    });
    return;
  }
  if (code == 500) {
    nextButton()->stopFailedActionAnimationWithCompletion([self, tell, message = response.responseMessage] {
      ov_showHUDMessage(self->view(), message);
      tell();
    });
    return;
  }
  (code == 604 ? originInputView : pwdNewInputView)->showRedErrorLineAndShake();
  nextButton()->stopSuccessActionAnimationWithCompletion([self, tell, message = response.responseMessage] {
    ov_showHUDMessage(self->view(), message);
    tell();
  });
}
