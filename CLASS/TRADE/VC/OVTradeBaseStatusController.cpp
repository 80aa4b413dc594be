#include "TRADE/VC/OVTradeBaseStatusController.h"

#include "ACCOUNT/VC/OVApplicationAccountListController.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "COMPONENT/PAGELOAD/PageLoadView.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

OVTradeAccountManager& manager() { return OVTradeAccountManager::shardManager(); }
bool isLogin() { return OVCustomerManager::sharedManager().isLogin(); }

ui::AttributedString placeholderText(const std::string& key) {
  ui::TextAttributes a;
  a.font = ui::Font::systemFont(14);
  a.foregroundColor = OVApplicationThemeManager::sharedManager().subTitleColor;
  ui::ParagraphStyle centred;
  centred.alignment = ui::TextAlignment::Center;
  a.paragraphStyle = centred;
  return ui::AttributedString(OVLocalizedString(key), a);
}

}  // namespace

void OVTradeBaseStatusController::viewDidLoad() {
  OVApplicationCommonPagerChildViewController::viewDidLoad();
  manager().addDelegate(std::dynamic_pointer_cast<OVTradeAccountManagerProtocol>(shared_from_this()));
  status = manager().status();
  accountModel = currentAccountCopy();
  if (isLogin()) p_updateSatusView(status);
  else p_handleLoginStatuChangeNotification();
  auto weak = foundation::weakSelf(this);
  keepObservation(foundation::NotificationCenter::defaultCenter().addObserver(
      "kUserLoginStateChangeNotification", [weak](const foundation::Notification&) {
        if (auto self = weak.lock()) self->p_handleLoginStatuChangeNotification();
      }));
}

void OVTradeBaseStatusController::p_styleList() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  view()->setBackgroundColor(theme.backgroundColor_new);
  tableView()->setBackgroundColor(theme.backgroundColor_new);
  tableView()->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
}

std::optional<OVTradeAccountModel> OVTradeBaseStatusController::currentAccountCopy() {
  const OVTradeAccountModel* current = manager().currentAccount();
  return current ? std::optional<OVTradeAccountModel>(*current) : std::nullopt;
}

bool OVTradeBaseStatusController::isCurrentDemoExpired() {
  const OVTradeAccountModel* current = manager().currentAccount();
  return current && current->isDemoExpiredAccount();
}

std::shared_ptr<PageLoadConfig> OVTradeBaseStatusController::openPositionEmptyConfig() {
  // Markets, the tab the empty lists send the user to.
  constexpr int64_t kMarketsTabTag = 100;
  auto weak = foundation::weakSelf(this);
  auto config = PageLoadConfig::noPositionConfig([weak] {
    if (auto self = weak.lock()) self->selectRootTabBarWithItemTag(kMarketsTabTag);
  });
  config->buttonTitle = OVLocalizedString("Empty_Btn_OpenPosition");
  return config;
}

bool OVTradeBaseStatusController::hasAccess() {
  const bool access = manager().hasAccount();
  // Both the pull and the load-more end, so no spinner is left running without an account.
  if (!access && isViewLoaded()) ov_stopRefreshAndInfinite(*tableView());
  return access;
}

void OVTradeBaseStatusController::listDidAppear() {
  if (isViewLoaded()) loadListData();
}

void OVTradeBaseStatusController::sg_onPageControllerIsVisableChanged(bool visible) {
  if (isViewLoaded() && visible && pageNo <= 1) loadListData();
}

void OVTradeBaseStatusController::onMTAccountManagerOpenAccountStatusChanged() {
  const int64_t now = manager().status();
  if (now == status) return;
  p_updateSatusView(now);
  status = now;
}

void OVTradeBaseStatusController::p_handleLoginStatuChangeNotification() {
  if (isLogin()) {
    p_updateSatusView(manager().status());
    return;
  }
  accountModel.reset();
  dataSourceArray.clear();
  tableView()->reloadData();
  p_removeAllEmptyStatusView();
}

void OVTradeBaseStatusController::p_updateSatusView(int64_t) {
  if (!isLogin()) {
    accountModel.reset();
    return;
  }
  if (!hasAccess()) {
    p_removeAllEmptyStatusView();
    dataSourceArray.clear();
    tableView()->reloadData();
    showNoneAccount();
    return;
  }
  if (isCurrentDemoExpired()) {
    showExpired();
    return;
  }
  const OVTradeAccountModel* current = manager().currentAccount();
  if (!accountModel || !current || accountModel->accountId != current->accountId) {
    accountModel = currentAccountCopy();
    p_removeAllEmptyStatusView();
    loadListData();
  }
}

void OVTradeBaseStatusController::p_removeAllEmptyStatusView() { ov_dismissPageLoadingView(view()); }

void OVTradeBaseStatusController::p_showPlaceholder(const std::string& textKey, const std::string& buttonKey,
                                                    std::function<void()> action) {
  auto config = PageLoadConfig::config(false, placeholderText(textKey), std::string("zud_load_nodata"),
                                       OVLocalizedString(buttonKey), std::move(action));
  ov_displayPageLoading(view(), config, [](PageLoadView& cover) {
    auto& theme = OVApplicationThemeManager::sharedManager();
    cover.setBackgroundColor(theme.backgroundColor_new);
    cover.contentTop = 150;
    if (auto parent = cover.superview()) parent->bringSubviewToFront(cover);
    cover.retryButton()->setBackgroundColor(theme.mainColor);
    cover.retryButton()->setTitleColor(theme.themeTextColor);
    cover.setNeedsLayout();
  });
}

void OVTradeBaseStatusController::showNoneAccount() {
  auto weak = foundation::weakSelf(this);
  p_showPlaceholder("Empty_Tip_NoAccount", "Empty_Btn_OpenAccount", [weak] {
    auto self = weak.lock();
    ui::NavigationController* navigation = self ? self->navigationController() : nullptr;
    if (!navigation) return;
    auto chooser = std::make_shared<OVApplicationAccountListController>();
    chooser->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(chooser, true);
  });
}

void OVTradeBaseStatusController::showExpired() {
  auto weak = foundation::weakSelf(this);
  p_showPlaceholder("Demo_Account_Trade_Tip", "AccountList_OpenLiveTitle", [weak] {
    auto self = weak.lock();
    ui::ViewController* parent = self ? self->parentViewController() : nullptr;
    manager().doOpenLiveAccoutOnController(parent ? parent->navigationController() : nullptr);
  });
}
