#include "TOPUP/VC/OVInitialTopupQuitAlert.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVInitialTopupQuitAlert> OVInitialTopupQuitAlert::init() {
  auto alert = std::make_shared<OVInitialTopupQuitAlert>();
  std::weak_ptr<OVInitialTopupQuitAlert> weak = alert;
  alert->initWithTitle(std::nullopt, OVLocalizedString("First_Deposit_Quit_Tip"), std::nullopt, 1,
                       {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Giveup"), 0,
                                                        [weak] {
                                                          auto self = weak.lock();
                                                          if (self && self->giveupBlock_) self->giveupBlock_();
                                                        }),
                        ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Continue"), 1, nullptr)});
  return alert;
}
