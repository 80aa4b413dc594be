// The one place where an order leaves the device: the trading gate, the free-margin check, the
// send, and what the user sees of the answer.
#include "MARKETS/MANAGER/OVTradeAccountManager.h"

#include "ACCOUNT/VC/OVApplicationAccountListController.h"
#include "CATEGORY/NSString+Lots.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMMON/TOAST/OVApplicationCommonToastView.h"
#include "Foundation/NotificationCenter.h"
#include "MARKETS/VW/OVMarketsSubmitConfirmView.h"
#include "MARKETS/VW/OVTradeActivePositionSuccessAlert.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "TRADE/API/OVTradeNetwork.h"
#include "UIKit/Controllers/NavigationController.h"
#include "USER/MANAGER/OVApplicationWelcomeBonusInfoModel.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/LOG/OVApplicationAnalytics.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {

bool currentIsDemo() {
  const auto* account = OVTradeAccountManager::shardManager().currentAccount();
  return account && account->isDemoAccount();
}

std::string sideText(int64_t side) { return OVLocalizedString(side != 0 ? "Deal_Sell" : "Deal_Buy"); }

}  // namespace

void OVTradeAccountManager::submit(const std::shared_ptr<OVMarketsSubmitModel>& model, const std::string& margin,
                                   bool autoFollow, const std::string& version,
                                   const std::shared_ptr<ui::ViewController>& controller, OVCompletionClosure completion,
                                   GotoRecorderBlock onGotoRecorderBlock) {
  submit(model, margin, "", autoFollow, version, controller, std::move(completion), std::move(onGotoRecorderBlock));
}

void OVTradeAccountManager::submit(const std::shared_ptr<OVMarketsSubmitModel>& model, const std::string& margin,
                                   const std::string& followOrderId, bool /*autoFollow*/, const std::string& version,
                                   const std::shared_ptr<ui::ViewController>& controller, OVCompletionClosure completion,
                                   GotoRecorderBlock onGotoRecorderBlock) {
  if (!model) return;
  if (!checkAndHandleEnableSubmit(controller)) return;
  if (!p_checkMargin(margin, controller)) return;
  const bool copy = !followOrderId.empty();
  if (model->isPending || copy || version != "old") {
    p_sendOrder(model, followOrderId, version, controller, std::move(completion), std::move(onGotoRecorderBlock));
    return;
  }
  p_checkEnableQuickSubmit(model, controller,
                           [this, model, followOrderId, version, controller, completion = std::move(completion),
                            onGotoRecorderBlock = std::move(onGotoRecorderBlock)] {
                             p_sendOrder(model, followOrderId, version, controller, completion, onGotoRecorderBlock);
                           });
}

void OVTradeAccountManager::p_checkEnableQuickSubmit(const std::shared_ptr<OVMarketsSubmitModel>& model,
                                                     const std::shared_ptr<ui::ViewController>& aController,
                                                     std::function<void()> send) {
  if (OVApplicationConfigSetting::enableQuickOpen()) {
    send();
    return;
  }
  OVMarketsSubmitConfirmView::showSubmitConfirm(model, aController, std::move(send));
}

void OVTradeAccountManager::p_sendOrder(const std::shared_ptr<OVMarketsSubmitModel>& model,
                                        const std::string& followOrderId, const std::string& version,
                                        const std::shared_ptr<ui::ViewController>& controller,
                                        OVCompletionClosure completion, GotoRecorderBlock onGotoRecorderBlock) {
  if (controller) ov_showHUDLoading(controller->view());
  auto answer = [this, model, version, controller, completion = std::move(completion),
                 onGotoRecorderBlock = std::move(onGotoRecorderBlock)](const OVResponse& r) {
    p_handleSubmitAnswer(r, *model, version, controller, completion, onGotoRecorderBlock);
  };
  if (model->isPending) {
    OVTradeNetwork::addPendingOrderWithSymbolCode(model->symbolCode, model->side, model->lots, model->pendingPrice,
                                                  model->stopLoss, model->takeProfit, std::nullopt, std::move(answer));
  } else {
    OVTradeNetwork::openOrderWithSymbolCode(model->symbolCode, model->side, model->lots, model->price,
                                            model->stopLoss, model->takeProfit, followOrderId, std::nullopt,
                                            std::move(answer));
  }
}

bool OVTradeAccountManager::checkAndHandleEnableSubmit(const std::shared_ptr<ui::ViewController>& controller) {
  if (!OVCustomerManager::sharedManager().isLogin()) {
    p_openLogIn(controller);
    return false;
  }
  if (hasAccount()) {
    if (currentAccount()->isDemoExpiredAccount()) {
      doOpenLiveAccoutOnController(controller ? controller->navigationController() : nullptr);
      return false;
    }
    return true;
  }
  if (controller && controller->navigationController()) {
    auto chooser = std::make_shared<OVApplicationAccountListController>();
    chooser->setHidesBottomBarWhenPushed(true);
    controller->navigationController()->pushViewController(chooser, true);
  }
  return false;
}

