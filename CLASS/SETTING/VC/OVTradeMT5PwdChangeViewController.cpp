#include "SETTING/VC/OVTradeMT5PwdChangeViewController.h"

#include "ACCOUNT/API/OVTradeAccountNetService.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/BUTTON/TransitionButton.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Text/TextUnits.h"
#include "USER/LOGIN/VC/OVPasswordRules.h"
#include "USER/LOGIN/VW/INPUT/OVApplicationPwdInputView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <unicode/uchar.h>
#include <unicode/utf8.h>


namespace {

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

OVPwdChangeScreen::Row OVTradeMT5PwdChangeViewController::rowAt(int64_t row) const {
  switch (row) {
    case 0: return {16, OVLocalizedString("Pwd_Edit_Old_PlaceHolder"), "Pwd_Edit_Old_InputTitle"};
    case 1: return {0, OVLocalizedString("Pwd_Edit_New_PlaceHolder"), "Pwd_Edit_New_InputTitle"};
    default: return {0, OVLocalizedString("Pwd_Edit_Confirm_PlaceHolder"), "Pwd_Edit_Confirm_InputTitle"};
  }
}

void OVTradeMT5PwdChangeViewController::p_onNextAction() {
  if (!originInputView || !pwdNewInputView || !confirmInputView) return;
  const std::string origin = originInputView->textField()->text();
  const std::string fresh = pwdNewInputView->textField()->text();
  if (int64_t(ui::utf16Length(origin)) < OVMinPwdLength()) {
    originInputView->showWarnMessage(OVLocalizedString("Login_Msg_PwdLength_Min"));
    return;
  }
  if (!p_checkIsVaildPwdFormat(fresh)) {
    pwdNewInputView->showWarnMessage(OVLocalizedString("MT5_pwd_format_error"));
    return;
  }
  if (!p_confirmationMatches(fresh)) return;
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
      if (!navigation) return ov_showHUDMessage(self->view(), OVLocalizedString("Mt5_Pwd_Changed_Toast"));
      // The word stays on the screen the user is taken back to, not on the one that leaves.
      ov_showHUDMessage(navigation->view(), OVLocalizedString("Mt5_Pwd_Changed_Toast"));
      navigation->popViewController(true);
    });
    return;
  }
  auto tell = [weak, message = response.responseMessage] {
    if (auto self = weak.lock()) ov_showHUDMessage(self->view(), message);
  };
  p_showRefusal(code, tell);
}
