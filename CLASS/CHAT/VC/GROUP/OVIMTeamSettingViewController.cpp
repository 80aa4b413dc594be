#include "CHAT/VC/GROUP/OVIMTeamSettingViewController.h"

#include "BASE/OVDispatchGroup.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMTeamMemberInfoModel.h"
#include "CHAT/ML/DATA/OVIMTeamSetInfoModel.h"
#include "CHAT/TOOL/OVIMTools.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "CHAT/VC/GROUP/OVIMStartGroupChatViewController.h"
#include "CHAT/VC/GROUP/OVIMTeamAdminViewController.h"
#include "CHAT/VC/GROUP/OVIMTeamDeleteMemberViewController.h"
#include "CHAT/VC/GROUP/OVIMTeamIntroduceViewController.h"
#include "CHAT/VC/GROUP/OVIMTeamMembersViewController.h"
#include "CHAT/VC/GROUP/OVIMTeamMuteSettingViewController.h"
#include "CHAT/VW/CHAT/OVIMSettingCells.h"
#include "CHAT/VW/GROUP/OVIMTeamSettingInfoCell.h"
#include "CHAT/VW/GROUP/OVIMTeamSettingIntroductionCell.h"
#include "COMMON/POPUP/OVInputAlertPopup.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Controllers/NavigationController.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/UPLOAD/OVUploadImageHelper.h"

namespace {

constexpr std::uint64_t kTeamPhotoUploadType = 7;  // "IM_PROFILE_PHOTO"
constexpr std::int64_t kGroupGoneCode = 404;

using Row = OVIMSettingTableViewController::Row;

Row teamSettingRow(std::int64_t type, std::string title = {}, std::string content = {}) {
  auto row = std::make_shared<OVIMSettingCellModel>();
  row->type = type;
  row->title = std::move(title);
  row->content = std::move(content);
  return row;
}

std::int64_t ownImUserId() {
  const auto user = OVCustomerManager::sharedManager().user();
  return user && user->imUserInfo ? user->imUserInfo->imUserId : 0;
}

}  // namespace

std::int64_t OVIMTeamSettingViewController::groupId() const { return model ? model->groupId : 0; }

bool OVIMTeamSettingViewController::p_leaveIfGone(const OVResponse& response) {
  // The back end answers a group the user is not in as not found.
  if (response.responseCode != kGroupGoneCode) return false;
  if (!gone_) {
    gone_ = true;
    ov_dismissPageLoadingView(view());
    p_leaveConversation(OVLocalizedString("Chat_Group_Gone"));
  }
  return true;
}

void OVIMTeamSettingViewController::p_checkMembership() {
  // A refusal may mean the user was removed or the group disbanded meanwhile: the settings say.
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getGroupSetInfoWithModelClass(OVModelClass::of<OVIMTeamSetInfoModel>(), std::to_string(groupId()),
                                               std::to_string(ownImUserId()), [weak](const OVResponse& r) {
                                                 if (auto me = weak.lock()) me->p_leaveIfGone(r);
                                               });
}

bool OVIMTeamSettingViewController::isOwner() const { return infoModel && infoModel->roleLevel == kIMGroupRoleOwner; }

void OVIMTeamSettingViewController::viewDidLoad() {
  OVIMSettingTableViewController::viewDidLoad();
  pageNo = 1;
  p_request();
  p_setupViews();
  auto weak = foundation::weakSelf(this);
  keepObservation(foundation::NotificationCenter::defaultCenter().addObserver(
      kMessageChatGroupMembersUpdateNotification, [weak](const foundation::Notification&) {
        if (auto me = weak.lock()) me->p_request();
      }));
}

void OVIMTeamSettingViewController::p_setupViews() {
  setTitle(OVLocalizedString("Chat_Group_Setting"));
  p_setupSettingTable({OVIMSettingIndicatorCell::cellID(), OVIMSettingSwitchCell::cellID(),
                       OVIMSettingDeleteCell::cellID(), OVIMTeamSettingInfoCell::cellID(),
                       OVIMTeamSettingIntroductionCell::cellID()});
}

