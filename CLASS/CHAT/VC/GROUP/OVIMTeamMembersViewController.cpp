#include "CHAT/VC/GROUP/OVIMTeamMembersViewController.h"
#include "CHAT/ML/IM/OVAdvisoryShownText.h"

#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIViewController+Common.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamSetInfoModel.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "CHAT/VC/GROUP/OVIMStartGroupChatViewController.h"
#include "CHAT/VC/GROUP/OVIMTeamDeleteMemberViewController.h"
#include "CHAT/VC/GROUP/OVIMTeamMemberInfoViewController.h"
#include "CHAT/VW/GROUP/OVIMTeamMemberListCell.h"
#include "CHAT/VW/GROUP/OVIMTeamMemberListSectionHeader.h"
#include "COMMON/OPTIONS/OVApplicationOptionsView.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Lists/TableView.h"
#include "USER/MENU/OVApplicationOptionsDataModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

void OVIMTeamMembersViewController::setMembers(Members list) {
  members = std::move(list);
  adminAndOwners.clear();
  normalMembers.clear();
  for (const auto& m : members) {
    if (!m) continue;
    if (m->roleId < kIMGroupRoleMember)
      adminAndOwners.push_back(m);
    else if (m->roleId == kIMGroupRoleMember)
      normalMembers.push_back(m);
  }
  if (auto invite = inviteViewController.lock()) invite->members = members;
}

void OVIMTeamMembersViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  p_setupViews();
  auto weak = foundation::weakSelf(this);
  keepObservation(foundation::NotificationCenter::defaultCenter().addObserver(
      kMessageChatGroupMembersUpdateNotification, [weak](const foundation::Notification&) {
        if (auto me = weak.lock()) me->p_requestMembers();
      }));
}

void OVIMTeamMembersViewController::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  p_setTitleCount(infoModel ? infoModel->totalCount : int64_t(members.size()));
  if (infoModel && infoModel->roleLevel == kIMGroupRoleOwner) {
    auto weak = foundation::weakSelf(this);
    ov_addRightNormalButtonWithImage(*this, ui::Image::named("icon_chat_more"), OVLocalizedString("Deal_Other"), [weak](ui::Button&) {
      if (auto me = weak.lock()) me->menuView()->show();
    });
  }
  auto table = tableView();
  ov_registeAllWith(*table, {OVIMTeamMemberListCell::cellID()});
  view()->setBackgroundColor(theme.backgroundColor_new);
  table->setBackgroundColor(theme.backgroundColor_new);
  table->setCornerRadius(16);
  table->setClipsToBounds(true);
  table->setContentInset({4, 0, 0, 0});
  // The rows are there before the first layout: rest at the top, so the bar's inset keeps them below it.
  table->setContentOffset({0, -4});
  table->setSeparatorInset({0, 15, 0, 15});
  table->setSeparatorColor(ui::Color::black().withAlpha(0.1));
}

void OVIMTeamMembersViewController::p_setTitleCount(int64_t count) {
  setTitle(ov_stringWithFormat("%@ (%ld)", {infoModel ? advisoryIsolated(infoModel->groupName) : "", std::to_string(count)}));
}

void OVIMTeamMembersViewController::p_requestMembers() {
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getGroupMemberListWithModelClass(OVModelClass::of<OVIMTeamMemberInfoModel>(), std::to_string(groupId), 1,
                                                   kIMGroupMemberPageSize, QDLParams{}, [weak](const OVResponse& r) {
                                                     auto me = weak.lock();
                                                     if (!me || r.responseCode != 200) return;
                                                     me->setMembers(r.models<OVIMTeamMemberInfoModel>());
                                                     // The count follows the reload, not the opener's record.
                                                     me->p_setTitleCount(int64_t(me->members.size()));
                                                     if (me->isViewLoaded()) me->tableView()->reloadData();
                                                   });
}

