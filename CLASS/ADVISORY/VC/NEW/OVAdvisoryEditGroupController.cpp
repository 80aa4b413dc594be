#include "ADVISORY/VC/NEW/OVAdvisoryEditGroupController.h"

#include "ADVISORY/VC/NEW/OVAdvisoryFolderText.h"
#include "ADVISORY/VC/NEW/OVAdvisoryGroupAddSessionController.h"
#include "ADVISORY/VC/NEW/OVAdvisorySelectAll.h"
#include "ADVISORY/VC/OVAdvisoryAddToFolderFlow.h"
#include "ADVISORY/VW/NEW/OVAdvisoryAddGroupSelectCell.h"
#include "ADVISORY/VW/NEW/OVAdvisoryEditOperationView.h"
#include "ADVISORY/VW/OVAdvisorySearchView.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CATEGORY/UIViewController+Common.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "COMMON/POPUP/OVInputAlertPopup.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/MANAGER/OVCustomerManager.h"

#include <algorithm>
#include <cctype>

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return s;
}

bool matches(const OVIMListModel& chat, const std::string& text, const std::string& lowered) {
  return lower(chat.name).find(lowered) != std::string::npos ||
         std::to_string(chat.chatId).find(text) != std::string::npos ||
         std::to_string(chat.imUserIdTo).find(text) != std::string::npos ||
         std::to_string(chat.userIdTo).find(text) != std::string::npos;
}

}  // namespace

ui::Color OVAdvisoryEditGroupController::zud_navigationBarBackgroundColor() const {
  return colorWithHexStringOrClear("efefef");
}

std::string OVAdvisoryEditGroupController::folderIdText() const {
  return isAll || !model ? std::string() : std::to_string(model->chatCategoryId);
}

void OVAdvisoryEditGroupController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  if (!model) model = std::make_shared<OVIMCategoryInfoModel>();
  isAll = model->u_isAll;
  p_setupViews();
  p_request();
  auto weak = foundation::weakSelf(this);
  infoObserver_ = foundation::NotificationCenter::defaultCenter().addObserver(
      kMessageChatCategoryInfoUpdateNotification, [weak](const foundation::Notification&) {
        if (auto self = weak.lock()) self->p_request();
      });
}

void OVAdvisoryEditGroupController::p_setupViews() {
  setTitle(OVLocalizedString("Message_Edit_Group"));
  view()->setBackgroundColor(colorWithHexStringOrClear("efefef"));
  auto weak = foundation::weakSelf(this);
  selectAllButton_ = ov_addRightNormalButtonWithText(*this, OVLocalizedString("Message_Select_All"), [weak](ui::Button&) {
    auto self = weak.lock();
    if (!self) return;
    ovAdvisoryToggleAll(self->resultArray);
    self->tableView()->reloadData();
    self->p_selection();
  });
  p_setupTopView();
  p_setupBottomView();
  auto table = tableView();
  table->setCornerRadius(16);
  table->setClipsToBounds(true);
  table->setContentInset({0, 0, 16, 0});
  table->setShowsVerticalScrollIndicator(false);
  table->setSeparatorColor(ui::Color::black().withAlpha(0.1));
  ov_registeAllWith(*table, {OVAdvisoryAddGroupSelectCell::cellID()});
  ui::remakeConstraints(*table, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(12);
    make.right().equalTo(-12);
    make.top().equalTo(ui::anchor(topView, ui::LayoutAttribute::Bottom)).offset(12);
    make.bottom().equalTo(ui::anchor(operationView, ui::LayoutAttribute::Top)).offset(-16);
  });
  searchView = OVAdvisorySearchView::init();
  searchView->field->setBackgroundColor(colorWithHexStringOrClear("efefef"));
  searchView->block = [weak](const std::string& text) {
    if (auto self = weak.lock()) self->p_search(text);
  };
}

