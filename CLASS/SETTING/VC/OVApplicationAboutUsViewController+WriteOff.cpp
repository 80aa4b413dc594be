// Account deletion, started from the about-us screen's red row. Two routes: a user whose current
// trading account is a demo (or who has none) deletes at once after an SMS code and is logged out
// on the device; every other user passes the pending-request, open-position and
// withdrawable-funds checks and sends the identity form, whose request the server reviews. The
// route only picks screens: the back end decides what may be deleted. Answers hold the about-us
// screen weakly.

#include "SETTING/VC/OVApplicationAboutUsViewController.h"

#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/CODE/OVApplicationCommonCodeController.h"
#include "COMMON/CODE/OVUserPhoneCode.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "SETTING/VC/OVApplicationWriteOffInfoViewController.h"
#include "SETTING/VW/OVApplicationWriteOffReviewSheetView.h"
#include "UIKit/Controllers/NavigationController.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "WITHDRAW/API/OVApplicationWithdrawNetService.h"

namespace {

// Above this withdrawable amount the user must withdraw first.
constexpr const char* kWithdrawableLimit = "25";
constexpr double kCodePageDelay = 0.5;

std::shared_ptr<ZUDAlertAction> action(const char* key, std::uint64_t type, std::function<void()> block = nullptr) {
  return ZUDAlertAction::actionWithTitle(OVLocalizedString(key), type, std::move(block));
}

std::string minus(const std::string& one, const std::string& two) {
  return mx_decimalWithType(1, one, two).value_or("0");
}

}  // namespace

bool OVApplicationAboutUsViewController::p_takesDemoRoute() {
  auto& manager = OVTradeAccountManager::shardManager();
  const auto* current = manager.currentAccount();
  return (current && current->isDemoAccount()) || manager.status() == 0;
}

// A ---
void OVApplicationAboutUsViewController::writeOff() {
  if (p_takesDemoRoute()) return p_continueWriteOff();
  p_writeoff_request();
}

// B ---
void OVApplicationAboutUsViewController::p_writeoff_request() {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVCustomerNetService::getDestroyStatusWithCompletionBlock([weak](const OVResponse& response) {
    auto self = weak.lock();
    if (!self) return;
    if (response.responseCode == 552) return self->p_writeoff_position();  // nothing pending: the HUD stays
    ov_dismissHUDLoading(self->view());
    if (response.responseCode != 200) return ov_showHUDMessage(self->view(), response.responseMessage);
    const auto* status = response.responseData.if_string();
    if (status && *status == "SUBMIT") {
      OVBasePopup::create<OVApplicationWriteOffReviewSheetView>()->ov_showSheetPopupOn(self);
      return;
    }
    // Any other status: the account is gone.
    OVCustomerManager::sharedManager().logout();
    if (auto* navigation = self->navigationController()) navigation->popToRootViewController(true);
  });
}

// C ---
void OVApplicationAboutUsViewController::p_writeoff_position() {
  if (OVTradeAccountManager::shardManager().positionArray().empty()) return p_writeoff();
  ov_dismissHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  auto toTrade = [weak] {
    auto self = weak.lock();
    if (!self) return;
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/main") + "?tab=trade", self);
    if (auto* navigation = self->navigationController()) navigation->popToRootViewController(true);
  };
  OVPopup::viewWithTitle(std::nullopt, OVLocalizedString("Setting_Write_Off_Position_Tip"),
                         {action("Btn_Cancel", 0), action("Position_Close", 1, toTrade)})
      ->ov_showAlertPopupOn(p_self());
}

// D ---
void OVApplicationAboutUsViewController::p_writeoff() {
  auto weak = foundation::weakSelf(this);
  OVApplicationWithdrawNetService::getRiskAmountOnCompletionBlock([weak](const OVResponse& response) {
    auto self = weak.lock();
    if (!self) return;
    ov_dismissHUDLoading(self->view());
    if (response.responseCode != 200) return ov_showHUDMessage(self->view(), response.responseMessage);
    // Without a risk amount none is held back: that can only raise the withdrawable amount.
    std::string risk = "0";
    if (const auto* data = response.responseData.if_object())
      if (const auto* amount = data->if_contains("riskAmount"); amount && amount->is_string() && !amount->as_string().empty())
        risk = std::string(amount->as_string());
    const auto alertKey = p_balanceAlertKey(p_calcuteAvaiableAmount(risk));
    if (!alertKey) return self->p_continueWriteOff();
    std::shared_ptr<ZUDAlertAction> first, second;
    if (*alertKey == "Setting_Write_Off_Balance_Tip") {
      first = action("Btn_Cancel", 0);
      second = action("Capital_Withdrawal", 1, [weak] {
        if (auto self = weak.lock())
          OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/account/withdrawal"), self);
      });
    } else {
      first = action("Btn_Continue", 0, [weak] {
        if (auto self = weak.lock()) self->p_continueWriteOff();
      });
      second = action("First_Deposit_Later", 1);
    }
    OVPopup::viewWithTitle(std::nullopt, OVLocalizedString(alertKey->c_str()), {first, second})->ov_showAlertPopupOn(self);
  });
}

