#include "ADVISORY/VC/NEW/OVAdvisoryManageGroupController.h"

#include "ADVISORY/VC/NEW/OVAdvisoryAddGroupController.h"
#include "ADVISORY/VC/NEW/OVAdvisoryEditGroupController.h"
#include "ADVISORY/VW/NEW/OVAdvisoryManageGroupTableCell.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "COMMON/OPTIONS/OVApplicationOptionsView.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Snapshot.h"
#include "UIKit/Gestures/LongPressGestureRecognizer.h"
#include "UIKit/Views/Label.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/MENU/OVApplicationOptionsDataModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

namespace {

using Folder = std::shared_ptr<OVIMCategoryInfoModel>;

ui::ViewPtr hairline(double y, double width) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto line = std::make_shared<ui::View>(ui::Rect{{12, y}, {width - 24, theme.separatorHeight}});
  line->setBackgroundColor(ui::Color::black().withAlpha(0.1));
  return line;
}

}  // namespace

ui::Color OVAdvisoryManageGroupController::zud_navigationBarBackgroundColor() const {
  return colorWithHexStringOrClear("efefef");
}

std::vector<Folder> OVAdvisoryManageGroupController::folders() const {
  std::vector<Folder> list;
  for (const auto& row : dataSourceArray)
    if (auto f = std::dynamic_pointer_cast<OVIMCategoryInfoModel>(row)) list.push_back(f);
  return list;
}

void OVAdvisoryManageGroupController::viewDidLoad() {
  OVApplicationBaseTableViewController::viewDidLoad();
  p_setupViews();
  auto weak = foundation::weakSelf(this);
  infoObserver_ = foundation::NotificationCenter::defaultCenter().addObserver(
      kMessageChatCategoryInfoUpdateNotification, [weak](const foundation::Notification&) {
        if (auto self = weak.lock()) self->p_request();
      });
}

void OVAdvisoryManageGroupController::p_setupViews() {
  const auto grey = colorWithHexStringOrClear("efefef");
  setTitle(OVLocalizedString("Message_Manage_Group"));
  view()->setBackgroundColor(grey);
  auto table = tableView();
  table->setBackgroundColor(grey);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  ov_registeAllWith(*table, {OVAdvisoryManageGroupTableCell::cellID()});
  const double w = ui::Screen::mainScreen().shorterSide();
  table->setTableHeaderView(p_header(w));
  table->setTableFooterView(p_footer(w));
  auto weak = foundation::weakSelf(this);
  table->addGestureRecognizer(std::make_shared<ui::LongPressGestureRecognizer>([weak](ui::GestureRecognizer& g) {
    if (auto self = weak.lock()) self->handlelongGesture(g);
  }));
}

ui::ViewPtr OVAdvisoryManageGroupController::p_header(double w) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto header = std::make_shared<ui::View>(ui::Rect{{0, 0}, {w, 58}});
  auto card = std::make_shared<ui::View>(ui::Rect{{12, 6}, {w - 24, 52}});
  card->setBackgroundColor(theme.backgroundColor);
  mx_addRoundedCorners(*card, 1 | 2, {6, 6});
  header->addSubview(card);
  auto label = std::make_shared<ui::Label>(ui::Rect{{15, 18}, {w - 24 - 15 - 60, 20}});
  label->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  label->setTextColor(theme.titleColor_new);
  label->setText(OVLocalizedString("Messages_All_Chats"));
  card->addSubview(label);
  auto edit = std::make_shared<ui::Button>(ui::Rect{{w - 24 - 22 - 16, 18 + 2}, {16, 16}});
  edit->setImage(ui::Image::named("icon_chat_edit_gray"));
  edit->setAccessibilityLabel(OVLocalizedString("Btn_Edit"));
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*edit, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_edit(self->allModel);
  });
  card->addSubview(edit);
  header->addSubview(hairline(58 - theme.separatorHeight, w));
  return header;
}

ui::ViewPtr OVAdvisoryManageGroupController::p_footer(double w) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto footer = std::make_shared<ui::View>(ui::Rect{{0, 0}, {w, 52}});
  footer->addSubview(hairline(0, w));
  auto button = std::make_shared<ui::Button>(ui::Rect{{12, theme.separatorHeight}, {w - 24, 52}});
  button->setTitle(OVLocalizedString("Message_New_Group"));
  button->setTitleColor(theme.mainTextColor);
  button->titleLabel()->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  button->setImage(ui::Image::named("icon_chat_add"));
  button->setImageEdgeInsets({0, 0, 0, 7});
  button->setBackgroundColor(theme.backgroundColor);
  mx_addRoundedCorners(*button, 4 | 8, {6, 6});
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*button, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    auto self = weak.lock();
    if (auto* nav = self ? self->navigationController() : nullptr)
      nav->pushViewController(std::make_shared<OVAdvisoryAddGroupController>(), true);
  });
  footer->addSubview(button);
  return footer;
}

