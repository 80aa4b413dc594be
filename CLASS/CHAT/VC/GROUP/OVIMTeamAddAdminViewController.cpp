#include "CHAT/VC/GROUP/OVIMTeamAddAdminViewController.h"

#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupBottomSelectView.h"
#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupSelectCell.h"
#include "ADVISORY/VW/OVAdvisorySearchView.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "CHAT/VW/GROUP/OVIMTeamMemberName.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/BarButtonItem.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <cctype>

namespace {

using A = ui::LayoutAttribute;
using Members = OVIMTeamAddAdminViewController::Members;

std::string lowered(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return text;
}

}  // namespace

Members OVIMTeamAddAdminViewController::filterMembers(const Members& list, const std::string& text) {
  if (text.empty()) return list;
  const std::string needle = lowered(text);
  Members out;
  for (const auto& m : list) {
    if (!m) continue;
    if (lowered(m->name).find(needle) != std::string::npos || lowered(m->nickname).find(needle) != std::string::npos ||
        std::to_string(m->userId).find(needle) != std::string::npos ||
        std::to_string(m->imUserId).find(needle) != std::string::npos)
      out.push_back(m);
  }
  return out;
}

ui::Color OVIMTeamAddAdminViewController::zud_navigationBarBackgroundColor() const {
  return colorWithHexStringOrClear("efefef");
}

Members OVIMTeamAddAdminViewController::p_selected() const {
  Members out;
  for (const auto& m : members)
    if (m && m->u_selectFlag) out.push_back(m);
  return out;
}

void OVIMTeamAddAdminViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  // Marks left on the shared records by another screen must not change anyone's role from here.
  for (const auto& m : members)
    if (m) m->u_selectFlag = false;
  searchMembers = members;
  p_setupViews();
}

void OVIMTeamAddAdminViewController::viewDidLayoutSubviews() {
  OVApplicationBaseTableViewController::viewDidLayoutSubviews();
  const double width = tableView()->ui::View::frame().size.width;
  if (searchView && width > 0 && searchView->frame().size.width != width)
    searchView->setFrame({{0, 0}, {width, OVAdvisorySearchView::kHeight}});
}

void OVIMTeamAddAdminViewController::p_setupViews() {
  auto root = view();
  auto table = tableView();
  setTitle(OVLocalizedString(add ? "Chat_Group_Admin_Add" : "Btn_Delete"));
  auto weak = foundation::weakSelf(this);
  auto close = std::make_shared<ui::Button>(ui::Rect{{0, 0}, {30, 30}});
  close->setImage(ui::Image::named("icon_close_black"));
  close->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
  ov_addEvent(*close, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    auto me = weak.lock();
    if (auto* navigation = me ? me->navigationController() : nullptr) navigation->dismissViewController(true);
  });
  navigationItem()->setLeftBarButtonItem(std::make_shared<ui::BarButtonItem>(close));

  ov_registeAllWith(*table, {OVAdvisoryAddGroupSelectCell::cellID()});
  table->setSeparatorInset({0, 15, 0, 15});
  table->setSeparatorColor(ui::Color::black().withAlpha(0.1));

  bottomView = OVAdvisoryAddGroupBottomSelectView::init();
  bottomView->setConfirmBlock([weak] {
    if (auto me = weak.lock()) me->p_request();
  });
  bottomView->pinToBottomOf(*root);
  table->setContentInset({0, 0, bottomView->frame().size.height, 0});

  searchView = OVAdvisorySearchView::init();
  searchView->field->setBackgroundColor(colorWithHexStringOrClear("efefef"));
  searchView->block = [weak](const std::string& text) {
    if (auto me = weak.lock()) me->p_search(text);
  };
  table->setTableHeaderView(searchView);
}

void OVIMTeamAddAdminViewController::p_search(const std::string& text) {
  searchMembers = filterMembers(members, text);
  tableView()->reloadData();
}

void OVIMTeamAddAdminViewController::p_selection() { bottomView->setMemberList(p_selected()); }

void OVIMTeamAddAdminViewController::p_request() {
  std::string ids;
  for (const auto& m : p_selected()) ids += (ids.empty() ? "" : ",") + std::to_string(m->groupMemberRecordId);
  if (ids.empty()) return;
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::updateMemberRoleWithGroupMemberRecordIds(
      ids, add ? "2" : "3", std::to_string(groupId), [weak, added = add](const OVResponse& r) {
        auto me = weak.lock();
        if (!me) return;
        ov_dismissHUDLoading(me->view());
        if (r.responseCode != 200) return ov_showHUDMessage(me->view(), r.responseMessage);
        ov_showHUDMessage(me->view(), OVLocalizedString(added ? "Chat_Admin_Added_Toast" : "Chat_Admin_Removed_Toast"));
        dispatch::main().after(0.5, [weak] {
          foundation::NotificationCenter::defaultCenter().post(kMessageChatGroupMembersUpdateNotification);
          auto later = weak.lock();
          if (auto* navigation = later ? later->navigationController() : nullptr) navigation->dismissViewController(true);
        });
      });
}

ui::TableViewCellPtr OVIMTeamAddAdminViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                          const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<OVAdvisoryAddGroupSelectCell>(
      table.dequeueReusableCellWithIdentifier(OVAdvisoryAddGroupSelectCell::cellID(), indexPath));
  const auto& member = searchMembers[std::size_t(indexPath.row)];
  cell->setInfoModel(member);
  if (!ov_mayShowMemberNames()) cell->nameLabel->setText(member->nickname);
  return cell;
}

std::optional<double> OVIMTeamAddAdminViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVAdvisoryAddGroupSelectCell::rowHeight();
}

void OVIMTeamAddAdminViewController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  if (indexPath.row < 0 || indexPath.row >= int64_t(searchMembers.size())) return;
  auto& record = searchMembers[std::size_t(indexPath.row)];
  record->u_selectFlag = !record->u_selectFlag;
  table.reloadRowsAtIndexPaths({indexPath});
  p_selection();
}