void OVAdvisoryEditGroupController::p_setupTopView() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Size s = ui::Screen::mainScreen().size();
  const double w = std::min(s.width, s.height) - 24;
  topView = std::make_shared<ui::View>(ui::Rect{{12, 6}, {w, isAll ? 66.0 : 110.0}});
  topView->setBackgroundColor(theme.backgroundColor);
  topView->setCornerRadius(6);
  auto root = view();
  root->addSubview(topView);
  ui::makeConstraints(*topView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(12);
    make.right().equalTo(-12);
    make.top().equalTo(root).offset(6);
    make.height().equalTo(isAll ? 66.0 : 110.0);
  });
  nameLabel = std::make_shared<ui::Label>();
  nameLabel->setFont(ui::Font::systemFont(20, ui::FontWeight::Medium));
  nameLabel->setTextColor(theme.titleColor_new);
  nameLabel->setText(model->name);
  topView->addSubview(nameLabel);
  if (isAll) {
    nameLabel->setFrame({{15, 21}, {w - 30, 24}});
    return;
  }
  const double nameWidth = std::min(nameLabel->sizeThatFits({0, 0}).width, w - 30 - 40);
  nameLabel->setFrame({{15, 18}, {nameWidth, 24}});
  auto weak = foundation::weakSelf(this);
  renameButton = std::make_shared<ui::Button>(ui::Rect{{15 + nameWidth + 20, 20}, {20, 20}});
  renameButton->setImage(ui::Image::named("icon_chat_edit_gray"));
  renameButton->setAccessibilityLabel(OVLocalizedString("Message_Rename"));
  ov_addEvent(*renameButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_rename();
  });
  topView->addSubview(renameButton);
  auto hairline = std::make_shared<ui::View>(ui::Rect{{0, 55 - theme.separatorHeight / 2}, {w, theme.separatorHeight}});
  hairline->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  topView->addSubview(hairline);
  addLabel = std::make_shared<ui::Label>(ui::Rect{{15, 55 + 12}, {w - 30, 20}});
  addLabel->setFont(ui::Font::systemFont(16));
  addLabel->setTextColor(theme.mainTextColor);
  addLabel->setText("+ " + OVLocalizedString("Message_Add_Sessions"));
  addLabel->setUserInteractionEnabled(true);
  addLabel->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto self = weak.lock()) self->p_addSessions();
  }));
  topView->addSubview(addLabel);
}

void OVAdvisoryEditGroupController::p_setupBottomView() {
  operationView = OVAdvisoryEditOperationView::initWithCanRemove(!isAll);
  auto weak = foundation::weakSelf(this);
  operationView->setDeleteBlock([weak] {
    if (auto self = weak.lock()) self->deleteSelection();
  });
  operationView->setRemoveBlock([weak] {
    if (auto self = weak.lock()) self->removeSelection();
  });
  operationView->setAddtoBlock([weak] {
    if (auto self = weak.lock()) self->p_showAddToSheetView();
  });
  view()->addSubview(operationView);
  const ui::Size bar = operationView->frame().size;
  ui::makeConstraints(*operationView, [&](ui::ConstraintMaker& make) {
    make.left().bottom().equalTo(0);
    make.size().equalTo(bar);
  });
}

void OVAdvisoryEditGroupController::viewDidLayoutSubviews() {
  OVApplicationBaseTableViewController::viewDidLayoutSubviews();
  const double width = tableView()->ui::View::frame().size.width;
  if (width > 0 && searchView->frame().size.width != width) searchView->setFrame({{0, 0}, {width, OVAdvisorySearchView::kHeight}});
  const double top = safeAreaInsets().top;
  if (top == topInset_) return;
  topInset_ = top;
  auto root = view();
  ui::updateConstraints(*topView, [&](ui::ConstraintMaker& make) { make.top().equalTo(root).offset(top + 6); });
  root->setNeedsLayout();
}

void OVAdvisoryEditGroupController::p_request() {
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getChatListWithModelClass(
      OVModelClass::of<OVIMListModel>(), folderIdText(), OVCustomerManager::sharedManager().imUserId(),
      [weak](const OVResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        if (r.responseCode != 200) {
          ov_displayPageLoading(self->tableView(), PageLoadConfig::netErrorConfig([weak] {
                                  if (auto again = weak.lock()) again->p_request();
                                }));
          return;
        }
        auto chats = r.models<OVIMListModel>();
        self->dataSourceArray.assign(chats.begin(), chats.end());
        // The field still says what it filters by.
        self->p_search(self->searchView->field->text());
        self->p_selection();
      });
}

void OVAdvisoryEditGroupController::p_search(const std::string& text) {
  resultArray.clear();
  const std::string lowered = lower(text);
  for (const auto& row : dataSourceArray)
    if (auto chat = std::dynamic_pointer_cast<OVIMListModel>(row); chat && (text.empty() || matches(*chat, text, lowered)))
      resultArray.push_back(chat);
  tableView()->reloadData();
  p_selection();
}

std::vector<std::shared_ptr<OVIMListModel>> OVAdvisoryEditGroupController::ticked() const {
  return ovAdvisoryTicked(dataSourceArray);
}

void OVAdvisoryEditGroupController::p_selection() {
  operationView->setSelectionCount(int64_t(ticked().size()));
  ovAdvisoryShowSelectAll(selectAllButton_.get(), ovAdvisoryAllTicked(resultArray));
}