std::optional<std::string> OVApplicationAboutUsViewController::p_balanceAlertKey(const std::string& available) {
  if (OVMarketsUtil::compare(available, kWithdrawableLimit) > 0) return "Setting_Write_Off_Balance_Tip";
  if (OVMarketsUtil::compare(available, "0") > 0) return "Setting_Write_Off_Tip";
  return std::nullopt;
}

// E ---
std::string OVApplicationAboutUsViewController::p_calcuteAvaiableAmount(const std::string& riskAmount) {
  const std::string risk = riskAmount.empty() ? "0" : riskAmount;
  const auto capital = OVTradeAccountManager::shardManager().capitalModel;
  const std::string balance = capital ? capital->balance : "0";
  const std::string freeMargin = capital ? capital->freeMargin : "0";
  const std::string credit = capital ? capital->creadit : "0";
  const std::string a = minus(balance, risk);
  const std::string b = minus(minus(freeMargin, credit), risk);
  const std::string smaller = OVMarketsUtil::compare(a, b) == 1 ? b : a;
  return OVMarketsUtil::compare(smaller, "0") < 0 ? "0" : smaller;
}

// F ---
void OVApplicationAboutUsViewController::p_continueWriteOff() {
  const std::string content =
      OVLocalizedString("Setting_Write_Off_Confirm_Tip1") + "\n" + OVLocalizedString("Setting_Write_Off_Confirm_Tip2") +
      "\n" + OVLocalizedString("Setting_Write_Off_Confirm_Tip3") + "\n" + OVLocalizedString("Setting_Write_Off_Confirm_Tip4");
  auto weak = foundation::weakSelf(this);
  auto goOn = [weak] {
    if (auto self = weak.lock()) self->p_continueWriteOffAction();
  };
  OVPopup::viewWithTitle(OVLocalizedString("Setting_Write_Off_Confirm_Title"), content, 0,
                         {action("Btn_Cancel", 0), action("Setting_Write_Off_Continue", 1, goOn)})
      ->ov_showAlertPopupOn(p_self());
}

// G ---
void OVApplicationAboutUsViewController::p_continueWriteOffAction() {
  if (!p_takesDemoRoute()) {
    if (auto* navigation = navigationController())
      navigation->pushViewController(std::make_shared<OVApplicationWriteOffInfoViewController>(), true);
    return;
  }
  auto weak = foundation::weakSelf(this);
  OVSendCodeToUserPhone(*this, [weak](ui::ViewController&) {
    dispatch::main().after(kCodePageDelay, [weak] {
      if (auto self = weak.lock()) self->p_toCodeController();
    });
  });
}

// H ---
void OVApplicationAboutUsViewController::p_toCodeController() {
  auto page = std::make_shared<OVApplicationCommonCodeController>();
  page->type = 0;
  auto weak = foundation::weakSelf(this);
  std::weak_ptr<OVApplicationCommonCodeController> weakPage = page;
  page->submitBlock = [weak, weakPage](const std::string& code) {
    auto self = weak.lock();
    auto page = weakPage.lock();
    if (self && page) self->p_writeOffAction(code, page);
  };
  if (auto* navigation = navigationController()) navigation->pushViewController(page, true);
}

// I ---
void OVApplicationAboutUsViewController::p_writeOffAction(const std::string& code,
                                                          const std::shared_ptr<OVApplicationCommonCodeController>& page) {
  auto weak = foundation::weakSelf(this);
  std::weak_ptr<OVApplicationCommonCodeController> weakPage = page;
  auto confirm = [weak, weakPage, code] {
    auto self = weak.lock();
    auto page = weakPage.lock();
    if (self && page) self->p_writeOff1(code, page);
  };
  OVPopup::viewWithTitle(std::nullopt, OVLocalizedString("Setting_Write_Off_Final_Tip"),
                         {action("Btn_Cancel", 0), action("Btn_Confirm", 1, confirm)})
      ->ov_showAlertPopupOn(page);
}

// J ---
void OVApplicationAboutUsViewController::p_writeOff1(const std::string& code,
                                                     const std::shared_ptr<OVApplicationCommonCodeController>& page) {
  ov_showHUDLoading(page->view());
  OVCustomerNetService::destructionWithServerType(
      "DEMO", code, std::nullopt, std::nullopt, std::nullopt, std::nullopt, [page](const OVResponse& response) {
        ov_dismissHUDLoading(page->view());
        if (!response.responseMessage.empty()) ov_showHUDMessage(page->view(), response.responseMessage);
        if (response.responseCode != 200) return;
        OVCustomerManager::sharedManager().logout();
        if (auto* navigation = page->navigationController()) navigation->popToRootViewController(true);
      });
}
