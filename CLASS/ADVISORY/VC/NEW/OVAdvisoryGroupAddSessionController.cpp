#include "ADVISORY/VC/NEW/OVAdvisoryGroupAddSessionController.h"

#include "ADVISORY/VC/NEW/OVAdvisoryFolderText.h"
#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupBottomSelectView.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Controllers/NavigationController.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "USER/MANAGER/OVCustomerManager.h"

#include <algorithm>

ui::Color OVAdvisoryGroupAddSessionController::zud_navigationBarBackgroundColor() const {
  return colorWithHexStringOrClear("efefef");
}

void OVAdvisoryGroupAddSessionController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  p_setupViews();
  p_request();
}

void OVAdvisoryGroupAddSessionController::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setTitle(OVLocalizedString("Message_Add_Sessions"));
  view()->setBackgroundColor(colorWithHexStringOrClear("efefef"));
  auto table = tableView();
  table->setBackgroundColor(theme.backgroundColor);
  table->setCornerRadius(16);
  table->setClipsToBounds(true);
  table->setContentInset({0, 0, 16, 0});
  p_setupTickList(16, false);
  bottomView->setList(sourceList);
  // Nothing loaded yet: confirming now would hand back an empty choice.
  bottomView->confirmButton->setEnabled(false);
}

void OVAdvisoryGroupAddSessionController::p_request() {
  auto host = view();
  ov_displayPageLoadingView(host);
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getChatListWithModelClass(
      OVModelClass::of<OVIMListModel>(), "", OVCustomerManager::sharedManager().imUserId(),
      [weak, host](const OVResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        ov_dismissPageLoadingView(host);
        if (r.responseCode != 200) {
          ov_displayPageLoading(self->tableView(), PageLoadConfig::netErrorConfig([weak] {
                                  if (auto again = weak.lock()) again->p_request();
                                }));
          return;
        }
        auto chats = r.models<OVIMListModel>();
        if (chats.empty()) {
          ov_displayPageLoading(self->tableView(), PageLoadConfig::emptyConfig());
          return;
        }
        for (const auto& chat : chats)
          chat->u_selectFlag = std::any_of(self->sourceList.begin(), self->sourceList.end(),
                                           [&](const auto& s) { return s && s->chatId == chat->chatId; });
        self->dataSourceArray.assign(chats.begin(), chats.end());
        self->loaded_ = true;
        self->tableView()->reloadData();
        self->p_refreshSelectAll();
        self->bottomView->confirmButton->setEnabled(!self->bottomView->list.empty());
      });
}

void OVAdvisoryGroupAddSessionController::p_selection() {
  OVAdvisoryChatTickListController::p_selection();
  if (!loaded_) bottomView->confirmButton->setEnabled(false);
}

void OVAdvisoryGroupAddSessionController::p_confirm() {
  if (!loaded_) return;
  if (!isCreate) return p_updateSession();
  if (block) block(selection());
  if (auto* nav = navigationController()) nav->popViewController(true);
}

void OVAdvisoryGroupAddSessionController::p_updateSession() {
  const auto chosen = selection();
  if (chosen.empty()) return;
  auto host = view();
  ov_showHUDLoading(host);
  auto weak = foundation::weakSelf(this);
  OVIMNetService::updateChatWithChatCategoryId(chatCategoryId, ovAdvisoryChatIds(chosen), [weak, host](const OVResponse& r) {
    ov_dismissHUDLoading(host);
    auto self = weak.lock();
    if (!self || r.responseCode != 200) return;
    ov_showHUDSuccess(host, OVLocalizedString("Chat_Group_Add_Success"));
    foundation::NotificationCenter::defaultCenter().post(kMessageChatCategoryInfoUpdateNotification);
    dispatch::main().after(0.5, [weak] {
      auto later = weak.lock();
      if (auto* nav = later ? later->navigationController() : nullptr) nav->popViewController(true);
    });
  });
}