ui::TableViewCellPtr OVAdvisoryManageGroupController::cellForRowAtIndexPath(ui::TableView& table,
                                                                             const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVAdvisoryManageGroupTableCell>(
      table.dequeueReusableCellWithIdentifier(OVAdvisoryManageGroupTableCell::cellID(), indexPath));
  cell->setModel(std::dynamic_pointer_cast<OVIMCategoryInfoModel>(dataSourceArray.at(size_t(indexPath.row))));
  // A reused row may be the one a drag hid.
  const bool dragged = snapshot_ && indexPath.row == dragIndex_;
  cell->setHidden(dragged);
  cell->setAlpha(dragged ? 0 : 1);
  return cell;
}

std::optional<double> OVAdvisoryManageGroupController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVAdvisoryManageGroupTableCell::rowHeight();
}

void OVAdvisoryManageGroupController::didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) {
  p_showMenu(indexPath.row);
}

void OVAdvisoryManageGroupController::p_edit(const std::shared_ptr<OVIMCategoryInfoModel>& folder) {
  if (!folder) return;
  auto editor = std::make_shared<OVAdvisoryEditGroupController>();
  editor->setModel(folder);
  if (auto* nav = navigationController()) nav->pushViewController(editor, true);
}

void OVAdvisoryManageGroupController::p_showMenu(int64_t index) {
  selectIndex = index;
  if (!menuView) {
    auto weak = foundation::weakSelf(this);
    menuView = OVApplicationOptionsView::initWithModels(
        {OVApplicationOptionsDataModel::modelWithTitle(OVLocalizedString("Message_Edit_Group"),
                                                       ui::Image::named("icon_chat_edit"),
                                                       [weak] {
                                                         auto self = weak.lock();
                                                         if (!self) return;
                                                         const auto list = self->folders();
                                                         if (self->selectIndex >= 0 && size_t(self->selectIndex) < list.size())
                                                           self->p_edit(list[size_t(self->selectIndex)]);
                                                       }),
         OVApplicationOptionsDataModel::modelWithTitle(OVLocalizedString("Btn_Delete"),
                                                       ui::Image::named("icon_chat_delete_black"), [weak] {
                                                         if (auto self = weak.lock()) self->p_deleteCategory();
                                                       })});
  }
  auto table = tableView();
  auto frame = menuView->table->ui::View::frame();
  const double rowTop = table->rectForRowAtIndexPath(ui::IndexPath::forRow(index, 0)).origin.y;
  frame.origin = {ui::Screen::mainScreen().shorterSide() - 12 - 15 - frame.size.width,
                  rowTop - table->contentOffset().y + QDLDeviceInfo::safeAreaTopAdapter(64) +
                      OVAdvisoryManageGroupTableCell::rowHeight() - 12};
  menuView->table->setFrame(frame);
  menuView->show();
}

void OVAdvisoryManageGroupController::p_request() {
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getChatCategoryListWithModelClass(
      OVModelClass::of<OVIMCategoryInfoModel>(), OVCustomerManager::sharedManager().imUserId(),
      [weak](const OVResponse& r) {
        auto self = weak.lock();
        if (!self || r.responseCode != 200) return;
        auto list = r.models<OVIMCategoryInfoModel>();
        self->dataSourceArray.assign(list.begin(), list.end());
        self->tableView()->reloadData();
      });
}

void OVAdvisoryManageGroupController::p_deleteCategory() {
  auto weak = foundation::weakSelf(this);
  auto alert = OVPopup::viewWithTitle(
      OVLocalizedString("Setting_Logout_Alert_Title"),
      OVLocalizedString("Chat_Delete_Group_Confirm") + OVLocalizedString("Chat_Delete_Clear_Tip"),
      {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, {}),
       ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Confirm"), 1, [weak] {
         auto self = weak.lock();
         if (!self) return;
         const auto list = self->folders();
         if (self->selectIndex < 0 || size_t(self->selectIndex) >= list.size()) return;
         const auto folder = list[size_t(self->selectIndex)];
         auto host = self->view();
         ov_showHUDLoading(host);
         OVIMNetService::deleteChatCategoryWithChatCategoryId(
             std::to_string(folder->chatCategoryId), [weak, host, folder](const OVResponse& r) {
               ov_dismissHUDLoading(host);
               auto self = weak.lock();
               if (!self || r.responseCode != 200) return;
               std::erase(self->dataSourceArray, std::static_pointer_cast<OVApplicationBaseModel>(folder));
               self->tableView()->reloadData();
               foundation::NotificationCenter::defaultCenter().post(kMessageChatCategoryInfoUpdateNotification);
             });
       })});
  alert->ov_showAlertPopupOn(shared_from_this());
}

