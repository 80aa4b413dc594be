#include "CHAT/VC/GROUP/OVIMTeamMemberInfoViewController.h"

#include "ADVISORY/VW/NEW/OVAdvisoryAddToGroupSheetView.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamSetInfoModel.h"
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "CHAT/VW/CHAT/OVIMSettingCells.h"
#include "CHAT/VW/GROUP/OVIMTeamMemberInfoCell.h"
#include "CHAT/VW/GROUP/OVIMTeamMemberName.h"
#include "COMMON/POPUP/OVInputAlertPopup.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Controllers/NavigationController.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

using Row = OVIMTeamMemberInfoViewController::Row;

Row memberInfoRow(std::int64_t type, std::string title = {}, std::string content = {}) {
  auto row = std::make_shared<OVIMSettingCellModel>();
  row->type = type;
  row->title = std::move(title);
  row->content = std::move(content);
  return row;
}

std::string folderNames(const std::vector<OVIMCategoryInfoModel>& folders) {
  std::string out;
  for (const auto& f : folders) out += (out.empty() ? "" : ",") + f.name;
  return out;
}

void postMembersChanged() {
  foundation::NotificationCenter::defaultCenter().post(kMessageChatGroupMembersUpdateNotification);
}

}  // namespace

void OVIMTeamMemberInfoViewController::viewDidLoad() {
  OVIMSettingTableViewController::viewDidLoad();
  p_setupViews();
  p_request();
}

void OVIMTeamMemberInfoViewController::p_setupViews() {
  p_setupSettingTable({OVIMSettingIndicatorCell::cellID(), OVIMSettingSwitchCell::cellID(),
                       OVIMSettingDeleteCell::cellID(), OVIMTeamMemberInfoCell::cellID(),
                       OVIMTeamMemberInfoNormalCell::cellID(), OVIMSettingImageTitleCell::cellID()});
}

void OVIMTeamMemberInfoViewController::p_request() {
  if (!model) return;
  ov_displayPageLoadingView(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getGroupMemberInfoWithModelClass(
      OVModelClass::of<OVIMTeamMemberInfoModel>(), std::to_string(groupId), OVCustomerManager::sharedManager().imUserId(),
      std::to_string(model->imUserId), [weak](const OVResponse& r) {
        auto me = weak.lock();
        if (!me) return;
        ov_dismissPageLoadingView(me->view());
        auto loaded = r.model<OVIMTeamMemberInfoModel>();
        if (r.responseCode != 200 || !loaded) {
          ov_displayPageLoading(me->view(), PageLoadConfig::netErrorConfig([weak] {
                                  if (auto again = weak.lock()) again->p_request();
                                }));
          return;
        }
        me->model = loaded;
        me->p_handleDatas();
      });
}

// Rows ---

void OVIMTeamMemberInfoViewController::p_handleDatas() {
  sections.clear();
  if (!model) return;
  auto weak = foundation::weakSelf(this);
  const std::int64_t viewer = infoModel ? infoModel->roleLevel : 0;
  const std::int64_t member = model->roleId;
  const bool ownerOnOther = viewer == kIMGroupRoleOwner && member > kIMGroupRoleOwner;
  const bool adminOnMember = viewer == kIMGroupRoleAdmin && member > kIMGroupRoleAdmin;
  auto action = [weak](void (OVIMTeamMemberInfoViewController::*run)()) {
    return [weak, run] {
      if (auto me = weak.lock()) ((*me).*run)();
    };
  };

  const bool details = ov_mayShowMemberNames();
  sections.push_back({memberInfoRow(details ? OVIMSettingRowMemberDetails : OVIMSettingRowMember)});

  if (model->chatId > 0) {
    auto remark = memberInfoRow(OVIMSettingRowIndicator, OVLocalizedString("Remit_UserInfo_RemarkPlaceHolder"), model->remark);
    remark->block = action(&OVIMTeamMemberInfoViewController::p_editRemark);
    auto folders = memberInfoRow(OVIMSettingRowIndicator, OVLocalizedString("Chat_Group"), folderNames(model->chatCategoryDTOList));
    folders->block = action(&OVIMTeamMemberInfoViewController::p_showAddToSheetView);
    sections.push_back({remark, folders});
  }

  std::vector<Row> switches;
  if (ownerOnOther || adminOnMember) {
    auto mute = memberInfoRow(OVIMSettingRowSwitch, OVLocalizedString("Chat_Group_Mute_Setting"));
    mute->on = model->banned;
    mute->switchBlock = [weak](bool on) {
      if (auto me = weak.lock()) me->p_updateBanned(on);
    };
    switches.push_back(mute);
  }
  if (ownerOnOther) {
    auto admin = memberInfoRow(OVIMSettingRowSwitch, OVLocalizedString("Chat_Group_Upgrade"));
    admin->on = member == kIMGroupRoleAdmin;
    admin->switchBlock = [weak](bool on) {
      if (auto me = weak.lock()) me->p_updateMemberGroupRole(on);
    };
    switches.push_back(admin);
  }
  if (!switches.empty()) sections.push_back(switches);

  if (ownerOnOther) {
    auto send = memberInfoRow(OVIMSettingRowImageTitle, OVLocalizedString("Chat_Send_Message"));
    send->image = ui::Image::named("icon_chat_message");
    send->block = action(&OVIMTeamMemberInfoViewController::p_sendMessages);
    sections.push_back({send});
  }
  if ((viewer == kIMGroupRoleOwner || viewer == kIMGroupRoleAdmin) && viewer < member) {
    auto remove = memberInfoRow(OVIMSettingRowDelete, OVLocalizedString("Message_Remove"));
    remove->block = action(&OVIMTeamMemberInfoViewController::p_delete);
    sections.push_back({remove});
  }
  if (isViewLoaded()) tableView()->reloadData();
}

ui::TableViewCellPtr OVIMTeamMemberInfoViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                            const ui::IndexPath& indexPath) {
  const auto& rows = sections[std::size_t(indexPath.section)];
  const Row& row = rows[std::size_t(indexPath.row)];
  ui::TableViewCellPtr cell = ov_dequeueSettingRowCell(table, row, indexPath);
  if (!cell) {
    const auto id = row->type == OVIMSettingRowMemberDetails ? OVIMTeamMemberInfoCell::cellID()
                                                             : OVIMTeamMemberInfoNormalCell::cellID();
    auto card = std::static_pointer_cast<OVIMTeamMemberInfoNormalCell>(table.dequeueReusableCellWithIdentifier(id, indexPath));
    card->setModel(model);
    cell = card;
  }
  ov_styleSettingRowCell(cell, indexPath, int64_t(rows.size()));
  return cell;
}

