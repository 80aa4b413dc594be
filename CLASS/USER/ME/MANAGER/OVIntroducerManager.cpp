#include "USER/ME/MANAGER/OVIntroducerManager.h"

#include "ACCOUNT/ML/OVTradeAccountModel.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Money.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/Dispatch.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"
#include "USER/MANAGER/OVApplicationWelcomeBonusInfoModel.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ME/MANAGER/OVIntroducerModel.h"
#include "USER/ME/VW/OVIntroducerView.h"
#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <cstdlib>

// Forwards the trading-account callbacks the guide cares about; the account manager holds its
// listeners weakly, so the guide owns this one.
class OVIntroducerAccountListener : public OVTradeAccountManagerProtocol {
 public:
  void onMTAccountManagerOpenAccountStatusChanged() override { OVIntroducerManager::shared().requestModel(); }
  void onMTAccountManagerCapitalChanged(const std::shared_ptr<OVTradeCapitalModel>&) override {
    OVIntroducerManager::shared().onCapitalChanged();
  }
};

namespace {

// A decimal text above zero; absent, empty and non-numbers are not.
bool introducerPositive(const std::string& text) {
  if (text.empty()) return false;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  return end != text.c_str() && value > 0;
}

}  // namespace

bool& OVIntroducerManager::created() {
  static bool made = false;
  return made;
}

OVIntroducerManager& OVIntroducerManager::shared() {
  static OVIntroducerManager* manager = [] {
    auto* made = new OVIntroducerManager();
    created() = true;
    made->requestModel();
    return made;
  }();
  return *manager;
}

OVIntroducerManager::OVIntroducerManager() {
  auto& center = foundation::NotificationCenter::defaultCenter();
  for (const char* name : {"kUserLoginStateChangeNotification", "kIntroducerCloseNotification"})
    observers_.push_back(center.addObserver(name, [](const foundation::Notification&) { shared().requestModel(); }));
  listener_ = std::make_shared<OVIntroducerAccountListener>();
  OVTradeAccountManager::shardManager().addDelegate(listener_);
}

void OVIntroducerManager::addView(const std::shared_ptr<OVIntroducerView>& view) {
  if (!view) return;
  auto& guide = shared();
  view->setModel(guide.model_);
  guide.views_.push_back(view);
}

void OVIntroducerManager::reset() {
  if (!created()) return;
  auto& guide = shared();
  guide.views_.clear();
  guide.requestModel();
}

std::vector<std::shared_ptr<OVIntroducerView>> OVIntroducerManager::views() const {
  std::vector<std::shared_ptr<OVIntroducerView>> alive;
  for (const auto& weak : views_)
    if (auto view = weak.lock()) alive.push_back(std::move(view));
  return alive;
}

void OVIntroducerManager::setModel(std::shared_ptr<OVIntroducerModel> model) {
  model_ = std::move(model);
  // Rebuilt tabs register new banners; the old ones are gone by now and leave the list here.
  std::erase_if(views_, [](const std::weak_ptr<OVIntroducerView>& weak) { return weak.expired(); });
  for (const auto& view : views()) view->setModel(model_);
  foundation::NotificationCenter::defaultCenter().post("kIntroducerUpdateNotification");
}

void OVIntroducerManager::requestModel() {
  OVCustomerRewardInfoManager::sharedManager().getBonusWithCompletion([] { shared().p_decide(); });
}

void OVIntroducerManager::p_decide() {
  const auto summary = OVCustomerRewardInfoManager::sharedManager().bonusInfoModel;
  if (!summary) return;
  if (!OVCustomerManager::sharedManager().isLogin()) {
    setModel(OVIntroducerModel::loginModelWithDemoAmount(OVMarketsUtil::currencyString(summary->demoBonus)));
    return;
  }
  const auto& accounts = OVTradeAccountManager::shardManager();
  const auto* account = accounts.currentAccount();
  // Right after a start the session is back before its accounts: no offer to open an account
  // the user may already hold; the list's answer decides again.
  if (!account && !accounts.accountListAnswered) {
    setModel(nullptr);
    return;
  }
  if (!account || account->accountType == "DEMO") {
    setModel(OVIntroducerModel::openLiveModelWithBonusAmount(
        OVMarketsUtil::currencyString(summary->openAccountCashBonus)));
    return;
  }
  if (!summary->liveOpenPosition) {
    setModel(OVIntroducerModel::openPositionModel());
    return;
  }
  if (!summary->finishFirstDeposit) {
    setModel(OVIntroducerModel::firstDepositModelWithBonusAmount(ov_moneyText(summary->firstDepositMaxCashBonus, "USD", "$0.00")));
    return;
  }
  if (introducerPositive(summary->limitedTimeDepositMaxCashBonus) &&
      introducerPositive(summary->limitedTimeDepositLeftCashBonus)) {
    setModel(OVIntroducerModel::activityModelWithBonus(ov_moneyText(summary->limitedTimeDepositMaxCashBonus)));
    return;
  }
  setModel(nullptr);
}

void OVIntroducerManager::onCapitalChanged() {
  if (model_ && model_->type == OVIntroducerModel::kFirstTrade) setModel(OVIntroducerModel::openPositionModel());
}

void OVIntroducerManager::showRegisterSuccessAlert() {
  const auto card = shared().model();
  if (!card || card->type != OVIntroducerModel::kOpenLive) return;
  dispatch::main().after(1.5, [card] {
    auto top = OVRouter::currentViewController();
    if (!top) return;
    std::weak_ptr<ui::ViewController> shownOn = top;
    auto alert = OVPopup::viewWithTitle(
        card->title, card->content,
        {ZUDAlertAction::actionWithTitle(OVLocalizedString("First_Deposit_Later"), 0, nullptr),
         ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Open"), 1, [shownOn] {
           auto screen = shownOn.lock();
           OVTradeAccountManager::shardManager().doOpenLiveAccoutOnController(
               screen ? OVRouter::navigationControllerFromController(screen.get()) : nullptr);
         })});
    alert->ov_showAlertPopupOn(top);
  });
}
