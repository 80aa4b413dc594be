#include "CHAT/VC/GROUP/OVIMTeamMuteSettingViewController.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamSetInfoModel.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "CHAT/VW/GROUP/OVIMTeamMuteSettingCell.h"
#include "CHAT/VW/GROUP/OVIMTeamMuteSettingHeader.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

ui::Color OVIMTeamMuteSettingViewController::zud_navigationBarBackgroundColor() const {
  return colorWithHexStringOrClear("efefef");
}

std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>> OVIMTeamMuteSettingViewController::mutedMembers() const {
  std::vector<std::shared_ptr<OVIMTeamMemberInfoModel>> out;
  for (const auto& m : dataSourceArray)
    if (auto member = std::dynamic_pointer_cast<OVIMTeamMemberInfoModel>(m)) out.push_back(std::move(member));
  return out;
}

void OVIMTeamMuteSettingViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  p_request();
  p_setupViews();
}

void OVIMTeamMuteSettingViewController::p_setupViews() {
  const ui::Color background = colorWithHexStringOrClear("efefef");
  setTitle(OVLocalizedString("Chat_Group_Mute_Preference"));
  auto table = tableView();
  view()->setBackgroundColor(background);
  table->setBackgroundColor(background);
  table->setSeparatorColor(ui::Color::black().withAlpha(0.1));
  table->setSeparatorInset({0, 15, 0, 15});
  ov_registeAllWith(*table, {OVIMTeamMuteSettingCell::cellID()});
  header = OVIMTeamMuteSettingHeader::create();
  header->setOn(info && info->allBanned);
  auto weak = foundation::weakSelf(this);
  header->onSwitchValueChangeBlock = [weak](bool on) {
    if (auto me = weak.lock()) me->p_groupMuteStatus(on);
  };
  table->setTableHeaderView(header);
}

void OVIMTeamMuteSettingViewController::p_request() {
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getGroupMemberListWithModelClass(OVModelClass::of<OVIMTeamMemberInfoModel>(), std::to_string(groupId), 1,
                                                   kIMGroupMemberPageSize, QDLParams{{"banned", true}},
                                                   [weak](const OVResponse& r) {
                                                     auto me = weak.lock();
                                                     if (!me || r.responseCode != 200) return;
                                                     me->dataSourceArray.clear();
                                                     for (auto& m : r.models<OVIMTeamMemberInfoModel>())
                                                       if (m) me->dataSourceArray.push_back(m);
                                                     if (me->isViewLoaded()) me->tableView()->reloadData();
                                                   });
}

void OVIMTeamMuteSettingViewController::p_groupMuteStatus(bool on) {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::updateGroupInfoWithGroupId(std::to_string(groupId), {{"allBanned", on}}, [weak](const OVResponse& r) {
    if (r.responseCode == 200) foundation::NotificationCenter::defaultCenter().post(kMessageChatGroupMembersUpdateNotification);
    if (auto me = weak.lock()) ov_dismissHUDLoading(me->view());
  });
}

void OVIMTeamMuteSettingViewController::p_unmute(const std::shared_ptr<OVIMTeamMemberInfoModel>& member) {
  if (!member) return;
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::updateBannedStatusWithGroupId(
      std::to_string(groupId), std::to_string(member->imUserId), false, [weak, member](const OVResponse& r) {
        if (r.responseCode == 200) {
          foundation::NotificationCenter::defaultCenter().post(kMessageChatGroupMembersUpdateNotification);
          member->banned = false;
        }
        auto me = weak.lock();
        if (!me) return;
        ov_dismissHUDLoading(me->view());
        if (r.responseCode != 200) return;
        std::erase_if(me->dataSourceArray, [](const OVModelClass::Model& m) {
          auto record = std::dynamic_pointer_cast<OVIMTeamMemberInfoModel>(m);
          return !record || !record->banned;
        });
        me->tableView()->reloadData();
      });
}

ui::TableViewCellPtr OVIMTeamMuteSettingViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                             const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<OVIMTeamMuteSettingCell>(
      table.dequeueReusableCellWithIdentifier(OVIMTeamMuteSettingCell::cellID(), indexPath));
  auto member = std::dynamic_pointer_cast<OVIMTeamMemberInfoModel>(dataSourceArray[std::size_t(indexPath.row)]);
  cell->setModel(member);
  auto weak = foundation::weakSelf(this);
  std::weak_ptr<OVIMTeamMemberInfoModel> record = member;
  cell->unmuteBlock = [weak, record] {
    auto me = weak.lock();
    if (auto m = record.lock(); me && m) me->p_unmute(m);
  };
  return cell;
}

std::optional<double> OVIMTeamMuteSettingViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVIMTeamMuteSettingCell::rowHeight();
}
