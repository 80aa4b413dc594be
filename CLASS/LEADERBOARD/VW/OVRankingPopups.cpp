#include "LEADERBOARD/VW/OVApplicationsProfitBecomeAlert.h"
#include "LEADERBOARD/VW/OVMasterBecomeAlert.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

std::shared_ptr<OVMasterBecomeAlert> OVMasterBecomeAlert::viewWithType(std::int64_t type, const std::string& time,
                                                                       const std::string& rank,
                                                                       const std::string& limitLots,
                                                                       std::function<void()> dismissBlock) {
  auto alert = std::make_shared<OVMasterBecomeAlert>();
  alert->alertType = type;
  const std::string title = OVLocalizedString(type != 0 ? "Genius_Become_Month" : "Genius_Become_Week");
  const std::string content = time + "\n#" + rank + "\n" + limitLots + " " + OVLocalizedString("Transcation_Message_Lots");
  alert->initWithTitle(title, content, std::nullopt, 1,
                       {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_IKnow"), 1, nullptr)});
  alert->setOnDismissBlock(std::move(dismissBlock));
  return alert;
}

std::shared_ptr<OVApplicationsProfitBecomeAlert> OVApplicationsProfitBecomeAlert::viewWithModel(
    std::shared_ptr<const OVApplicationsProfitBecomeModel> model) {
  auto alert = std::make_shared<OVApplicationsProfitBecomeAlert>();
  alert->model = model;
  const std::string content = model ? model->date + "\n#" + model->ranking + "\n" + model->profit + "\n" + model->reward : "";
  alert->initWithTitle(OVLocalizedString("Profit_Ranking_Title"), content, std::nullopt, 1,
                       {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Close"), 0, nullptr),
                        ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Trade_Now"), 1, [] {
                          OVRouter::openURLString("vuvuz://orv/app/main?tab=quotation");
                        })});
  return alert;
}