// Dragging ---

void OVAdvisoryManageGroupController::handlelongGesture(ui::GestureRecognizer& gesture) {
  auto table = tableView();
  const ui::Point at = gesture.locationInView(table.get());
  switch (gesture.state()) {
    case ui::GestureRecognizerState::Began:
      if (auto path = table->indexPathForRowAtPoint(at)) p_dragBegan(path->row, at.y);
      break;
    case ui::GestureRecognizerState::Changed:
      p_dragMoved(at.y);
      break;
    default:
      p_dragEnded();
      break;
  }
}

void OVAdvisoryManageGroupController::p_dragBegan(int64_t index, double y) {
  if (snapshot_) return;
  auto table = tableView();
  // A reload since the last frame leaves no cells until the table lays out.
  table->layoutIfNeeded();
  auto cell = table->cellForRowAtIndexPath(ui::IndexPath::forRow(index, 0));
  if (!cell) return;
  dragIndex_ = index;
  orderBeforeDrag_ = dataSourceArray;
  snapshot_ = std::make_shared<ui::ImageView>(ui::snapshot(*cell));
  snapshot_->setFrame(cell->frame());
  snapshot_->setClipsToBounds(false);
  snapshot_->setCornerRadius(0);
  snapshot_->setShadow({ui::Color::black(), 0.4, 5, {-5, 0}});
  snapshot_->setAlpha(0);
  table->addSubview(snapshot_);
  auto shot = snapshot_;
  std::weak_ptr<ui::TableViewCell> weakCell = cell;
  ui::animate(0.25, [shot, cell, y] {
    shot->setCenter({shot->center().x, y});
    shot->setTransform(ui::AffineTransform::scale(1.05, 1.05));
    shot->setAlpha(0.98);
    cell->setAlpha(0);
  }, [weakCell](bool) {
    if (auto c = weakCell.lock()) c->setHidden(true);
  });
}

void OVAdvisoryManageGroupController::p_dragMoved(double y) {
  if (!snapshot_) return;
  auto table = tableView();
  snapshot_->setCenter({snapshot_->center().x, y});
  const auto path = table->indexPathForRowAtPoint({snapshot_->center().x, y});
  if (!path || path->row == dragIndex_) return;
  const int64_t to = path->row;
  auto moved = dataSourceArray[size_t(dragIndex_)];
  dataSourceArray.erase(dataSourceArray.begin() + dragIndex_);
  dataSourceArray.insert(dataSourceArray.begin() + to, moved);
  table->moveRowAtIndexPath(ui::IndexPath::forRow(dragIndex_, 0), ui::IndexPath::forRow(to, 0));
  dragIndex_ = to;
}

void OVAdvisoryManageGroupController::p_dragEnded() {
  if (!snapshot_) return;
  auto table = tableView();
  auto shot = snapshot_;
  auto cell = table->cellForRowAtIndexPath(ui::IndexPath::forRow(dragIndex_, 0));
  const ui::Point home = table->rectForRowAtIndexPath(ui::IndexPath::forRow(dragIndex_, 0)).center();
  if (cell) cell->setHidden(false);
  auto weak = foundation::weakSelf(this);
  ui::animate(0.25, [shot, cell, home] {
    shot->setCenter(home);
    shot->setTransform(ui::AffineTransform::identity());
    shot->setAlpha(0);
    if (cell) cell->setAlpha(1);
  }, [weak, shot](bool) {
    shot->removeFromSuperview();
    auto self = weak.lock();
    if (!self || self->snapshot_ != shot) return;
    self->snapshot_.reset();
    self->dragIndex_ = -1;
    self->tableView()->reloadData();
    self->p_updateSort();
  });
}

void OVAdvisoryManageGroupController::p_updateSort() {
  std::string ids;
  for (const auto& f : folders()) ids += (ids.empty() ? "" : ",") + std::to_string(f->chatCategoryId);
  auto weak = foundation::weakSelf(this);
  auto before = orderBeforeDrag_;
  OVIMNetService::updateSortWithChatCategoryIdList(ids, [weak, before](const OVResponse& r) {
    if (r.responseCode == 200) {
      foundation::NotificationCenter::defaultCenter().post(kMessageChatCategorySortUpdateNotification);
      return;
    }
    // Refused: the list shows the order the server and the message centre still have.
    auto self = weak.lock();
    if (!self || before.empty()) return;
    self->dataSourceArray = before;
    self->tableView()->reloadData();
  });
}
