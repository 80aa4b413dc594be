#include "CHAT/VC/SETTING/OVIMSettingViewController.h"

#include "ADVISORY/VC/OVAdvisoryAddToFolderFlow.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMPrivateSetInfoModel.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "CHAT/VW/CHAT/OVIMSettingCells.h"
#include "CHAT/VW/GROUP/OVIMTeamMemberInfoCell.h"
#include "COMMON/POPUP/OVInputAlertPopup.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "COMPONENT/PAGELOAD/PageLoadConfig.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

constexpr std::uint64_t kPartnerDetails = 1;  // "PRIVATE_CHAT_USER_INFO"

using Row = OVIMSettingTableViewController::Row;

Row privateSettingRow(std::int64_t type, std::string title = {}, std::string content = {}) {
  auto row = std::make_shared<OVIMSettingCellModel>();
  row->type = type;
  row->title = std::move(title);
  row->content = std::move(content);
  return row;
}

}  // namespace

void OVIMSettingViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  showDetailInfo = OVCustomerManager::sharedManager().support(kPartnerDetails);
  p_setupViews();
  p_requestInfo();
}

std::string OVIMSettingViewController::chatIdText() const { return std::to_string(model_ ? model_->chatId : 0); }

void OVIMSettingViewController::p_setupViews() {
  setTitle(OVLocalizedString("Chat_Private_Setting"));
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto table = tableView();
  ov_registeAllWith(*table, {OVIMSettingAvatarCell::cellID(), OVIMTeamMemberInfoCell::cellID(),
                             OVIMSettingIndicatorCell::cellID(), OVIMSettingSwitchCell::cellID(),
                             OVIMSettingDeleteCell::cellID()});
  view()->setBackgroundColor(theme.backgroundColor_new);
  table->setBackgroundColor(theme.backgroundColor_new);
  table->setSeparatorInset({0, 25, 0, 25});
  table->setSeparatorColor(ui::Color::black().withAlpha(0.1));
  table->setContentInset({4, 0, 0, 0});
}

// Loading ---

void OVIMSettingViewController::p_requestInfo() {
  ov_displayPageLoadingView(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getPrivateSetInfoWithModelClass(
      OVModelClass::of<OVIMPrivateSetInfoModel>(), OVCustomerManager::sharedManager().imUserId(),
      std::to_string(model_ ? model_->imUserIdTo : 0), [weak](const OVResponse& r) {
        auto me = weak.lock();
        if (!me) return;
        ov_dismissPageLoadingView(me->view());
        auto info = r.model<OVIMPrivateSetInfoModel>();
        if (r.responseCode != 200 || !info) {
          ov_displayPageLoading(me->view(), PageLoadConfig::netErrorConfig([weak] {
                                  if (auto again = weak.lock()) again->p_requestInfo();
                                }));
          return;
        }
        me->infoModel = info;
        me->confirmed_ = {info->mute, info->stickyTop, info->remark};
        me->p_handleDatas();
      });
}

// Rows ---

void OVIMSettingViewController::p_handleDatas() {
  sections.clear();
  if (!infoModel) return;
  auto weak = foundation::weakSelf(this);
  sections.push_back({privateSettingRow(OVIMSettingRowPrivateHeader)});
  if (model_ && model_->chatId != 0) {
    auto remark = privateSettingRow(OVIMSettingRowIndicator, OVLocalizedString("Remit_UserInfo_RemarkPlaceHolder"),
                                    infoModel->remark);
    remark->block = [weak] {
      if (auto me = weak.lock()) me->p_editRemark();
    };
    std::string names;
    for (const auto& folder : infoModel->chatCategoryDTOList) names += (names.empty() ? "" : ",") + folder.name;
    auto folders = privateSettingRow(OVIMSettingRowIndicator, OVLocalizedString("Chat_Group"), names);
    folders->block = [weak] {
      if (auto me = weak.lock()) me->p_showAddToSheetView();
    };
    sections.push_back({remark, folders});

    auto switchRow = [&](const char* key, bool on, bool OVIMPrivateSetInfoModel::*field) {
      auto row = privateSettingRow(OVIMSettingRowSwitch, OVLocalizedString(key));
      row->on = on;
      row->switchBlock = [weak, field](bool value) {
        auto me = weak.lock();
        if (!me || !me->infoModel) return;
        (*me->infoModel).*field = value;
        me->p_updateInfo();
      };
      return row;
    };
    sections.push_back({switchRow("Chat_Mute", infoModel->mute, &OVIMPrivateSetInfoModel::mute),
                        switchRow("Chat_Move_Top", infoModel->stickyTop, &OVIMPrivateSetInfoModel::stickyTop)});

    auto remove = privateSettingRow(OVIMSettingRowDelete, OVLocalizedString("Chat_Delete_Session"));
    remove->block = [weak] {
      if (auto me = weak.lock()) me->p_delelteSession();
    };
    sections.push_back({remove});
  }
  if (tableView()) tableView()->reloadData();
}

ui::TableViewCellPtr OVIMSettingViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                     const ui::IndexPath& indexPath) {
  const auto& rows = sections[std::size_t(indexPath.section)];
  const Row& row = rows[std::size_t(indexPath.row)];
  std::shared_ptr<OVApplicationBaseContainerTableViewCell> cell;
  auto& theme = OVApplicationThemeManager::sharedManager();
  switch (row->type) {
    case OVIMSettingRowPrivateHeader:
      if (showDetailInfo) {
        auto card = std::static_pointer_cast<OVIMTeamMemberInfoCell>(
            table.dequeueReusableCellWithIdentifier(OVIMTeamMemberInfoCell::cellID(), indexPath));
        card->setPrivateModel(infoModel);
        cell = card;
      } else {
        auto avatar = std::static_pointer_cast<OVIMSettingAvatarCell>(
            table.dequeueReusableCellWithIdentifier(OVIMSettingAvatarCell::cellID(), indexPath));
        avatar->nickNameLabel->setText(model_ ? model_->name : "");
        ov_setImageWithURL(avatar->avatarImageView, model_ ? model_->profilePhoto : "",
                           ui::Image::named("icon_avatar_default"));
        cell = avatar;
      }
      break;
    default:
      cell = ov_dequeueSettingRowCell(table, row, indexPath);
      break;
  }
  cell->contentView()->setBackgroundColor(theme.backgroundColor_new);
  cell->setRectCorner(ov_settingRowCorners(indexPath.row, int64_t(rows.size())));
  return cell;
}

