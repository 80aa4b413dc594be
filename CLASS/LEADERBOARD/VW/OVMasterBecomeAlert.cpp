#include "LEADERBOARD/VW/OVMasterBecomeAlert.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVMasterBecomeAlert> OVMasterBecomeAlert::viewWithType(std::int64_t type, const std::string& time,
                                                                       const std::string& rank,
                                                                       const std::string& limitLots,
                                                                       std::function<void()> dismissBlock) {
  auto alert = std::make_shared<OVMasterBecomeAlert>();
  alert->alertType = type;
  const std::string title = OVLocalizedString(type != 0 ? "Genius_Become_Month" : "Genius_Become_Week");
  const std::string content = time + "\n#" + rank + "\n" + limitLots + " " + OVLocalizedString("Transcation_Message_Lots");
  // The button's own closing replaces the dismiss closure, so the button runs it itself; a tap
  // on the background runs it as the dismiss closure. Either way it runs once.
  alert->initWithTitle(title, content, std::nullopt, 1,
                       {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_IKnow"), 1, dismissBlock)});
  alert->setOnDismissBlock(std::move(dismissBlock));
  return alert;
}
