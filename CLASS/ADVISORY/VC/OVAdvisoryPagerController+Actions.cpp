// The message centre's tab menus and read actions: read all, mark all chats or one folder read,
// rename a folder, and group send.
#include "ADVISORY/VC/OVAdvisoryPagerController.h"

#include "ADVISORY/ML/OVAdvisoryTypeModel.h"
#include "ADVISORY/VC/NEW/OVAdvisoryGroupSendController.h"
#include "ADVISORY/VC/NEW/OVAdvisoryGroupSendListController.h"
#include "ADVISORY/VC/OVAdvisoryChildController.h"
#include "ADVISORY/VW/TITLE/OVAdvisoryCategoryTitleCell.h"
#include "ADVISORY/VW/TITLE/OVAdvisoryCategoryTitleView.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMMulitiSendModel.h"
#include "COMMON/OPTIONS/OVApplicationOptionsView.h"
#include "COMMON/POPUP/OVInputAlertPopup.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Controllers/NavigationController.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/MENU/OVApplicationOptionsDataModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

namespace {
std::string imUserId() { return OVCustomerManager::sharedManager().imUserId(); }
}  // namespace

std::shared_ptr<OVIMCategoryInfoModel> OVAdvisoryPagerController::pressedFolder() const {
  if (longtapIndex < 0 || size_t(longtapIndex) >= groups.size()) return nullptr;
  return groups[size_t(longtapIndex)];
}

const std::shared_ptr<OVApplicationOptionsView>& OVAdvisoryPagerController::groupMenuView() {
  if (groupMenuView_) return groupMenuView_;
  auto weak = foundation::weakSelf(this);
  groupMenuView_ = OVApplicationOptionsView::initWithModels(
      {OVApplicationOptionsDataModel::modelWithTitle(OVLocalizedString("Message_Group_Send"),
                                                     ui::Image::named("icon_chat_group_send"),
                                                     [weak] {
                                                       if (auto self = weak.lock()) self->p_groupSendAction();
                                                     }),
       OVApplicationOptionsDataModel::modelWithTitle(
           OVLocalizedString("Message_Mark_Read"), ui::Image::named("icon_chat_allread"),
           [weak] {
             auto self = weak.lock();
             if (auto folder = self ? self->pressedFolder() : nullptr) self->p_clearCategoryWith(folder->chatCategoryId);
           }),
       OVApplicationOptionsDataModel::modelWithTitle(OVLocalizedString("Message_Rename"),
                                                     ui::Image::named("icon_chat_edit_white"), [weak] {
                                                       if (auto self = weak.lock()) self->p_renameAction();
                                                     })});
  groupMenuView_->setBlackStyle(true);
  return groupMenuView_;
}

const std::shared_ptr<OVApplicationOptionsView>& OVAdvisoryPagerController::allChatGroupMenuView() {
  if (allChatGroupMenuView_) return allChatGroupMenuView_;
  auto weak = foundation::weakSelf(this);
  allChatGroupMenuView_ = OVApplicationOptionsView::initWithModels(
      {OVApplicationOptionsDataModel::modelWithTitle(OVLocalizedString("Message_Group_Send"),
                                                     ui::Image::named("icon_chat_group_send"),
                                                     [weak] {
                                                       if (auto self = weak.lock()) self->p_groupSendAction();
                                                     }),
       OVApplicationOptionsDataModel::modelWithTitle(OVLocalizedString("Message_Mark_Read"),
                                                     ui::Image::named("icon_chat_allread"), [weak] {
                                                       if (auto self = weak.lock()) self->p_clearAllChats();
                                                     })});
  allChatGroupMenuView_->setBlackStyle(true);
  return allChatGroupMenuView_;
}

void OVAdvisoryPagerController::p_tabLongPress(OVAdvisoryCategoryTitleCell& cell) {
  auto bar = folderTabs();
  if (!bar) return;
  const auto& cells = bar->items();
  const auto found = std::find_if(cells.begin(), cells.end(), [&](const auto& c) { return c.get() == &cell; });
  if (found == cells.end()) return;
  longtapIndex = found - cells.begin();
  bar->layoutIfNeeded();
  auto* navigation = navigationController();
  const ui::View* target = navigation ? navigation->view().get() : view().get();
  const ui::Rect rect = bar->collectionView()->convertRectTo(cell.frame(), target);
  const auto& menu = longtapIndex == 0 ? allChatGroupMenuView() : groupMenuView();
  auto frame = menu->table->ui::View::frame();
  frame.origin.y = rect.maxY() + 8;
  const double centre = rect.midX();
  frame.origin.x = frame.size.width + centre > OVBasePopup::shorterScreenSide() ? centre - frame.size.width : centre;
  menu->table->setFrame(frame);
  menu->show();
}