std::shared_ptr<OVApplicationOptionsView> OVIMTeamMembersViewController::menuView() {
  if (menuView_) return menuView_;
  auto weak = foundation::weakSelf(this);
  auto push = [weak](const ui::ViewControllerPtr& screen) {
    auto me = weak.lock();
    if (auto* navigation = me ? me->navigationController() : nullptr) navigation->pushViewController(screen, true);
  };
  menuView_ = OVApplicationOptionsView::initWithModels(
      {OVApplicationOptionsDataModel::modelWithTitle(OVLocalizedString("Chat_Group_Member_Invite"),
                                                     ui::Image::named("icon_chat_member_invite"),
                                                     [weak, push] {
                                                       auto me = weak.lock();
                                                       if (!me) return;
                                                       auto invite = std::make_shared<OVIMStartGroupChatViewController>();
                                                       invite->groupId = me->groupId;
                                                       invite->isAddToGroup = true;
                                                       invite->members = me->members;
                                                       me->inviteViewController = invite;
                                                       push(invite);
                                                     }),
       OVApplicationOptionsDataModel::modelWithTitle(OVLocalizedString("Chat_Group_Member_Delete"),
                                                     ui::Image::named("icon_chat_member_delete"), [weak, push] {
                                                       auto me = weak.lock();
                                                       if (!me) return;
                                                       auto removal = std::make_shared<OVIMTeamDeleteMemberViewController>();
                                                       removal->setMembers(me->members);
                                                       removal->groupId = me->groupId;
                                                       push(removal);
                                                     })});
  auto frame = menuView_->table->ui::View::frame();
  frame.origin = {OVScreenShortSide() - 15 - frame.size.width, QDLDeviceInfo::safeAreaTopAdapter(56)};
  menuView_->table->setFrame(frame);
  return menuView_;
}

// Table ---

int64_t OVIMTeamMembersViewController::numberOfRowsInSection(ui::TableView&, int64_t section) {
  return int64_t(p_rows(section).size());
}

ui::TableViewCellPtr OVIMTeamMembersViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                         const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<OVIMTeamMemberListCell>(
      table.dequeueReusableCellWithIdentifier(OVIMTeamMemberListCell::cellID(), indexPath));
  cell->setModel(p_rows(indexPath.section)[std::size_t(indexPath.row)]);
  return cell;
}

std::optional<double> OVIMTeamMembersViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVIMTeamMemberListCell::rowHeight();
}

ui::ViewPtr OVIMTeamMembersViewController::viewForHeaderInSection(ui::TableView&, int64_t section) {
  return OVIMTeamMemberListSectionHeader::initWithTitle(
      OVLocalizedString(section == 0 ? "Chat_Group_Member_Admin" : "Chat_Group_Member_Members"), section == 0);
}

std::optional<double> OVIMTeamMembersViewController::heightForHeaderInSection(ui::TableView&, int64_t section) {
  return OVIMTeamMemberListSectionHeader::heightWithIsTop(section == 0);
}

ui::ViewPtr OVIMTeamMembersViewController::viewForFooterInSection(ui::TableView& table, int64_t section) {
  auto footer = std::make_shared<ui::View>(ui::Rect{{0, 0}, {OVScreenShortSide(), *heightForFooterInSection(table, section)}});
  footer->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor_new);
  return footer;
}

std::optional<double> OVIMTeamMembersViewController::heightForFooterInSection(ui::TableView&, int64_t section) {
  return p_rows(section).empty() ? 0 : 10;
}

void OVIMTeamMembersViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  const auto& rows = p_rows(indexPath.section);
  if (indexPath.row < 0 || indexPath.row >= int64_t(rows.size())) return;
  auto details = std::make_shared<OVIMTeamMemberInfoViewController>();
  details->infoModel = infoModel;
  details->model = rows[std::size_t(indexPath.row)];
  details->groupId = groupId;
  if (auto* navigation = navigationController()) navigation->pushViewController(details, true);
}