std::optional<double> OVIMSettingViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  const Row& row = sections[std::size_t(indexPath.section)][std::size_t(indexPath.row)];
  if (row->type == OVIMSettingRowPrivateHeader)
    return showDetailInfo ? OVIMTeamMemberInfoCell::rowHeight() : OVIMSettingAvatarCell::rowHeight();
  return 49;
}

// Changes ---

void OVIMSettingViewController::p_editRemark() {
  auto weak = foundation::weakSelf(this);
  auto popup = OVInputAlertPopup::viewWithTitle(
      OVLocalizedString("Remit_UserInfo_RemarkPlaceHolder"), infoModel ? infoModel->remark : "",
      OVLocalizedString("Remit_UserInfo_RemarkPlaceHolder"), [weak](const std::string& text) {
        auto me = weak.lock();
        if (!me || !me->infoModel) return;
        me->infoModel->remark = text;
        me->p_updateInfo();
      });
  popup->ov_showAlertPopupOn(shared_from_this());
}

void OVIMSettingViewController::p_updateInfo() {
  if (!infoModel || !model_) return;
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  // "remark" always goes: empty text clears it on the server.
  OVIMNetService::updatePrivateSetInfoWithImUserIdFrom(
      OVCustomerManager::sharedManager().imUserId(), std::to_string(model_->imUserIdTo),
      std::to_string(model_->userIdTo),
      QDLParams{{"mute", infoModel->mute ? 1 : 0}, {"stickyTop", infoModel->stickyTop ? 1 : 0}, {"remark", infoModel->remark}},
      [weak](const OVResponse& r) {
        auto me = weak.lock();
        if (!me) return;
        ov_dismissHUDLoading(me->view());
        if (r.responseCode == 200) {
          me->confirmed_ = {me->infoModel->mute, me->infoModel->stickyTop, me->infoModel->remark};
          me->p_handleDatas();
          return;
        }
        // Refused: the rows show what the server still holds.
        me->infoModel->mute = me->confirmed_.mute;
        me->infoModel->stickyTop = me->confirmed_.stickyTop;
        me->infoModel->remark = me->confirmed_.remark;
        me->p_handleDatas();
        ov_showHUDMessage(me->view(), r.responseMessage);
      });
}

void OVIMSettingViewController::p_showAddToSheetView() {
  if (!model_ || model_->chatId == 0) return;
  auto weak = foundation::weakSelf(this);
  OVAdvisoryAddChatsToFolders(shared_from_this(), {model_->chatId},
                              [weak](const std::vector<std::shared_ptr<OVIMCategoryInfoModel>>& added) {
                                auto me = weak.lock();
                                if (!me || !me->infoModel) return;
                                for (const auto& folder : added)
                                  if (folder) me->infoModel->chatCategoryDTOList.push_back(*folder);
                                me->p_handleDatas();
                              });
}

void OVIMSettingViewController::p_delelteSession() {
  auto self = std::static_pointer_cast<OVIMSettingViewController>(shared_from_this());
  std::weak_ptr<OVIMSettingViewController> weak = self;
  auto confirm = ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Confirm"), 1, [weak] {
    if (auto me = weak.lock()) me->p_sendDelete();
  });
  auto popup = OVPopup::viewWithTitle(OVLocalizedString("Setting_Logout_Alert_Title"),
                                      OVLocalizedString("Chat_Delete_Single_Session_Confirm"),
                                      {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, nullptr), confirm});
  popup->ov_showAlertPopupOn(self);
}

void OVIMSettingViewController::p_sendDelete() {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::deleteChatWithChatIds(chatIdText(), [weak](const OVResponse& r) {
    auto me = weak.lock();
    if (!me) return;
    ov_dismissHUDLoading(me->view());
    if (r.responseCode != 200) return;
    me->p_conversationRemoved("Chat_Deleted_Toast");
  });
}
