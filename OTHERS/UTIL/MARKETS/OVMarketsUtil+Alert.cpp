// The alerts the trading screens share.
#include "UTIL/MARKETS/OVMarketsUtil.h"

#include "CATEGORY/NSString+TimeSpan.h"
#include "COMMON/POPUP/OVPopup.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVMarketsUtil::showNextOpenTimeAlert(double nextOpenTime, const std::shared_ptr<ui::ViewController>& controller) {
  if (nextOpenTime == 0) return;
  const std::string content = OVLocalizedString("Quotation_NextOpenTime") + ": " + timeSpane(nextOpenTime) + "\n(" +
                              timeSpane(nextOpenTime, "zzz") + ")";
  OVPopup::viewWithTitle(OVLocalizedString("Deal_ISClosed"), content,
                         {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_IKnow"), 1, nullptr)})
      ->ov_showAlertPopupOn(controller);
}
