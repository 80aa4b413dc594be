#include "INVITE/API/OVApplicationInviteNetService.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "INVITE/ML/OVApplicationInviterDataModel.h"
#include "UIKit/Controllers/ViewController.h"

QDLTask OVApplicationInviteNetService::getInviterDataWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                                    OVCompletionClosure completion) {
  return doRequestWithUrl(urlWithSuffixPath("/activity/invite/inviterData"), std::nullopt, OVGETMODE, modelClass,
                          std::move(completion));
}

void OVApplicationInviteNetService::fetchInviteAddressForShare(const std::shared_ptr<ui::ViewController>& screen,
                                                              std::function<void(const std::string&)> share) {
  if (!screen) return;
  ov_showHUDLoading(screen->view());
  std::weak_ptr<ui::ViewController> weak = screen;
  getInviterDataWithModelClass(OVModelClass::of<OVApplicationInviterDataModel>(),
                               [weak, share = std::move(share)](const OVResponse& r) {
                                 auto self = weak.lock();
                                 if (!self) return;
                                 ov_dismissHUDLoading(self->view());
                                 if (r.responseCode != 200) return;
                                 auto invite = r.model<OVApplicationInviterDataModel>();
                                 if (share) share(invite ? invite->inviteAddress : std::string());
                               });
}
