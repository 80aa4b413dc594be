#include "COMMON/CODE/OVUserPhoneCode.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "UIKit/Controllers/ViewController.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <optional>
#include <string>

void OVSendCodeToUserPhone(ui::ViewController& screen, std::function<void(ui::ViewController&)> sent) {
  ov_showHUDLoading(screen.view());
  std::optional<std::string> mobile;
  if (auto user = OVCustomerManager::sharedManager().user(); user && !user->mobile.empty()) mobile = user->mobile;
  std::weak_ptr<ui::ViewController> weak = screen.shared_from_this();
  OVCustomerNetService::sendCodeWithdest(mobile, std::string("PHONE"), std::nullopt,
                                         [weak, sent = std::move(sent)](const OVResponse& response) {
                                           auto self = weak.lock();
                                           if (!self) return;
                                           ov_dismissHUDLoading(self->view());
                                           std::string message = response.responseMessage;
                                           if (response.responseCode == 200) {
                                             message = OVLocalizedString("Register_Code_Title");
                                             if (sent) sent(*self);
                                           }
                                           if (!message.empty()) ov_showHUDMessage(self->view(), message);
                                         });
}
