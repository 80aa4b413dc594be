#include "SETTING/VC/OVApplicationNoticePushSettingViewController.h"

#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "SETTING/VW/OVApplicationNoticeSettingTipView.h"
#include "UIKit/Lists/TableView.h"

OVApplicationNoticePushSettingViewController::OVApplicationNoticePushSettingViewController()
    // Types 200 to 207: 207 has no row and reads off.
    : OVApplicationNoticeSwitchListController("Setting_Notify_Notification", 200, 8,
                                              {{"Tab_Markets", "Market_Warning", 200},
                                               {"Tab_Markets", "Market_Fluctuation", 201},
                                               {"Home_Market_Analysize_Subscribe", "Living_Live_Stream", 202},
                                               {"Home_Market_Analysize_Subscribe", "Home_Market_Analysize", 203},
                                               {"Tab_Trade", "Follow_Information", 204},
                                               {"Bonus_CashBack", "Setting_Push_RedPackage_Tip", 205},
                                               {"Bonus_CashBack", "Setting_Push_Reward_Tip", 206}}) {}

void OVApplicationNoticePushSettingViewController::resultsDidLoad() {
  if (auto table = tableView()) table->reloadData();
}

void OVApplicationNoticePushSettingViewController::viewWillAppear(bool animated) {
  OVApplicationNoticeSwitchListController::viewWillAppear(animated);
  auto weak = foundation::weakSelf(this);
  OVApplicationNoticeSettingTipView::getShouldShowWarningTip([weak](bool show) {
    // The answer may come on the platform's own thread: the table is touched on the main one.
    dispatch::main().async([weak, show] {
      auto self = weak.lock();
      if (!self) return;
      auto table = self->tableView();
      if (!show) {
        table->setTableHeaderView(nullptr);
        return;
      }
      auto banner = OVApplicationNoticeSettingTipView::create();
      std::weak_ptr<ui::TableView> weakTable = table;
      banner->block = [weakTable] {
        if (auto t = weakTable.lock()) t->setTableHeaderView(nullptr);
      };
      table->setTableHeaderView(banner);
    });
  });
}