ui::TableViewCellPtr OVAdvisoryEditGroupController::cellForRowAtIndexPath(ui::TableView& table,
                                                                           const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVAdvisoryAddGroupSelectCell>(
      table.dequeueReusableCellWithIdentifier(OVAdvisoryAddGroupSelectCell::cellID(), indexPath));
  cell->setModel(resultArray.at(size_t(indexPath.row)));
  return cell;
}

std::optional<double> OVAdvisoryEditGroupController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVAdvisoryAddGroupSelectCell::rowHeight();
}

ui::ViewPtr OVAdvisoryEditGroupController::viewForHeaderInSection(ui::TableView&, int64_t) { return searchView; }

std::optional<double> OVAdvisoryEditGroupController::heightForHeaderInSection(ui::TableView&, int64_t) {
  return OVAdvisorySearchView::kHeight;
}

void OVAdvisoryEditGroupController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  const auto& chat = resultArray.at(size_t(indexPath.row));
  chat->u_selectFlag = !chat->u_selectFlag;
  table.reloadRowsAtIndexPaths({indexPath}, ui::TableViewRowAnimation::None);
  p_selection();
}

void OVAdvisoryEditGroupController::p_rename() {
  auto weak = foundation::weakSelf(this);
  auto popup = OVInputAlertPopup::viewWithTitle(OVLocalizedString("Message_Edit_Group"), model->name,
                                                OVLocalizedString("Message_Input_Group_Name"), [weak](const std::string& text) {
                                                  auto self = weak.lock();
                                                  if (!self || text.empty()) return;
                                                  self->nameLabel->setText(text);
                                                  self->p_updateChatCategory(text);
                                                });
  popup->ov_showAlertPopupOn(shared_from_this());
}

void OVAdvisoryEditGroupController::p_updateChatCategory(const std::string& name) {
  if (name == model->name) return;
  auto weak = foundation::weakSelf(this);
  auto folder = model;
  OVIMNetService::updateChatCategoryWithChatCategoryId(
      std::to_string(model->chatCategoryId), name, [weak, folder, name](const OVResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        if (r.responseCode != 200) {
          // Refused: the card shows the name the folder still has.
          self->nameLabel->setText(folder->name);
          return;
        }
        folder->name = name;
        foundation::NotificationCenter::defaultCenter().post(kMessageChatCategoryInfoUpdateNotification);
      });
}

void OVAdvisoryEditGroupController::p_addSessions() {
  auto picker = std::make_shared<OVAdvisoryGroupAddSessionController>();
  std::vector<std::shared_ptr<OVIMListModel>> all;
  for (const auto& row : dataSourceArray)
    if (auto chat = std::dynamic_pointer_cast<OVIMListModel>(row)) all.push_back(chat);
  picker->setSourceList(all);
  picker->setChatCategoryId(std::to_string(model->chatCategoryId));
  if (auto* nav = navigationController()) nav->pushViewController(picker, true);
}

void OVAdvisoryEditGroupController::deleteSelection() {
  auto weak = foundation::weakSelf(this);
  auto alert = OVPopup::viewWithTitle(
      OVLocalizedString("Chat_Delete_Session"), ovAdvisoryFormat("Chat_Delete_Session_Confirm", std::to_string(ticked().size())),
      {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, {}),
       ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Delete"), 1, [weak] {
         if (auto self = weak.lock()) self->p_send(false);
       })});
  alert->ov_showAlertPopupOn(shared_from_this());
}

void OVAdvisoryEditGroupController::removeSelection() {
  auto weak = foundation::weakSelf(this);
  auto alert = OVPopup::viewWithTitle(
      OVLocalizedString("Message_Remove_From_Group"),
      ovAdvisoryFormat("Message_Remove_From_Group_Confirm", std::to_string(ticked().size())),
      {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, {}),
       ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Confirm"), 1, [weak] {
         if (auto self = weak.lock()) self->p_send(true);
       })});
  alert->ov_showAlertPopupOn(shared_from_this());
}

void OVAdvisoryEditGroupController::p_send(bool fromFolderOnly) {
  const std::string ids = ovAdvisoryChatIds(ticked());
  auto host = view();
  ov_showHUDLoading(host);
  auto weak = foundation::weakSelf(this);
  auto done = [weak, host](const OVResponse& r) {
    ov_dismissHUDLoading(host);
    auto self = weak.lock();
    if (self && r.responseCode == 200) self->p_request();
  };
  if (fromFolderOnly)
    OVIMNetService::deleteChatWithChatCategoryId(std::to_string(model->chatCategoryId), ids, done);
  else
    OVIMNetService::deleteChatWithChatIds(ids, done);
}

void OVAdvisoryEditGroupController::p_showAddToSheetView() {
  std::vector<std::int64_t> ids;
  for (const auto& chat : ticked()) ids.push_back(chat->chatId);
  OVAdvisoryAddChatsToFolders(shared_from_this(), ids);
}
