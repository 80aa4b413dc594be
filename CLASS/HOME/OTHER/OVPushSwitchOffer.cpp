#include "HOME/OTHER/OVPushSwitchOffer.h"

#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/POPUP/OVPopup.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void ov_offerPushSwitch(std::uint64_t type, const char* tipKey, const ui::ViewControllerPtr& on) {
  auto open = ZUDAlertAction::actionWithTitle(OVLocalizedString("Deal_Warning_Open"), 1, [type] {
    auto top = OVCommon::currentViewController();
    ui::ViewPtr view = top ? top->view() : nullptr;
    if (view) ov_showHUDLoading(view);
    // Without the switch list there is nothing to change, and no answer would ever end the HUD.
    if (!OVSwitchManager::modelForType(type)) {
      if (view) ov_dismissHUDLoading(view);
      return;
    }
    OVSwitchManager::updateSwitchForType(type, true, [view, type](bool) {
      if (!view) return;
      ov_dismissHUDLoading(view);
      if (OVSwitchManager::switchForType(type)) ov_showHUDMessage(view, OVLocalizedString("Record_Status_SUCCESS"));
    });
  });
  auto alert = OVPopup::viewWithTitle(std::string(), OVLocalizedString(tipKey),
                                      {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, nullptr),
                                       open});
  alert->ov_showAlertPopupOn(on);
}
