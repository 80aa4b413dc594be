// The more menu of the symbol pages and the per-symbol subscriptions behind its switches.
#include "MARKETS/VC/OVBaseMarketsDetailController.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/POPUP/OVBottomSheetPopup.h"
#include "COMMON/POPUP/OVBottomSheetPopupModel.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "HOME/API/OVHomeNetwork.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "HOME/VW/OVAnalyzeSubscribeAlert.h"
#include "FLOATING/MANAGER/OVSuspendBallManager.h"
#include "MARKETS/ML/OVMarketsSymbolDetailModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VC/OVMarketsDetailController.h"
#include "MARKETS/VC/OVMarketsSymbolInfoController.h"
#include "MARKETS/VW/OVMarketsTrackingFluctuationListCell.h"
#include "NETWORK/NETWORK/OVResponse+CommonSwitch.h"
#include "UIKit/Controllers/NavigationController.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

namespace {

constexpr const char* kNewsAnalysis = "NEWS_ANALYSIS";
constexpr const char* kMarketFluctuation = "MARKET_FLUCTUATION";
constexpr std::uint64_t kFluctuationPushSwitch = 201;
constexpr double kCloseWindowDelay = 0.35;

std::string loginRoute() { return OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"); }

// The manager supplies the bubble transition for one pop only.
void clearCurrentNavigationDelegate() {
  if (auto top = OVRouter::currentViewController(); top && top->navigationController())
    top->navigationController()->setDelegate({});
}

}  // namespace

void OVBaseMarketsDetailController::onMoreAction() {
  const bool portrait = dynamic_cast<OVMarketsDetailController*>(this) != nullptr;
  auto weak = foundation::weakSelf(this);
  getSymbolSubscribeStatus([weak, portrait] {
    auto self = weak.lock();
    if (!self || !self->symbolModel()) return;
    const std::string code = self->symbolModel()->symbolCode;
    auto& balls = OVSuspendBallManager::sharedManager();
    OVBottomSheetPopup::Items items;
    items.push_back(OVBottomSheetPopupModel::modelWithTitle(
        OVLocalizedString(balls.judgeHasSymbolWithCode(code) ? "Float_Window_Close" : "Float_Window"), [weak, code] {
          auto s = weak.lock();
          auto& manager = OVSuspendBallManager::sharedManager();
          auto top = OVRouter::currentViewController();
          // The window brings back the screen the page stands in, not the page itself.
          auto target = s && s->navigationController() ? s->navigationController()->topViewController() : top;
          if (manager.judgeHasSymbolWithCode(code)) {
            manager.currentSuspendBallView = manager.floatingWindowViewWithSymbolCode(code);
            if (top && top->navigationController()) manager.popAnimation(*top->navigationController());
            dispatch::main().after(kCloseWindowDelay,
                                   [code] { OVSuspendBallManager::sharedManager().deleteSuspendBall(code); });
            clearCurrentNavigationDelegate();
            return;
          }
          if (!OVCustomerManager::sharedManager().isLogin()) {
            OVRouter::openURLString(loginRoute(), nullptr);
            return;
          }
          if (!s || !s->symbolModel()) return;
          // The bubble's tint needs the previous close, which the live quote does not carry.
          auto quote = OVApplicationBaseModel::copyModel(*s->symbolModel());
          if (auto day = s->symbolDetailModel(); day && !day->c.empty()) quote.yc = day->c;
          manager.addSuspendBall(quote, target);
          manager.currentSuspendBallView = manager.floatingWindowViewWithSymbolCode(code);
          // A refused sixth window keeps the page.
          if (manager.judgeHasSymbolWithCode(code) && s->navigationController())
            manager.popAnimation(*s->navigationController());
          clearCurrentNavigationDelegate();
        }));
    const auto switchItem = [weak](const char* titleKey, bool on, std::string type) {
      return OVApplicationBottomSheetSwitchModel::modelWithTitle(OVLocalizedString(titleKey), on, [weak, type](bool now) {
        auto s = weak.lock();
        if (!s) return;
        if (OVCustomerManager::sharedManager().isLogin()) {
          s->updateSymbolSubscribeStatus(now, type, nullptr);
          return;
        }
        auto open = [weak] {
          if (auto page = weak.lock()) OVRouter::openURLString(loginRoute(), page);
        };
        if (auto sheet = s->moreSheet.lock())
          sheet->ov_dismissPopup(open);
        else
          open();
      });
    };
    items.push_back(switchItem("Home_Market_Analysize", self->analyzeOn, kNewsAnalysis));
    items.push_back(switchItem("Market_Fluctuation_Alert", self->fluctuationOn, kMarketFluctuation));
    items.push_back(OVBottomSheetPopupModel::modelWithTitle(OVLocalizedString("Symbol_Summary"), [weak, code] {
      auto s = weak.lock();
      if (!s || !s->navigationController()) return;
      auto summary = OVMarketsSymbolInfoController::initWithSymbolCode(code);
      summary->setHidesBottomBarWhenPushed(true);
      s->navigationController()->pushViewController(summary, true);
    }));
    if (portrait)
      items.push_back(OVBottomSheetPopupModel::modelWithTitle(OVLocalizedString("Deal_Share"), [weak] {
        if (auto page = std::dynamic_pointer_cast<OVMarketsDetailController>(weak.lock())) page->shareAction();
      }));
    auto sheet = OVBottomSheetPopup::viewWithTitle(OVLocalizedString("Deal_Other"), std::move(items));
    self->moreSheet = sheet;
    sheet->ov_showSheetPopupOn(self);
  });
}

void OVBaseMarketsDetailController::getSymbolSubscribeStatus(std::function<void()> block) {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  const std::string code = symbolModel() ? symbolModel()->symbolCode : "";
  OVHomeNetwork::getCommonSwitchWithSymbol(code, {kNewsAnalysis, kMarketFluctuation},
                                           [weak, block = std::move(block)](const OVResponse& r) {
                                             auto self = weak.lock();
                                             if (self) {
                                               ov_dismissHUDLoading(self->view());
                                               if (r.responseCode == 200) {
                                                 self->analyzeOn = enabelForKey(r, kNewsAnalysis);
                                                 self->fluctuationOn = enabelForKey(r, kMarketFluctuation);
                                               }
                                             }
                                             if (block) block();
                                           });
}

void OVBaseMarketsDetailController::updateSymbolSubscribeStatus(bool on, const std::string& type,
                                                                std::function<void()> completion) {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  const std::string code = symbolModel() ? symbolModel()->symbolCode : "";
  OVHomeNetwork::updateCommonSwitchWithSymbol(code, type, on, [weak, on, type, code, completion](const OVResponse& r) {
    auto self = weak.lock();
    if (self) ov_dismissHUDLoading(self->view());
    if (self && r.responseCode == 200) {
      auto sheet = self->moreSheet.lock();
      const auto afterSheet = [sheet](std::function<void()> next) {
        if (sheet)
          sheet->ov_dismissPopup(std::move(next));
        else
          next();
      };
      if (on && type == kNewsAnalysis) {
        afterSheet([weak, code] {
          if (auto page = weak.lock()) OVAnalyzeSubscribeAlert::initWithSymbolCode(code)->ov_showAlertPopupOn(page);
        });
      }
      if (type == kMarketFluctuation) {
        boost::json::object info{{"symbolCode", code}, {"status", on}};
        foundation::NotificationCenter::defaultCenter().post(kMarketFluctuationSubscribeStatedChangedNotification,
                                                             nullptr, std::move(info));
        if (on && !OVSwitchManager::switchForType(kFluctuationPushSwitch)) {
          afterSheet([weak] {
            auto page = weak.lock();
            if (!page) return;
            auto open = ZUDAlertAction::actionWithTitle(OVLocalizedString("Deal_Warning_Open"), 1, [weak] {
              if (auto p = weak.lock()) p->p_openSystemFulctuation();
            });
            auto cancel = ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, nullptr);
            OVPopup::viewWithTitle(std::string(), OVLocalizedString("Market_Fluctuation_Close_Tip"), {cancel, open})
                ->ov_showAlertPopupOn(page);
          });
        }
      }
    }
    if (completion) completion();
  });
}

void OVBaseMarketsDetailController::p_openSystemFulctuation() {
  // Without a loaded record the switch manager would never answer: nothing to wait for.
  if (!OVSwitchManager::modelForType(kFluctuationPushSwitch)) return;
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVSwitchManager::updateSwitchForType(kFluctuationPushSwitch, true, [weak](bool) {
    auto self = weak.lock();
    if (!self) return;
    ov_dismissHUDLoading(self->view());
    if (OVSwitchManager::switchForType(kFluctuationPushSwitch))
      ov_showHUDMessage(self->view(), OVLocalizedString("Record_Status_SUCCESS"));
  });
}
