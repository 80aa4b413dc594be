#include "MARKETS/VW/OVPositionRowClose.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/POPUP/OVPopup.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "TRADE/ML/OVTradePositionModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"

namespace {

void sendClose(const std::shared_ptr<OVTradePositionModel>& position, const std::shared_ptr<ui::ViewController>& top,
               const std::function<void()>& onClosed) {
  std::weak_ptr<ui::ViewController> weakTop = top;
  OVTradeAccountManager::shardManager().close(position, position->volume, top, [weakTop, onClosed](const OVResponse& r) {
    if (r.responseCode == 200) {
      if (onClosed) onClosed();
      return;
    }
    if (auto c = weakTop.lock()) ov_showHUDMessage(c->view(), r.responseMessage);
  });
}

}  // namespace

void ov_closePositionFromRow(const std::shared_ptr<OVTradePositionModel>& position, const std::shared_ptr<ui::ViewController>& top,
                             std::function<void()> onClosed) {
  if (!position) return;
  if (!position->tradeOpen) {
    OVMarketsUtil::showNextOpenTimeAlert(position->nextOpenTime, top);
    return;
  }
  if (OVApplicationConfigSetting::enableQuickClose()) {
    sendClose(position, top, onClosed);
    return;
  }
  std::weak_ptr<ui::ViewController> weakTop = top;
  OVPopup::Actions actions;
  actions.push_back(ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, nullptr));
  actions.push_back(ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Confirm"), 1, [position, weakTop, onClosed] {
    sendClose(position, weakTop.lock(), onClosed);
  }));
  OVPopup::viewWithTitle(std::nullopt, OVLocalizedString("Market_Position_Close_Confirm"), std::move(actions))
      ->ov_showAlertPopupOn(top);
}