// Loading ---

void OVIMTeamSettingViewController::p_request() {
  ov_displayPageLoadingView(view());
  auto group = OVDispatchGroup::create();
  auto weak = foundation::weakSelf(this);
  auto settingsFailed = std::make_shared<bool>(false);
  const std::string id = std::to_string(groupId());
  group->enter();
  OVIMNetService::getGroupSetInfoWithModelClass(
      OVModelClass::of<OVIMTeamSetInfoModel>(), id, std::to_string(ownImUserId()),
      [weak, group, settingsFailed](const OVResponse& r) {
        if (auto me = weak.lock()) {
          if (me->p_leaveIfGone(r)) {
            *settingsFailed = true;
          } else if (r.responseCode == 200 && r.model<OVIMTeamSetInfoModel>()) {
            me->infoModel = r.model<OVIMTeamSetInfoModel>();
            me->confirmed_ = {me->infoModel->mute, me->infoModel->onlyReceiveAdmin, me->infoModel->stickyTop};
          } else {
            *settingsFailed = true;
          }
        }
        group->leave();
      });
  group->enter();
  OVIMNetService::getGroupMemberListWithModelClass(OVModelClass::of<OVIMTeamMemberInfoModel>(), id, int64_t(pageNo),
                                                   kIMGroupMemberPageSize, {}, [weak, group](const OVResponse& r) {
                                                     auto me = weak.lock();
                                                     if (me && r.responseCode == 200)
                                                       me->members = r.models<OVIMTeamMemberInfoModel>();
                                                     group->leave();
                                                   });
  group->notify([weak, settingsFailed] {
    auto me = weak.lock();
    if (!me || me->gone_) return;
    if (*settingsFailed) {
      ov_displayPageLoading(me->view(), PageLoadConfig::netErrorConfig([weak] {
                              if (auto again = weak.lock()) again->p_request();
                            }));
    } else {
      ov_dismissPageLoadingView(me->view());
    }
    me->p_handleDatas();
    me->p_updateAutoAvatar();
  });
}

// Rows ---

void OVIMTeamSettingViewController::p_handleDatas() {
  sections.clear();
  auto weak = foundation::weakSelf(this);
  const auto info = infoModel ? infoModel : std::make_shared<OVIMTeamSetInfoModel>();
  const bool owner = isOwner();

  sections.push_back({teamSettingRow(OVIMSettingRowGroupHeader)});

  auto introduction = teamSettingRow(OVIMSettingRowIntroduction, {}, info->introduce);
  introduction->block = [weak] {
    if (auto me = weak.lock()) me->p_openIntroduction();
  };
  std::vector<Row> second{introduction};
  if (owner) {
    auto mute = teamSettingRow(OVIMSettingRowIndicator, OVLocalizedString("Chat_Group_Mute_Preference"));
    mute->block = [weak] {
      auto me = weak.lock();
      if (!me) return;
      auto screen = std::make_shared<OVIMTeamMuteSettingViewController>();
      screen->groupId = me->groupId();
      screen->info = me->infoModel;
      me->p_push(screen);
    };
    auto admins = teamSettingRow(OVIMSettingRowIndicator, OVLocalizedString("Chat_Group_Admin_Preference"),
                                 std::to_string(info->adminCount) + "/" + std::to_string(info->totalCount));
    admins->block = [weak] {
      auto me = weak.lock();
      if (!me) return;
      auto screen = std::make_shared<OVIMTeamAdminViewController>();
      screen->setMembers(me->members);
      screen->groupId = me->groupId();
      screen->infoModel = me->infoModel;
      me->p_push(screen);
    };
    second.push_back(mute);
    second.push_back(admins);
  }
  sections.push_back(second);

  // Each switch writes the record first; the save sends all three.
  auto switchRow = [&](const char* key, bool on, bool OVIMTeamSetInfoModel::*field, bool announce) {
    auto row = teamSettingRow(OVIMSettingRowSwitch, OVLocalizedString(key));
    row->on = on;
    row->switchBlock = [weak, field, announce](bool value) {
      auto me = weak.lock();
      if (!me || !me->infoModel) return;
      (*me->infoModel).*field = value;
      me->p_updateRequest(announce);
    };
    return row;
  };
  sections.push_back({switchRow("Chat_Move_Top", info->stickyTop, &OVIMTeamSetInfoModel::stickyTop, true),
                      switchRow("Chat_Mute", info->mute, &OVIMTeamSetInfoModel::mute, false),
                      switchRow("Chat_Group_Mute", info->onlyReceiveAdmin, &OVIMTeamSetInfoModel::onlyReceiveAdmin, false)});

  auto exit = teamSettingRow(OVIMSettingRowDelete, OVLocalizedString(owner ? "Chat_Group_Disband_Exit" : "Chat_Group_Exit"));
  exit->block = [weak] {
    if (auto me = weak.lock()) me->p_exit();
  };
  sections.push_back({exit});
  if (tableView()) tableView()->reloadData();
}

