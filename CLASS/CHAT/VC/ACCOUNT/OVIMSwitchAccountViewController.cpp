#include "CHAT/VC/ACCOUNT/OVIMSwitchAccountViewController.h"

#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMImUserInfoModel.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "CHAT/VW/ACCOUNT/OVIMSwitchAccountCell.h"
#include "COMMON/POPUP/OVInputAlertPopup.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/UPLOAD/OVUploadImageHelper.h"

namespace {

constexpr std::uint64_t kIdentityPhotoUploadType = 7;  // "IM_PROFILE_PHOTO"

std::int64_t currentImUserId() {
  const auto user = OVCustomerManager::sharedManager().user();
  return user && user->imUserInfo ? user->imUserInfo->imUserId : 0;
}

// Every later chat request speaks for `identity`.
void becomeCurrent(std::shared_ptr<OVIMImUserInfoModel> identity) {
  auto& session = OVCustomerManager::sharedManager();
  const auto user = session.user();
  if (!user) return;
  auto changed = std::make_shared<OVCustomerModel>(*user);
  changed->imUserInfo = std::move(identity);
  session.updateUserInfo(changed);
}

}  // namespace

void OVIMSwitchAccountViewController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  pageNo = 1;
  p_requestAccountList();
  p_setupViews();
}

void OVIMSwitchAccountViewController::p_setupViews() {
  setTitle(OVLocalizedString("Message_Manage_Account"));
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto table = tableView();
  view()->setBackgroundColor(theme.backgroundColor_new);
  table->setBackgroundColor(theme.backgroundColor_new);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setContentInset({8, 0, 0, 0});
  ov_registeAllWith(*table, {OVIMSwitchAccountCell::cellID()});
}

std::shared_ptr<OVIMImUserInfoModel> OVIMSwitchAccountViewController::identityAt(int64_t section) const {
  if (section < 0 || section >= int64_t(dataSourceArray.size())) return nullptr;
  return std::dynamic_pointer_cast<OVIMImUserInfoModel>(dataSourceArray[std::size_t(section)]);
}

void OVIMSwitchAccountViewController::p_requestAccountList() {
  ov_displayPageLoadingView(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getImUserInfoListWithModelClass(OVModelClass::of<OVIMImUserInfoModel>(), [weak](const OVResponse& r) {
    auto me = weak.lock();
    if (!me) return;
    me->handleResponseResult(r, [weak] {
      if (auto again = weak.lock()) again->p_requestAccountList();
    });
  });
}

ui::TableViewCellPtr OVIMSwitchAccountViewController::cellForRowAtIndexPath(ui::TableView& table,
                                                                           const ui::IndexPath& indexPath) {
  auto cell = std::static_pointer_cast<OVIMSwitchAccountCell>(
      table.dequeueReusableCellWithIdentifier(OVIMSwitchAccountCell::cellID(), indexPath));
  const auto identity = identityAt(indexPath.section);
  cell->setModel(identity);
  auto weak = foundation::weakSelf(this);
  cell->editNameBlock = [weak, identity] {
    if (auto me = weak.lock()) me->p_editName(identity);
  };
  cell->editAvatarBlock = [weak, identity] {
    if (auto me = weak.lock()) me->p_editAvatar(identity);
  };
  return cell;
}

std::optional<double> OVIMSwitchAccountViewController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVIMSwitchAccountCell::rowHeight();
}

ui::ViewPtr OVIMSwitchAccountViewController::viewForFooterInSection(ui::TableView&, int64_t) {
  auto footer = std::make_shared<ui::View>(ui::Rect{{0, 0}, {OVScreenShortSide(), 12}});
  footer->setBackgroundColor(ui::Color::clear());
  return footer;
}

void OVIMSwitchAccountViewController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  const auto identity = identityAt(indexPath.section);
  if (!identity || identity->imUserId == currentImUserId()) return;
  p_switchAccount(identity->imUserId);
}

void OVIMSwitchAccountViewController::p_switchAccount(std::int64_t imUserId) {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::switchImAccountWithModelClass(
      OVModelClass::of<OVIMImUserInfoModel>(), std::to_string(imUserId), [weak](const OVResponse& r) {
        auto me = weak.lock();
        if (me) ov_dismissHUDLoading(me->view());
        const auto identity = r.model<OVIMImUserInfoModel>();
        if (r.responseCode != 200 || !identity) {
          if (me) ov_showHUDMessage(me->view(), r.responseMessage);
          return;
        }
        // The switch holds even when the screen has gone.
        becomeCurrent(identity);
        if (me) me->tableView()->reloadData();
        foundation::NotificationCenter::defaultCenter().post(kMessageChatSwitchAccountNotification);
      });
}

void OVIMSwitchAccountViewController::p_editName(const std::shared_ptr<OVIMImUserInfoModel>& identity) {
  if (!identity) return;
  auto weak = foundation::weakSelf(this);
  auto popup = OVInputAlertPopup::viewWithTitle(
      OVLocalizedString("Me_Edit_UserName"), identity->nickname, OVLocalizedString("Me_Edit_UserName"),
      [weak, identity](const std::string& text) {
        auto me = weak.lock();
        if (!me) return;
        const std::string before = identity->nickname;
        identity->nickname = text;
        me->p_updateInfoWithImUserId(identity->imUserId, "nickname", text, [identity, before] { identity->nickname = before; });
        me->tableView()->reloadData();
      });
  popup->ov_showAlertPopupOn(shared_from_this());
}

void OVIMSwitchAccountViewController::p_editAvatar(const std::shared_ptr<OVIMImUserInfoModel>& identity) {
  if (!identity) return;
  auto weak = foundation::weakSelf(this);
  OVUploadImageHelper::selectAndUploadImageWithType(
      kIdentityPhotoUploadType, shared_from_this(), nullptr,
      [weak, identity](const ui::ImagePtr&, const std::optional<std::string>& url, const std::optional<std::string>&) {
        auto me = weak.lock();
        // A photo uploaded after the screen has gone is not saved.
        if (!me || !url) return;
        const std::string before = identity->profilePhoto;
        identity->profilePhoto = *url;
        me->p_updateInfoWithImUserId(identity->imUserId, "profilePhoto", *url,
                                     [identity, before] { identity->profilePhoto = before; });
        me->tableView()->reloadData();
      });
}

void OVIMSwitchAccountViewController::p_updateInfoWithImUserId(std::int64_t imUserId, const std::string& key,
                                                               const std::string& value, std::function<void()> undo) {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::updateImUserInfoWithImUserId(
      std::to_string(imUserId), QDLParams{{key, value}}, [weak, undo](const OVResponse& r) {
        // The record is refreshed whatever the answer, also for a screen that has gone.
        OVCustomerManager::updateUserInfoOnCompletionBlock(nullptr);
        auto me = weak.lock();
        if (!me) return;
        ov_dismissHUDLoading(me->view());
        if (r.responseCode == 200) return;
        // Refused: the row shows what the server still holds.
        if (undo) undo();
        me->tableView()->reloadData();
        ov_showHUDMessage(me->view(), r.responseMessage);
      });
}