std::optional<double> OVIMTeamMemberInfoViewController::heightForRowAtIndexPath(ui::TableView&,
                                                                               const ui::IndexPath& indexPath) {
  const Row& row = sections[std::size_t(indexPath.section)][std::size_t(indexPath.row)];
  if (row->type == OVIMSettingRowMemberDetails) return OVIMTeamMemberInfoCell::rowHeight();
  if (row->type == OVIMSettingRowMember) return OVIMTeamMemberInfoNormalCell::rowHeight();
  return 49;
}

void OVIMTeamMemberInfoViewController::p_refused(const OVResponse& r) {
  p_handleDatas();
  if (!r.responseMessage.empty()) ov_showHUDMessage(view(), r.responseMessage);
}

// Remark and folders ---

void OVIMTeamMemberInfoViewController::p_editRemark() {
  if (!model) return;
  auto weak = foundation::weakSelf(this);
  const std::string placeholder = OVLocalizedString("Remit_UserInfo_RemarkPlaceHolder");
  auto popup = OVInputAlertPopup::viewWithTitle(placeholder, model->remark, placeholder, [weak](const std::string& text) {
    auto me = weak.lock();
    if (!me || !me->model) return;
    const std::string old = me->model->remark;
    me->model->remark = text;
    me->p_updateInfo(old);
  });
  popup->ov_showAlertPopupOn(shared_from_this());
}

void OVIMTeamMemberInfoViewController::p_updateInfo(const std::string& oldRemark) {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  auto member = model;
  OVIMNetService::updatePrivateSetInfoWithImUserIdFrom(
      OVCustomerManager::sharedManager().imUserId(), std::to_string(member->imUserId), std::to_string(member->userId),
      QDLParams{{"remark", member->remark}}, [weak, member, oldRemark](const OVResponse& r) {
        if (r.responseCode == 200) postMembersChanged();
        else member->remark = oldRemark;
        auto me = weak.lock();
        if (!me) return;
        ov_dismissHUDLoading(me->view());
        if (r.responseCode != 200) return me->p_refused(r);
        me->p_handleDatas();
      });
}