ui::TableViewCellPtr OVIMTeamSettingViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                         const ui::IndexPath& indexPath) {
  const auto& rows = sections[std::size_t(indexPath.section)];
  const Row& row = rows[std::size_t(indexPath.row)];
  ui::TableViewCellPtr cell = ov_dequeueSettingRowCell(table, row, indexPath);
  if (!cell) switch (row->type) {
    case OVIMSettingRowGroupHeader: {
      auto header = std::static_pointer_cast<OVIMTeamSettingInfoCell>(
          table.dequeueReusableCellWithIdentifier(OVIMTeamSettingInfoCell::cellID(), indexPath));
      auto weak = foundation::weakSelf(this);
      auto push = [weak](auto make) {
        return [weak, make] {
          auto me = weak.lock();
          if (me) me->p_push(make(*me));
        };
      };
      header->membersBlock = push([](OVIMTeamSettingViewController& me) {
        auto screen = std::make_shared<OVIMTeamMembersViewController>();
        screen->infoModel = me.infoModel;
        screen->setMembers(me.members);
        screen->groupId = me.groupId();
        return screen;
      });
      header->addBlock = push([](OVIMTeamSettingViewController& me) {
        auto screen = std::make_shared<OVIMStartGroupChatViewController>();
        screen->groupId = me.groupId();
        screen->isAddToGroup = true;
        screen->members = me.members;
        return screen;
      });
      header->deleteBlock = push([](OVIMTeamSettingViewController& me) {
        auto screen = std::make_shared<OVIMTeamDeleteMemberViewController>();
        screen->setMembers(me.members);
        screen->groupId = me.groupId();
        return screen;
      });
      header->editNameBlock = [weak] {
        if (auto me = weak.lock()) me->p_editName();
      };
      header->avatarTapBlock = [weak] {
        if (auto me = weak.lock()) me->p_editAvatar();
      };
      header->setInfo(infoModel, members);
      header->setGroupId(groupId());
      cell = header;
      break;
    }
    case OVIMSettingRowIntroduction: {
      auto c = std::static_pointer_cast<OVIMTeamSettingIntroductionCell>(
          table.dequeueReusableCellWithIdentifier(OVIMTeamSettingIntroductionCell::cellID(), indexPath));
      c->setIntroduce(row->content);
      cell = c;
      break;
    }
    default:
      break;
  }
  auto container = std::dynamic_pointer_cast<OVApplicationBaseContainerTableViewCell>(cell);
  if (container && row->type == OVIMSettingRowGroupHeader) {
    // A section of its own whose height follows the members: rounded all round without a mask
    // cut to the size the cell had when dequeued.
    container->contentView()->setBackgroundColor(colorWithHexStringOrClear("efefef"));
    container->container->setCornerRadius(6);
    container->container->setClipsToBounds(true);
  } else {
    ov_styleSettingRowCell(cell, indexPath, int64_t(rows.size()));
  }
  return cell;
}

