#include "ADVISORY/VC/OVAdvisorySettingController.h"

#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "UIKit/Lists/TableView.h"

OVAdvisorySettingController::OVAdvisorySettingController()
    : OVApplicationNoticeSwitchListController("Message_Setting", 400, 4,
                                              {{"", "Message_Type_Announcement", 400},
                                               {"", "Setting_Email_System_Notification", 401},
                                               {"", "Tab_Markets", 402}}) {}

void OVAdvisorySettingController::viewDidLoad() {
  OVApplicationNoticeSwitchListController::viewDidLoad();
  auto table = tableView();
  table->setRowHeight(48);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::SingleLine);
  table->setSeparatorColor(ui::Color::rgba(0, 0, 0, 0.1));
  table->setSeparatorInset({0, 15, 0, 15});
  auto weak = foundation::weakSelf(this);
  OVSwitchManager::afterLoad([weak] {
    if (auto self = weak.lock()) {
      self->p_request();
      self->tableView()->reloadData();
    }
  });
}

void OVAdvisorySettingController::switchChangeDidEnd(bool) {
  p_request();
  tableView()->reloadData();
  foundation::NotificationCenter::defaultCenter().post(kMessageChatCategoryInfoUpdateNotification);
}