void OVIMTeamMemberInfoViewController::p_showAddToSheetView() {
  if (!model || model->chatId < 1) return;
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  const std::string chatIds = std::to_string(model->chatId);
  OVIMNetService::getChatCategoryInfoWithModelClass(
      OVModelClass::of<OVIMCategoryInfoModel>(), chatIds, OVCustomerManager::sharedManager().imUserId(),
      [weak, chatIds](const OVResponse& r) {
        auto me = weak.lock();
        if (!me) return;
        ov_dismissHUDLoading(me->view());
        if (r.responseCode != 200) return;
        auto folders = r.models<OVIMCategoryInfoModel>();
        if (folders.empty()) return;
        auto sheet = OVAdvisoryAddToGroupSheetView::initWithActions(folders);
        sheet->setConfirmBlock([weak, folders, chatIds] {
          if (auto again = weak.lock()) again->p_addToRequest(folders, chatIds);
        });
        sheet->ov_showSheetPopupOn(me->shared_from_this());
      });
}

void OVIMTeamMemberInfoViewController::p_addToRequest(const Folders& folders, const std::string& chatIds) {
  Folders chosen;
  std::string ids;
  for (const auto& f : folders)
    if (f && f->canAdd && f->u_selectFlag) {
      chosen.push_back(f);
      ids += (ids.empty() ? "" : ",") + std::to_string(f->chatCategoryId);
    }
  if (chosen.empty()) return;  // nothing ticked: nothing to add
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::addChatWithChatCategoryId(ids, chatIds, [weak, chosen](const OVResponse& r) {
    auto me = weak.lock();
    if (!me) return;
    ov_dismissHUDLoading(me->view());
    if (r.responseCode != 200 || !me->model) return;
    ov_showHUDSuccess(me->view(), OVLocalizedString("Chat_Group_Add_Success"));
    for (const auto& f : chosen) me->model->chatCategoryDTOList.push_back(*f);
    me->p_handleDatas();
  });
}

// Mute and role ---

void OVIMTeamMemberInfoViewController::p_updateBanned(bool banned) {
  if (!model) return;
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  auto member = model;
  OVIMNetService::updateBannedStatusWithGroupId(std::to_string(groupId), std::to_string(member->imUserId), banned,
                                                [weak, member, banned](const OVResponse& r) {
                                                  if (r.responseCode == 200) {
                                                    member->banned = banned;
                                                    postMembersChanged();
                                                  }
                                                  auto me = weak.lock();
                                                  if (!me) return;
                                                  ov_dismissHUDLoading(me->view());
                                                  if (r.responseCode != 200) me->p_refused(r);
                                                });
}

void OVIMTeamMemberInfoViewController::p_updateMemberGroupRole(bool admin) {
  if (!model) return;
  const std::string role = admin ? "2" : "3";
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  auto member = model;
  OVIMNetService::updateMemberRoleWithGroupMemberRecordIds(
      std::to_string(member->groupMemberRecordId), role, std::to_string(groupId),
      [weak, member, admin](const OVResponse& r) {
        if (r.responseCode == 200) {
          member->roleId = admin ? kIMGroupRoleAdmin : kIMGroupRoleMember;
          postMembersChanged();
        }
        auto me = weak.lock();
        if (!me) return;
        ov_dismissHUDLoading(me->view());
        if (r.responseCode != 200) me->p_refused(r);
      });
}

// Chat and removal ---

void OVIMTeamMemberInfoViewController::p_sendMessages() {
  if (!model) return;
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getChatWithModelClass(OVModelClass::of<OVIMListModel>(), OVCustomerManager::sharedManager().imUserId(),
                                        std::to_string(model->imUserId), std::to_string(model->userId),
                                        [weak](const OVResponse& r) {
                                          auto me = weak.lock();
                                          if (!me) return;
                                          ov_dismissHUDLoading(me->view());
                                          auto conversation = r.model<OVIMListModel>();
                                          if (r.responseCode != 200 || !conversation) return;
                                          auto chat = std::make_shared<OVIMViewController>();
                                          chat->chatListModel = conversation;
                                          if (auto* navigation = me->navigationController())
                                            navigation->pushViewController(chat, true);
                                        });
}

void OVIMTeamMemberInfoViewController::p_delete() {
  if (!model) return;
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::deleteMemberWithGroupId(std::to_string(groupId), std::to_string(model->imUserId),
                                          [weak](const OVResponse& r) {
                                            if (r.responseCode == 200) postMembersChanged();
                                            auto me = weak.lock();
                                            if (!me) return;
                                            ov_dismissHUDLoading(me->view());
                                            if (r.responseCode != 200) return;
                                            ov_showHUDMessage(me->view(), OVLocalizedString("Chat_Member_Removed_Toast"));
                                            dispatch::main().after(0.5, [weak] {
                                              auto later = weak.lock();
                                              if (auto* navigation = later ? later->navigationController() : nullptr)
                                                navigation->popViewController(true);
                                            });
                                          });
}