std::optional<double> OVIMTeamSettingViewController::heightForRowAtIndexPath(ui::TableView&,
                                                                            const ui::IndexPath& indexPath) {
  const Row& row = sections[std::size_t(indexPath.section)][std::size_t(indexPath.row)];
  if (row->type == OVIMSettingRowGroupHeader) return OVIMTeamSettingInfoCell::heightForMembersCount(int64_t(members.size()));
  if (row->type == OVIMSettingRowIntroduction) return OVIMTeamSettingIntroductionCell::rowHeight();
  return 49;
}

void OVIMTeamSettingViewController::p_push(const ui::ViewControllerPtr& screen) {
  if (auto* navigation = navigationController()) navigation->pushViewController(screen, true);
}

void OVIMTeamSettingViewController::p_openIntroduction() {
  auto screen = std::make_shared<OVIMTeamIntroduceViewController>();
  screen->groupId = groupId();
  screen->intoduce = infoModel ? infoModel->introduce : "";
  const std::int64_t own = ownImUserId();
  for (const auto& m : members)
    if (m && m->roleId == kIMGroupRoleOwner) {
      screen->owner = m->imUserId == own;
      break;
    }
  auto weak = foundation::weakSelf(this);
  screen->introduceBlock = [weak](const std::string& text) {
    auto me = weak.lock();
    if (!me || !me->infoModel) return;
    me->infoModel->introduce = text;
    me->p_handleDatas();
  };
  p_push(screen);
}

// Saving ---

void OVIMTeamSettingViewController::p_updateRequest(bool announce) {
  if (!infoModel) return;
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::updateGroupSetInfoWithGroupMemberRecordId(
      std::to_string(infoModel->groupMemberRecordId), infoModel->mute, infoModel->onlyReceiveAdmin,
      infoModel->stickyTop, infoModel->allBanned, [weak, announce](const OVResponse& r) {
        auto me = weak.lock();
        if (!me) return;
        ov_dismissHUDLoading(me->view());
        if (r.responseCode == 200) {
          me->confirmed_ = {me->infoModel->mute, me->infoModel->onlyReceiveAdmin, me->infoModel->stickyTop};
          me->p_handleDatas();
          if (announce) foundation::NotificationCenter::defaultCenter().post(kMessageChatCategoryInfoUpdateNotification);
          return;
        }
        // Refused: the switch and the record go back to what the server holds.
        me->infoModel->mute = me->confirmed_.mute;
        me->infoModel->onlyReceiveAdmin = me->confirmed_.onlyReceiveAdmin;
        me->infoModel->stickyTop = me->confirmed_.stickyTop;
        me->p_handleDatas();
        ov_showHUDMessage(me->view(), r.responseMessage);
        me->p_checkMembership();
      });
}

void OVIMTeamSettingViewController::p_updateGroupInfo(const QDLParams& params, bool showLoading) {
  if (showLoading) ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  // What the record held before, to put back when the server refuses.
  const std::string oldName = infoModel ? infoModel->groupName : "";
  const std::string oldPhoto = infoModel ? infoModel->groupProfilePhoto : "";
  OVIMNetService::updateGroupInfoWithGroupId(
      std::to_string(groupId()), params, [weak, params, showLoading, oldName, oldPhoto](const OVResponse& r) {
        auto me = weak.lock();
        if (!me) return;
        if (showLoading) ov_dismissHUDLoading(me->view());
        if (r.responseCode != 200) {
          if (me->infoModel) {
            if (params.contains("groupName")) me->infoModel->groupName = oldName;
            if (params.contains("groupProfilePhoto")) me->infoModel->groupProfilePhoto = oldPhoto;
          }
          me->p_handleDatas();
          ov_showHUDMessage(me->view(), r.responseMessage);
          me->p_checkMembership();
          return;
        }
        me->p_handleDatas();
        boost::json::object info{{"chatId", std::to_string(me->model ? me->model->chatId : 0)}};
        if (const auto* name = params.if_contains("groupName")) {
          info["name"] = *name;
        } else if (const auto* photo = params.if_contains("groupProfilePhoto")) {
          info["avatar"] = *photo;
        } else {
          return;
        }
        foundation::NotificationCenter::defaultCenter().post(kMessageChatInfoChangedNotification, {}, std::move(info));
      });
}

