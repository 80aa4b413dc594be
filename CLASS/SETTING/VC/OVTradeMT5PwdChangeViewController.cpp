#include "SETTING/VC/OVTradeMT5PwdChangeViewController.h"

#include "ACCOUNT/API/OVTradeAccountNetService.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "SETTING/VW/OVApplicationPwdInputCell.h"
#include "SETTING/VW/OVPwdEditParts.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Text/TextUnits.h"
#include "USER/LOGIN/VC/OVPasswordRules.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPwdInputView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>

#include <algorithm>

namespace {

struct MT5PwdRow {
  int64_t limit;
  const char* placeholder;
  const char* title;
  const char* accessibility;
};
constexpr MT5PwdRow kMT5PwdRows[] = {
    {16, "Pwd_Edit_Old_PlaceHolder", "Pwd_Edit_Old_InputTitle", "current password"},
    {0, "Pwd_Edit_New_PlaceHolder", "Pwd_Edit_New_InputTitle", "new password"},
    {0, "Pwd_Edit_Confirm_PlaceHolder", "Pwd_Edit_Confirm_InputTitle", "confirm password"},
};

bool mt5PwdSpecial(UChar32 c) {
  return (c >= 0x21 && c <= 0x2F) || (c >= 0x3A && c <= 0x40) || c == 0x5B || (c >= 0x5D && c <= 0x60) ||
         (c >= 0x7B && c <= 0x7E);
}

}  // namespace

bool OVTradeMT5PwdChangeViewController::p_checkIsVaildPwdFormat(std::string_view password) {
  const size_t length = ui::utf16Length(password);
  if (length < 8 || length > 16) return false;
  bool digit = false, lower = false, upper = false, special = false;
  const auto* bytes = reinterpret_cast<const uint8_t*>(password.data());
  const int32_t size = static_cast<int32_t>(password.size());
  for (int32_t i = 0; i < size;) {
    UChar32 c;
    U8_NEXT(bytes, i, size, c);
    if (c < 0) continue;
    digit |= u_charType(c) == U_DECIMAL_DIGIT_NUMBER;
    lower |= c >= 'a' && c <= 'z';
    upper |= c >= 'A' && c <= 'Z';
    special |= mt5PwdSpecial(c);
  }
  return int(digit) + int(lower) + int(upper) + int(special) >= 2;
}

void OVTradeMT5PwdChangeViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  auto table = tableView();
  for (int64_t row = 0; row < 3; ++row) table->registerClass<OVApplicationPwdInputCell>(reuseidentiferWithIndex(row));
  table->setTableHeaderView(headView());
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setEstimatedRowHeight(60);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  auto& save = nextButton();
  view()->addSubview(save);
  ui::makeConstraints(*save, [](ui::ConstraintMaker& m) {
    m.left().equalTo(24);
    m.right().equalTo(-24);
    m.height().equalTo(36);
    m.bottom().equalTo(-QDLDeviceInfo::safeAreaBottomAdapter(30));
  });
  table->reloadData();
}

const ui::ViewPtr& OVTradeMT5PwdChangeViewController::headView() {
  if (!headView_) headView_ = OVPwdEditHeadView("MT5_Pwd_Edit_Title", "MT5_Pwd_Edit_RuleTip", view()->bounds().width());
  return headView_;
}

const std::shared_ptr<TransitionButton>& OVTradeMT5PwdChangeViewController::nextButton() {
  if (!nextButton_) {
    auto weak = foundation::weakSelf(this);
    nextButton_ = OVPwdEditSaveButton([weak] {
      if (auto self = weak.lock()) self->p_onNextAction();
    });
  }
  return nextButton_;
}

ui::TableViewCellPtr OVTradeMT5PwdChangeViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                             const ui::IndexPath& indexPath) {
  const int64_t row = std::clamp<int64_t>(indexPath.row, 0, 2);
  auto cell = std::dynamic_pointer_cast<OVApplicationPwdInputCell>(
      table.dequeueReusableCellWithIdentifier(reuseidentiferWithIndex(row), indexPath));
  auto input = cell->pwdInputView();
  const MT5PwdRow& setup = kMT5PwdRows[row];
  input->textLengthLimit = setup.limit;
  input->nameLabel()->setText(OVLocalizedString(setup.title));
  input->textField()->setPlaceholder(OVLocalizedString(setup.placeholder));
  input->textField()->setPlaceholderColor(OVApplicationThemeManager::sharedManager().subTitleColor);
  input->textField()->setAccessibilityLabel(setup.accessibility);
  (row == 0 ? originInputView : row == 1 ? pwdNewInputView : confirmInputView) = input;
  return cell;
}

void OVTradeMT5PwdChangeViewController::p_onNextAction() {
  if (!originInputView || !pwdNewInputView || !confirmInputView) return;
  const std::string origin = originInputView->textField()->text();
  const std::string fresh = pwdNewInputView->textField()->text();
  const std::string again = confirmInputView->textField()->text();
  if (int64_t(ui::utf16Length(origin)) < OVMinPwdLength()) {
    originInputView->showWarnMessage(OVLocalizedString("Login_Msg_PwdLength_Min"));
    return;
  }
  if (!p_checkIsVaildPwdFormat(fresh)) {
    pwdNewInputView->showWarnMessage(OVLocalizedString("MT5_pwd_format_error"));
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
  const OVTradeAccountModel* live = OVTradeAccountManager::shardManager().liveAccount();
  if (!live || live->accountId.empty()) {
    // An empty id would leave the back end to pick an account for us.
    ov_showHUDMessage(view(), OVLocalizedString("MT5_Msg_NoLiveAccount"));
    return;
  }
  nextButton()->startBtnAnimation();
  auto weak = foundation::weakSelf(this);
  OVTradeAccountNetService::changeMTAccountPwdWithAccountID(live->accountId, origin, fresh, std::nullopt,
                                                            [weak](const OVResponse& response) {
                                                              if (auto self = weak.lock())
                                                                self->p_handleChangeResponse(response);
                                                            });
}

void OVTradeMT5PwdChangeViewController::p_handleChangeResponse(const OVResponse& response) {
  auto weak = foundation::weakSelf(this);
  const int64_t code = response.responseCode;
  if (code == 200) {
    nextButton()->stopSuccessActionAnimationWithCompletion([weak] {
      auto self = weak.lock();
      if (!self) return;
      auto* navigation = self->navigationController();
      if (!navigation) return ov_showHUDMessage(self->view(), OVLocalizedString("Msg_Success"));
      // The word stays on the screen the user is taken back to, not on the one that leaves.
      ov_showHUDMessage(navigation->view(), OVLocalizedString("Msg_Success"));
      navigation->popViewController(true);
    });
    return;
  }
  auto tell = [weak, message = response.responseMessage] {
    if (auto self = weak.lock()) ov_showHUDMessage(self->view(), message);
  };
  if (code == 500) {
    nextButton()->stopFailedActionAnimationWithCompletion(tell);
    return;
  }
  (code == 604 ? originInputView : pwdNewInputView)->showRedErrorLineAndShake();
  nextButton()->stopSuccessActionAnimationWithCompletion(tell);
}