void OVAdvisoryPagerController::p_clearLists(const std::function<bool(const OVIMCategoryInfoModel&)>& covers) {
  for (const auto& child : chidleArray) {
    auto list = std::dynamic_pointer_cast<OVAdvisoryChildController>(child);
    if (!list || !list->groupModel || !covers(*list->groupModel)) continue;
    for (const auto& row : list->conversations()) row->unreadCount = 0;
    if (list->isViewLoaded()) list->tableView()->reloadData();
  }
  for (const auto& folder : groups)
    if (folder && covers(*folder)) folder->unReadChatCount = 0;
  // The all-chats tab shows the server's count once it has answered again.
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getAllChatsUnreadCountWithImUserId(imUserId(), [weak](const OVResponse& response) {
    auto self = weak.lock();
    if (!self) return;
    if (response.responseCode == 200 && response.responseData.is_int64() && !self->groups.empty() && self->groups[0]) {
      self->allChatUnreadCount_ = response.responseData.as_int64();
      self->groups[0]->unReadChatCount = self->allChatUnreadCount_;
    }
    self->updateCategoryView();
  });
}

void OVAdvisoryPagerController::p_readAction(
    const std::function<void(OVCompletionClosure)>& send,
    const std::function<bool(const OVIMCategoryInfoModel&)>& covers) {
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  send([weak, covers](const OVResponse& response) {
    auto self = weak.lock();
    if (!self) return;
    ov_dismissHUDLoading(self->view());
    if (response.responseCode == 200) self->p_clearLists(covers);
  });
}

void OVAdvisoryPagerController::p_clearAll() {
  p_readAction([](OVCompletionClosure done) { OVIMNetService::clearAllUnreadCountWithImUserId(imUserId(), done); },
               [](const OVIMCategoryInfoModel&) { return true; });
}

void OVAdvisoryPagerController::p_clearAllChats() {
  p_readAction([](OVCompletionClosure done) { OVIMNetService::clearDefaultUnreadCountWithImUserId(imUserId(), done); },
               [](const OVIMCategoryInfoModel&) { return true; });
}

void OVAdvisoryPagerController::p_clearCategoryWith(int64_t chatCategoryId) {
  p_readAction(
      [chatCategoryId](OVCompletionClosure done) {
        OVIMNetService::clearAllUnreadCountWithImUserId(imUserId(), std::to_string(chatCategoryId), done);
      },
      [chatCategoryId](const OVIMCategoryInfoModel& folder) {
        return !folder.u_isAll && folder.chatCategoryId == chatCategoryId;
      });
}

void OVAdvisoryPagerController::updateCategoryView() {
  auto bar = folderTabs();
  if (!bar) return;
  const auto titles = bar->titles;
  bar->setFolders(groups);
  bar->titles = titles;
  bar->reloadData();
}

void OVAdvisoryPagerController::p_renameAction() {
  auto folder = pressedFolder();
  if (!folder) return;
  auto weak = foundation::weakSelf(this);
  auto popup = OVInputAlertPopup::viewWithTitle(OVLocalizedString("Message_Edit_Group"), folder->name,
                                                OVLocalizedString("Message_Input_Group_Name"),
                                                [weak](const std::string& name) {
                                                  if (auto self = weak.lock(); self && !name.empty())
                                                    self->p_updateChatCategory(name);
                                                });
  popup->ov_showAlertPopupOn(shared_from_this());
}

void OVAdvisoryPagerController::p_updateChatCategory(const std::string& name) {
  auto folder = pressedFolder();
  if (!folder || name.empty() || name == folder->name) return;
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::updateChatCategoryWithChatCategoryId(
      std::to_string(folder->chatCategoryId), name, [weak, folder, name](const OVResponse& response) {
        auto self = weak.lock();
        if (!self) return;
        ov_dismissHUDLoading(self->view());
        if (response.responseCode != 200) return;
        folder->name = name;
        // Only the titles change; the lists stay.
        self->titleArray.clear();
        for (const auto& f : self->groups) self->titleArray.push_back(f ? f->name : std::string());
        if (auto bar = self->folderTabs()) {
          bar->titles = self->titleArray;
          bar->reloadData();
        }
      });
}

void OVAdvisoryPagerController::p_groupSendAction() {
  auto folder = pressedFolder();
  if (!folder) return;
  const int64_t folderId = folder->u_isAll ? 0 : folder->chatCategoryId;
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getBatchMsgRecordWithModelClass(
      OVModelClass::of<OVIMMulitiSendModel>(), std::to_string(folderId), imUserId(), 1, 20,
      [weak, folderId](const OVResponse& response) {
        auto self = weak.lock();
        if (!self) return;
        ov_dismissHUDLoading(self->view());
        auto* navigation = self->navigationController();
        if (response.responseCode != 200 || !navigation) return;
        auto records = OVModelClass::modelsOf<OVIMMulitiSendModel>(response.responseModels);
        if (!records.empty()) {
          auto history = std::make_shared<OVAdvisoryGroupSendListController>();
          history->chatCategoryId = folderId;
          history->dataSourceArray.assign(records.begin(), records.end());
          navigation->pushViewController(history, true);
          return;
        }
        auto composer = std::make_shared<OVAdvisoryGroupSendController>();
        composer->chatCategoryId = folderId;
        navigation->pushViewController(composer, true);
      });
}