void OVIMTeamSettingViewController::p_editName() {
  auto weak = foundation::weakSelf(this);
  auto popup = OVInputAlertPopup::viewWithTitle(
      OVLocalizedString("Chat_Input_Group_Name"), infoModel ? infoModel->groupName : "",
      OVLocalizedString("Chat_Input_Group_Name"), [weak](const std::string& text) {
        auto me = weak.lock();
        if (!me || !me->infoModel) return;
        me->infoModel->groupName = text;
        me->p_updateGroupInfo({{"groupName", text}}, true);
      });
  popup->ov_showAlertPopupOn(shared_from_this());
}

void OVIMTeamSettingViewController::p_editAvatar() {
  auto weak = foundation::weakSelf(this);
  OVUploadImageHelper::selectAndUploadImageWithType(
      kTeamPhotoUploadType, shared_from_this(), nullptr,
      [weak](const ui::ImagePtr&, const std::optional<std::string>& url, const std::optional<std::string>&) {
        auto me = weak.lock();
        if (!me || !url || !me->infoModel) return;
        me->infoModel->groupProfilePhoto = *url;
        me->p_updateGroupInfo({{"autoGroupProfilePhoto", false}, {"groupProfilePhoto", *url}}, true);
      });
}

void OVIMTeamSettingViewController::p_updateAutoAvatar() {
  if (!isOwner() || !infoModel->autoGroupProfilePhoto || members.size() < 2) return;
  auto weak = foundation::weakSelf(this);
  OVIMTools::createDefaultGroupImageWithImageUrl1(
      members[0]->profilePhoto, members[1]->profilePhoto, [weak](ui::ImagePtr image) {
        if (!weak.lock()) return;
        OVUploadImageHelper::doUploadImage(
            image, kTeamPhotoUploadType, nullptr,
            [weak](const ui::ImagePtr&, const std::optional<std::string>& url, const std::optional<std::string>&) {
              auto me = weak.lock();
              if (!me || !url) return;
              if (me->infoModel) me->infoModel->groupProfilePhoto = *url;
              me->p_updateGroupInfo({{"groupProfilePhoto", *url}}, false);
            });
      });
}

// Leaving ---

void OVIMTeamSettingViewController::p_exit() {
  const bool owner = isOwner();
  auto self = std::static_pointer_cast<OVIMTeamSettingViewController>(shared_from_this());
  auto confirm = ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Confirm"), 1, [self] { self->p_sendExit(); });
  auto popup = OVPopup::viewWithTitle(
      OVLocalizedString("Setting_Logout_Alert_Title"),
      OVLocalizedString(owner ? "Chat_Disband_Exit_Chat_Group_Confirm" : "Chat_Exit_Chat_Group_Confirm"),
      {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, nullptr), confirm});
  popup->ov_showAlertPopupOn(shared_from_this());
}

void OVIMTeamSettingViewController::p_sendExit() {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  auto done = [weak, owner = isOwner()](const OVResponse& r) {
    auto me = weak.lock();
    if (!me) return;
    ov_dismissHUDLoading(me->view());
    if (r.responseCode != 200) {
      me->p_checkMembership();
      return;
    }
    me->p_conversationRemoved(owner ? "Chat_Group_Disbanded_Toast" : "Chat_Group_Left_Toast");
  };
  if (isOwner())
    OVIMNetService::deleteGroupWithGroupId(std::to_string(groupId()), done);
  else
    OVIMNetService::exitGroupWithWithGroupId(std::to_string(groupId()), std::to_string(ownImUserId()), done);
}
