#include "FOLLOW/OVMasterManager.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/POPUP/OVPopup.h"
#include "FOLLOW/API/OVMasterNetwork.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "FOLLOW/VW/OVMasterFollowView.h"
#include "Foundation/Dispatch.h"
#include "Foundation/UserDefaults.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <optional>

OVMasterManager& OVMasterManager::sharedManager() {
  static OVMasterManager manager;
  return manager;
}

bool OVMasterManager::isGenius() {
  const auto user = OVCustomerManager::sharedManager().user();
  return user && user->master();
}

void OVMasterManager::follow(const std::shared_ptr<ui::ViewController>& controller,
                             const std::shared_ptr<OVMasterFollowListModel>& followModel, int64_t side,
                             const std::string& volume) {
  if (!followModel) return;
  if (!OVCustomerManager::sharedManager().isLogin()) {
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"), nullptr);
    return;
  }
  if (!followModel->tradeOpen) {
    OVMarketsUtil::showNextOpenTimeAlert(double(followModel->nextOpenTime), controller);
    return;
  }
  if (!OVTradeAccountManager::shardManager().checkAndHandleEnableSubmit(controller)) return;

  auto symbol = std::make_shared<OVMarketsSymbolModel>();
  symbol->symbolCode = followModel->symbol;
  auto optionalStop = [](const std::string& level) {
    return level.empty() ? std::nullopt : std::optional<std::string>(level);
  };
  std::weak_ptr<ui::ViewController> weakController = controller;
  auto openSheet = [weakController, symbol, side, volume, tp = optionalStop(followModel->tp),
                    sl = optionalStop(followModel->sl), id = followModel->followOrderId] {
    auto host = weakController.lock();
    if (!host) return;
    auto sheet = OVMasterFollowView::viewWithSymbol(symbol, side, volume, tp, sl, id);
    sheet->setWeakSuperVC(host);
    sheet->ov_showSheetPopupOn(host);
  };
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  if (defaults.boolForKey(kGeniusFollowAlertKey)) {
    openSheet();
    return;
  }
  std::vector<std::shared_ptr<ZUDAlertAction>> actions{
      ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_IKnow"), 0, openSheet),
      ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_No_Nore_Tip"), 1, [openSheet] {
        auto& store = foundation::UserDefaults::standardUserDefaults();
        store.setBool(true, kGeniusFollowAlertKey);
        store.synchronize();
        openSheet();
      })};
  auto notice = OVPopup::viewWithTitle(std::nullopt, OVLocalizedString("Genius_Alert_Text2"), std::move(actions));
  // The tap that started the copy finishes first.
  dispatch::main().async([notice, weakController] {
    if (auto host = weakController.lock()) notice->ov_showAlertPopupOn(host);
  });
}

void OVMasterManager::showPublishAlert(const std::shared_ptr<ui::ViewController>& controller,
                                       const std::string& orderId, OVCompletionClosure completion) {
  std::weak_ptr<ui::ViewController> weakController = controller;
  std::vector<std::shared_ptr<ZUDAlertAction>> actions{
      ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, nullptr),
      ZUDAlertAction::actionWithTitle(OVLocalizedString("Genius_Publish"), 1, [weakController, orderId, completion] {
        auto host = weakController.lock();
        if (host) ov_showHUDLoading(host->view());
        publish(orderId, [weakController, completion](const OVResponse& r) {
          if (auto c = weakController.lock()) ov_dismissHUDLoading(c->view());
          if (completion) completion(r);
        });
      })};
  OVPopup::viewWithTitle(std::nullopt, OVLocalizedString("Genius_Alert_Text1"), std::move(actions))
      ->ov_showAlertPopupOn(controller);
}

void OVMasterManager::publish(const std::string& orderId, OVCompletionClosure completion) {
  OVMasterNetwork::geniusPushOrderWithId(orderId, [completion = std::move(completion)](const OVResponse& r) {
    if (r.responseCode == 200) foundation::NotificationCenter::defaultCenter().post(kMasterOrderPublishedNotification);
    if (completion) completion(r);
  });
}
