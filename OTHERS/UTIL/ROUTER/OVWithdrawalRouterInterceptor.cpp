#include "UTIL/ROUTER/OVWithdrawalRouterInterceptor.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouterInterceptor.h"
#include "WITHDRAW/API/OVApplicationWithdrawNetService.h"
#include "WITHDRAW/ML/OVApplicationWithdrawChannelModel.h"
#include "WITHDRAW/VC/OVApplicationWithdrawChannelListViewController.h"
#include "WITHDRAW/VC/OVApplicationWithdrawViewController.h"

#include <memory>
#include <vector>

OVWithdrawalRouterInterceptor::Request OVWithdrawalRouterInterceptor::channelRequest() {
  return [](Completion completion) {
    OVApplicationWithdrawNetService::withdrawChannelWithModelClass(OVModelClass::of<OVApplicationWithdrawChannelModel>(),
                                                                   std::move(completion));
  };
}

bool OVWithdrawalRouterInterceptor::checkHasValidAccessBeforeOpenWithURL(const foundation::URLComponents&,
                                                                        const OVRouterItem&) {
  OVRouterAskFromLeftScreen(request_, [](const ui::ViewControllerPtr& kept, const OVResponse& r) {
    if (r.responseCode != 200) {
      ov_showHUDMessage(kept->view(), r.responseMessage);
      return;
    }
    std::vector<std::shared_ptr<OVApplicationWithdrawChannelModel>> usable;
    for (auto& channel : r.models<OVApplicationWithdrawChannelModel>())
      if (channel && channel->u_type() != 0) usable.push_back(std::move(channel));
    if (usable.empty()) {
      ov_showHUDMessage(kept->view(), OVLocalizedString("WithDraw_No_Usable_Channel"));
      return;
    }
    ui::ViewControllerPtr page;
    if (usable.size() == 1) {
      auto form = std::make_shared<OVApplicationWithdrawViewController>();
      form->setChannelModel(usable.front());
      page = std::move(form);
    } else {
      auto list = std::make_shared<OVApplicationWithdrawChannelListViewController>();
      list->setDataSourceArray(std::move(usable));
      page = std::move(list);
    }
    OVRouterPushHidingBottomBar(OVRouterNavigationOf(kept), page);
  });
  return false;
}
