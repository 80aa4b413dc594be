#include "CHAT/VC/OVIMSettingTableViewController.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

ui::Color OVIMSettingTableViewController::zud_navigationBarBackgroundColor() const {
  return colorWithHexStringOrClear("efefef");
}

void OVIMSettingTableViewController::p_setupSettingTable(const std::vector<std::string>& cellIDs) {
  auto table = tableView();
  ov_registeAllWith(*table, cellIDs);
  const ui::Color background = colorWithHexStringOrClear("efefef");
  view()->setBackgroundColor(background);
  table->setBackgroundColor(background);
  table->setSeparatorInset({0, 25, 0, 25});
  table->setSeparatorColor(ui::Color::black().withAlpha(0.1));
  table->setContentInset({4, 0, 0, 0});
}

int64_t OVIMSettingTableViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  return section >= 0 && section < int64_t(sections.size()) ? int64_t(sections[std::size_t(section)].size()) : 0;
}

ui::ViewPtr OVIMSettingTableViewController::viewForFooterInSection(ui::TableView&, int64_t) {
  auto footer = std::make_shared<ui::View>(ui::Rect{{0, 0}, {OVScreenShortSide(), 12}});
  footer->setBackgroundColor(ui::Color::clear());
  return footer;
}

void OVIMSettingTableViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  if (indexPath.section < 0 || indexPath.section >= int64_t(sections.size())) return;
  const auto& rows = sections[std::size_t(indexPath.section)];
  if (indexPath.row < 0 || indexPath.row >= int64_t(rows.size())) return;
  // A copy: the block may rebuild the rows.
  const auto block = rows[std::size_t(indexPath.row)]->block;
  if (block) block();
}

void OVIMSettingTableViewController::p_conversationRemoved(const char* doneKey) { p_leaveConversation(OVLocalizedString(doneKey)); }

void OVIMSettingTableViewController::p_leaveConversation(const std::string& message) {
  ov_showHUDMessage(view(), message);
  foundation::NotificationCenter::defaultCenter().post(kMessageChatCategoryInfoUpdateNotification);
  auto weak = foundation::weakSelf(this);
  dispatch::main().after(0.5, [weak] {
    auto later = weak.lock();
    auto* navigation = later ? later->navigationController() : nullptr;
    if (!navigation) return;
    const auto stack = navigation->viewControllers();
    if (stack.size() >= 3)
      navigation->popToViewController(*stack[stack.size() - 3], true);
    else
      navigation->popToRootViewController(true);
  });
}