bool OVTradeAccountManager::p_checkMargin(const std::string& margin, const std::shared_ptr<ui::ViewController>& controller) {
  // Not loaded yet: the funds are unknown, not zero; the server's answer decides.
  if (!capitalModel || capitalModel->freeMargin.empty()) return true;
  if (OVMarketsUtil::compare(capitalModel->freeMargin, margin) >= 0) return true;
  p_showInsufficientAmountAlertForLive(!currentIsDemo(), controller);
  return false;
}

void OVTradeAccountManager::p_showInsufficientAmountAlertForLive(bool live,
                                                                 const std::shared_ptr<ui::ViewController>& controller) {
  std::vector<std::shared_ptr<ZUDAlertAction>> actions;
  if (live) {
    actions.push_back(ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, nullptr));
    actions.push_back(ZUDAlertAction::actionWithTitle(OVLocalizedString("Capital_Deposit"), 1, [] {
      OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/account/recharge"), nullptr);
    }));
  } else {
    std::weak_ptr<ui::ViewController> weak = controller;
    actions.push_back(ZUDAlertAction::actionWithTitle(OVLocalizedString("Capital_OpenRealAccount"), 1, [weak] {
      auto c = weak.lock();
      OVTradeAccountManager::shardManager().doOpenLiveAccoutOnController(c ? c->navigationController() : nullptr);
    }));
  }
  OVPopup::viewWithTitle(std::nullopt, OVLocalizedString("Deal_Live_InsufficientAmount"), std::move(actions))
      ->ov_showAlertPopupOn(controller);
}

void OVTradeAccountManager::p_handleSubmitAnswer(const OVResponse& r, const OVMarketsSubmitModel& model,
                                                 const std::string& version,
                                                 const std::shared_ptr<ui::ViewController>& controller,
                                                 const OVCompletionClosure& completion,
                                                 const GotoRecorderBlock& onGotoRecorderBlock) {
  if (controller) ov_dismissHUDLoading(controller->view());
  if (r.responseCode == 200) {
    // A market order fills at the price of the moment it arrives: the toast names that one, as
    // the position will, not the one the button showed.
    OVMarketsSubmitModel filled = model;
    const auto* data = r.responseData.if_object();
    const auto* price = data ? data->if_contains("price") : nullptr;
    if (!model.isPending && price && price->is_string() && !price->as_string().empty())
      filled.price = std::string(price->as_string());
    p_showSuccess(filled, controller, onGotoRecorderBlock);
    asyncPositionAndCaipital();
    foundation::NotificationCenter::defaultCenter().post(kSubmitOrderSuccessNotification, {},
                                                         boost::json::object{{"symbolCode", model.symbolCode}});
    const boost::json::object params{{"symbolId", model.symbolCode},
                                     {"type", model.isPending ? "Pending" : "Market"},
                                     {"volume", model.lots},
                                     {"direction", OVMarketsUtil::sideStringWithSide(model.side)},
                                     {"accountType", currentIsDemo() ? "Demo" : "Live"},
                                     {"detailVersion", version}};
    OVApplicationAnalytics::ov_logEvent("submit_order", params);
    OVApplicationAnalytics::ov_logAppEvent("fb_mobile_add_payment_info", params);
    return;
  }
  if (r.responseCode == 803) {
    p_showInsufficientAmountAlertForLive(!currentIsDemo(), controller);
  } else if (controller) {
    ov_showHUDMessage(controller->view(), r.responseMessage);
  }
  if (completion) completion(r);
}

void OVTradeAccountManager::p_showSuccess(const OVMarketsSubmitModel& model,
                                          const std::shared_ptr<ui::ViewController>& controller,
                                          const GotoRecorderBlock& onGotoRecorderBlock) {
  // The first-live-position reward is for a market order on the live account of a user whose
  // summary has loaded and says neither a live position nor a first deposit happened yet.
  const auto& bonus = OVCustomerRewardInfoManager::sharedManager().bonusInfoModel;
  const auto* live = liveAccount();
  const auto* current = currentAccount();
  const bool onLive = live && current && !live->accountId.empty() && current->accountId == live->accountId;
  if (!model.isPending && onLive && bonus && !bonus->liveOpenPosition && !bonus->finishFirstDeposit) {
    OVTradeActivePositionSuccessAlert::alert()->ov_showAlertPopupOn(controller);
    OVCustomerRewardInfoManager::sharedManager().getBonusWithCompletion(nullptr);
    return;
  }
  // A pending order is placed, not opened: its toast says so and names the price it waits for.
  const std::string title = OVLocalizedString(model.isPending ? "Pending_Order_Success_Title" : "Open_Position_Success_Title");
  const std::string subtitle = model.symbolCode + "\n" + sideText(model.side) + " " + ov_lotsWithUnitText(model.lots) + ", " +
                               OVLocalizedString(model.isPending ? "Pending_PendingPrice" : "Deal_Price") + " " +
                               (model.isPending ? model.pendingPrice.value_or("") : model.price);
  OVApplicationCommonToastView::viewWithTitle(title, subtitle, [onGotoRecorderBlock] {
    OVRouter::openURLString("vuvuz://orv/app/main?tab=trade&type=hold", nullptr);
    if (onGotoRecorderBlock) onGotoRecorderBlock();
  })->show();
}
