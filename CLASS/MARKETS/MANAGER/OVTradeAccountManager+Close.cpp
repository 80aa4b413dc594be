// The one place a position is closed, fully or in part: the trading check, the close request at
// the position's current price, the local update of the position list, the analytics event and
// the profit popup for a user who has not deposited yet.
#include "MARKETS/MANAGER/OVTradeAccountManager.h"

#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "Foundation/UserDefaults.h"
#include "TRADE/API/OVTradeNetwork.h"
#include "ACCOUNT/VW/OVApplicationTradingProfitPopup.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/MANAGER/OVApplicationWelcomeBonusInfoModel.h"
#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

namespace {

constexpr double kProfitPopupDelay = 1.0;

// The profit of the lots closed: the popup shows it, and only a gain is congratulated.
std::string closedProfit(const OVTradePositionModel& position, const std::string& closed) {
  const auto share = mx_decimalWithType(3, closed, position.volume);
  const std::string& profit = position.profit.text();
  if (!share) return profit;
  return mx_decimalWithType(2, profit, *share).value_or(profit);
}

}  // namespace

bool OVTradeAccountManager::checkAndHandleEnableClose(const std::shared_ptr<ui::ViewController>& controller) {
  if (OVCustomerManager::sharedManager().isLogin()) return hasAccount();
  p_openLogIn(controller);
  return false;
}

void OVTradeAccountManager::close(const std::shared_ptr<OVTradePositionModel>& position, const std::string& lots,
                                  const std::shared_ptr<ui::ViewController>& controller,
                                  OVCompletionClosure completion) {
  if (!position) {
    if (completion) completion(OVResponse::failure());
    return;
  }
  if (!checkAndHandleEnableClose(controller)) {
    // Logged out the log-in screen has taken over; without a usable account the caller still
    // learns that nothing was closed.
    if (OVCustomerManager::sharedManager().isLogin() && completion) completion(OVResponse::failure());
    return;
  }
  if (controller) ov_showHUDLoading(controller->view());
  const std::string volume = lots.empty() ? position->volume : lots;
  const OVTradePositionModel before = *position;
  std::weak_ptr<OVTradeAccountManager> weak = weak_from_this();
  OVTradeNetwork::closePositionOrderWithOrderId(
      boost::json::value(std::to_string(position->orderId)), volume, position->currentPrice, std::nullopt,
      [weak, before, volume, controller, completion](const OVResponse& r) {
        if (r.responseCode == 200)
          if (auto self = weak.lock()) self->p_handleCloseAnswer(before, volume, controller);
        if (controller) ov_dismissHUDLoading(controller->view());
        if (completion) completion(r);
      });
}

void OVTradeAccountManager::p_handleCloseAnswer(const OVTradePositionModel& before, const std::string& volume,
                                                const std::shared_ptr<ui::ViewController>& controller) {
  const auto* current = currentAccount();
  OVApplicationAnalytics::ov_logEvent("close_order",
                                      boost::json::object{{"symbolId", before.symbol},
                                                          {"volume", before.volume},
                                                          {"accountType", current && current->isDemoAccount() ? "Demo" : "Live"}});

  // Decided by value: closing "1" of "1.00" leaves nothing, not a position of 0 lots.
  const std::string remaining = mx_decimalWithType(1, before.volume, volume).value_or("0");
  if (OVMarketsUtil::compare(remaining, "0") <= 0) removePosition(before);
  else updatePosition(before.orderId, remaining, before.sl, before.tp);

  const auto& bonus = OVCustomerRewardInfoManager::sharedManager().bonusInfoModel;
  const bool deposited = bonus && bonus->finishFirstDeposit;
  const bool declined =
      foundation::UserDefaults::standardUserDefaults().boolForKey(appendUserID("kNotShowProfitAlertKey"));
  const std::string profit = closedProfit(before, volume);
  if (!liveAccount() || deposited || declined || OVMarketsUtil::compare(profit, "0") <= 0) return;
  OVTradePositionModel shown = before;
  shown.volume = volume;
  shown.profit = profit;
  dispatch::main().after(kProfitPopupDelay, [shown, controller] {
    OVApplicationTradingProfitPopup::viewWithModel(shown)->ov_showAlertPopupOn(controller);
  });
}
