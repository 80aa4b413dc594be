#include "ADVISORY/VC/NEW/OVAdvisoryGroupSendController.h"

#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupBottomSelectView.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Controllers/NavigationController.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

ui::Color OVAdvisoryGroupSendController::zud_navigationBarBackgroundColor() const {
  return colorWithHexStringOrClear("efefef");
}

void OVAdvisoryGroupSendController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  p_setupViews();
  p_request();
}

void OVAdvisoryGroupSendController::p_setupViews() {
  const auto grey = colorWithHexStringOrClear("efefef");
  setTitle(OVLocalizedString("Message_Group_Send"));
  view()->setBackgroundColor(grey);
  auto table = tableView();
  table->setBackgroundColor(grey);
  p_setupTickList(0, true);
  bottomView->setList({});
}

void OVAdvisoryGroupSendController::p_request() {
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getChatListWithModelClass(
      OVModelClass::of<OVIMListModel>(), std::to_string(chatCategoryId), OVCustomerManager::sharedManager().imUserId(),
      [weak](const OVResponse& r) {
        auto self = weak.lock();
        if (!self || r.responseCode != 200) return;
        self->dataSourceArray.clear();
        for (const auto& chat : r.models<OVIMListModel>())
          if (!chat->u_isGroup()) self->dataSourceArray.push_back(chat);
        self->tableView()->reloadData();
        if (self->dataSourceArray.empty()) ov_displayPageLoading(self->view(), PageLoadConfig::emptyConfig());
      });
}

void OVAdvisoryGroupSendController::p_confirm() {
  const auto chosen = selection();
  if (chosen.empty()) return;
  auto chat = std::make_shared<OVIMViewController>();
  chat->isGroupSend = true;
  chat->groupSendChatList = chosen;
  chat->chatCategoryId = chatCategoryId;
  if (auto* nav = navigationController()) nav->pushViewController(chat, true);
}
