#include "ADVISORY/VC/OVAdvisoryChildController.h"

#include "ADVISORY/VC/NEW/OVAdvisoryEditPagerController.h"
#include "ADVISORY/VC/NEW/OVAdvisorySelectAll.h"
#include "ADVISORY/VC/OVAdvisoryPagerController.h"
#include "ADVISORY/VW/NEW/OVIMMessageTableViewCell.h"
#include "ADVISORY/VW/OVAdvisorySearchView.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIScrollView+Refresh.h"
#include "CATEGORY/UITableView+ZUDRegister.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "CHAT/VC/GROUP/OVIMGroupNotifications.h"
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "CHAT/VW/CHAT/OVIMForwardAlert.h"
#include "CHAT/VC/SEARCH/OVIMSearchViewController.h"
#include "CATEGORY/OVCommon.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Gestures/LongPressGestureRecognizer.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/SOCKET/OVChatSocket.h"

#include <algorithm>
#include <charconv>

namespace {
constexpr std::uint64_t kSearchPermission = 0;
}

OVAdvisoryChildController::~OVAdvisoryChildController() {
  // The socket holds its listeners weakly; a gone list drops out by itself.
}

std::vector<std::shared_ptr<OVIMListModel>> OVAdvisoryChildController::conversations() const {
  std::vector<std::shared_ptr<OVIMListModel>> rows;
  for (const auto& m : dataSourceArray)
    if (auto row = std::dynamic_pointer_cast<OVIMListModel>(m)) rows.push_back(row);
  return rows;
}

std::shared_ptr<OVIMListModel> OVAdvisoryChildController::p_rowAt(int64_t index) const {
  if (index < 0 || std::size_t(index) >= dataSourceArray.size()) return nullptr;
  return std::dynamic_pointer_cast<OVIMListModel>(dataSourceArray[std::size_t(index)]);
}

void OVAdvisoryChildController::p_reindex() {
  rowsByChat_.clear();
  for (std::size_t i = 0; i < dataSourceArray.size(); ++i)
    if (const auto* row = dynamic_cast<const OVIMListModel*>(dataSourceArray[i].get()))
      rowsByChat_[row->chatId].push_back(i);
  indexedRows_ = dataSourceArray.size();
}

// Every load renews the index; this catches rows changed without a load (a list of another size, or
// one of this chat's positions now holding another row).
bool OVAdvisoryChildController::p_indexHolds(std::int64_t chatId) const {
  if (indexedRows_ != dataSourceArray.size()) return false;
  const auto found = rowsByChat_.find(chatId);
  if (found == rowsByChat_.end()) return true;
  for (const std::size_t i : found->second) {
    const auto* row = i < dataSourceArray.size() ? dynamic_cast<const OVIMListModel*>(dataSourceArray[i].get()) : nullptr;
    if (!row || row->chatId != chatId) return false;
  }
  return true;
}

const std::vector<std::size_t>& OVAdvisoryChildController::p_positionsOf(std::int64_t chatId) {
  static const std::vector<std::size_t> none;
  if (!p_indexHolds(chatId)) p_reindex();
  const auto found = rowsByChat_.find(chatId);
  return found == rowsByChat_.end() ? none : found->second;
}

std::string OVAdvisoryChildController::folderIdText() const {
  if (!groupModel || groupModel->u_isAll) return "";
  return std::to_string(groupModel->chatCategoryId);
}

void OVAdvisoryChildController::viewDidLoad() {
  OVApplicationCommonPagerChildViewController::viewDidLoad();
  p_setupViews();
  p_request();
  if (!isEdit) {
    OVChatSocket::sharedInstance().addDelegate(std::dynamic_pointer_cast<OVAdvisoryChildController>(shared_from_this()));
    listening_ = true;
  }
}

void OVAdvisoryChildController::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto table = tableView();
  ov_registeCellWith(*table, OVIMMessageTableViewCell::cellID());
  table->setRowHeight(OVIMMessageTableViewCell::rowHeight());
  table->setShowsVerticalScrollIndicator(false);
  table->setSeparatorInset({0, 80, 0, 0});
  table->setSeparatorColor(ui::Color::rgba(0, 0, 0, 0.1));
  auto weak = foundation::weakSelf(this);
  if (!isEdit)
    ov_addPullDownRefresh(table, [weak] {
      if (auto self = weak.lock()) self->p_request();
    });
  const bool all = groupModel && groupModel->u_isAll;
  if (all && !isEdit && !forwardModel && OVCustomerManager::sharedManager().support(kSearchPermission)) {
    searchView = OVAdvisorySearchView::init();
    searchView->canEdit = false;
    searchView->field->setBackgroundColor(colorWithHexStringOrClear("efefef"));
    searchView->beginEditBlock = [weak] {
      auto self = weak.lock();
      if (!self || !self->navigationController()) return;
      self->navigationController()->pushViewController(std::make_shared<OVIMSearchViewController>(), true);
    };
    table->setTableHeaderView(searchView);
  }
  if (forwardModel) {
    setTitle(OVLocalizedString("Btn_Forward"));
    auto head = std::make_shared<ui::View>(ui::Rect{{0, 0}, {OVBasePopup::shorterScreenSide(), 44}});
    head->setBackgroundColor(theme.backgroundColor);
    // The head names the list; the title already says what a tap does.
    auto label = labelWithText(OVLocalizedString("Messages_All_Chats"), ui::Font::systemFont(15, ui::FontWeight::Medium),
                               theme.titleColor_new, ui::TextAlignment::Left);
    label->sizeToFit();
    label->setFrame({{17, (44 - label->frame().height()) / 2}, label->frame().size});
    head->addSubview(label);
    table->setTableHeaderView(head);
  }
  if (!isEdit && !forwardModel) {
    table->addGestureRecognizer(std::make_shared<ui::LongPressGestureRecognizer>([weak](ui::GestureRecognizer& g) {
      auto self = weak.lock();
      if (!self || g.state() != ui::GestureRecognizerState::Began) return;
      auto table = self->tableView();
      if (auto path = table->indexPathForRowAtPoint(g.locationInView(table.get()))) self->p_longPress(*path);
    }));
  }
}

void OVAdvisoryChildController::viewWillAppear(bool animated) {
  OVApplicationCommonPagerChildViewController::viewWillAppear(animated);
  tableView()->reloadData();
  p_request();
}

void OVAdvisoryChildController::viewDidAppear(bool animated) {
  OVApplicationCommonPagerChildViewController::viewDidAppear(animated);
  // Back from the chat opened here, once it has left the navigation stack.
  if (!clearOnReturn_) return;
  if (const auto chat = openChat_.lock()) {
    auto* navigation = navigationController();
    const auto& stack = navigation ? navigation->viewControllers() : std::vector<ui::ViewControllerPtr>{};
    if (std::find(stack.begin(), stack.end(), chat) != stack.end()) return;
  }
  const std::string chatId = *clearOnReturn_;
  clearOnReturn_.reset();
  openChat_.reset();
  p_clearThenRequest(chatId);
}

void OVAdvisoryChildController::p_request() {
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getChatListWithModelClass(
      OVModelClass::of<OVIMListModel>(), folderIdText(), OVCustomerManager::sharedManager().imUserId(),
      [weak](const OVResponse& response) {
        if (auto self = weak.lock()) self->p_didLoad(response);
      });
}

void OVAdvisoryChildController::p_didLoad(const OVResponse& response) {
  auto weak = foundation::weakSelf(this);
  auto retry = [weak] {
    if (auto me = weak.lock()) me->p_request();
  };
  // A folder of the user's own says how chats get into it; the whole list keeps the plain state.
  auto empty = folderIdText().empty() ? PageLoadConfig::emptyConfig(retry)
                                      : PageLoadConfig::emptyConfigWithTip(OVLocalizedString("Chat_Folder_Empty_Tip"));
  empty->buttonActionBlock = retry;
  // The index follows the rows before the table asks for them.
  handleResponseResult(response, [this] { p_reindex(); }, empty, PageLoadConfig::failedConfig(retry));
  if (isEdit && response.responseCode == 200 && selectionBlock) selectionBlock();
}

void OVAdvisoryChildController::socket_onReceiveNewMessage(const OVIMMessageDataModel& message) {
  bool matched = false;
  // Own messages (another device) and those of the chat on screen are read already.
  const bool own = std::to_string(message.imUserIdFrom) == OVCustomerManager::sharedManager().imUserId();
  bool onScreen = false;
  if (auto chat = std::dynamic_pointer_cast<OVIMViewController>(OVCommon::currentViewController()))
    onScreen = chat->chatListModel && chat->chatListModel->chatId == message.chatId;
  for (const std::size_t i : p_positionsOf(message.chatId)) {
    auto* row = static_cast<OVIMListModel*>(dataSourceArray[i].get());
    matched = true;
    row->latestMessageContent = message.content;
    row->sendTime = message.sendTime;
    if (!own && !onScreen) row->unreadCount += 1;
  }
  if (!matched) {
    p_request();
    return;
  }
  if (isViewLoaded()) tableView()->reloadData();
}

ui::TableViewCellPtr OVAdvisoryChildController::cellForRowAtIndexPath(ui::TableView& table,
                                                                     const ui::IndexPath& indexPath) {
  auto cell = std::dynamic_pointer_cast<OVIMMessageTableViewCell>(
      table.dequeueReusableCellWithIdentifier(OVIMMessageTableViewCell::cellID(), indexPath));
  if (auto row = p_rowAt(indexPath.row)) cell->setModel(row);
  if (!isEdit) cell->iconImageViewCover->setHidden(true);
  return cell;
}

std::optional<double> OVAdvisoryChildController::heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) {
  return OVIMMessageTableViewCell::rowHeight();
}

void OVAdvisoryChildController::didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) {
  table.deselectRowAtIndexPath(indexPath, true);
  const auto row = p_rowAt(indexPath.row);
  if (!row) return;
  if (isEdit) {
    row->u_selectFlag = !row->u_selectFlag;
    table.reloadRowsAtIndexPaths({indexPath}, ui::TableViewRowAnimation::None);
    if (selectionBlock) selectionBlock();
    return;
  }
  if (forwardModel) {
    p_forwardTo(row);
    return;
  }
  p_openChat(row);
}

void OVAdvisoryChildController::p_forwardTo(const std::shared_ptr<OVIMListModel>& chat) {
  auto weak = foundation::weakSelf(this);
  auto show = [weak, chat] {
    auto self = weak.lock();
    if (!self) return;
    OVIMForwardAlert::viewWithChatListModel(chat, self->forwardModel)->ov_showAlertPopupOn(self);
  };
  if (!chat->u_isGroup()) {
    show();
    return;
  }
  // A member muted in the group may not post there, forwarded messages included.
  OVIMNetService::getBannedStatusWithGroupId(std::to_string(chat->groupId),
                                             OVCustomerManager::sharedManager().imUserId(),
                                             [weak, show](const OVResponse& r) {
                                               auto self = weak.lock();
                                               if (!self || r.responseCode != 200) return;
                                               if (r.responseData.is_bool() && r.responseData.as_bool())
                                                 ov_showHUDMessage(self->view(), OVLocalizedString("Living_Banned"));
                                               else
                                                 show();
                                             });
}

void OVAdvisoryChildController::p_openChat(const std::shared_ptr<OVIMListModel>& conversation) {
  auto* navigation = OVCommon::currentNavigationViewController();
  if (!navigation) return;
  auto chat = std::make_shared<OVIMViewController>();
  chat->chatListModel = conversation;
  chat->setHidesBottomBarWhenPushed(true);
  // Once the chat has left the stack, coming back here clears its count.
  openChat_ = chat;
  clearOnReturn_ = std::to_string(conversation->chatId);
  navigation->pushViewController(chat, true);
}

void OVAdvisoryChildController::p_clearThenRequest(const std::string& chatId) {
  auto weak = foundation::weakSelf(this);
  OVIMNetService::clearUnreadCountWithChatId(
      chatId, OVCustomerManager::sharedManager().imUserId(), [weak, chatId](const OVResponse& response) {
        auto self = weak.lock();
        if (!self || response.responseCode != 200) return;
        std::int64_t id = 0;
        const auto* end = chatId.data() + chatId.size();
        const auto [stop, error] = std::from_chars(chatId.data(), end, id);
        if (error == std::errc() && stop == end && std::to_string(id) == chatId) {
          const auto& positions = self->p_positionsOf(id);
          if (!positions.empty())
            static_cast<OVIMListModel*>(self->dataSourceArray[positions.front()].get())->unreadCount = 0;
        }
        if (self->isViewLoaded()) self->tableView()->reloadData();
      });
}

void OVAdvisoryChildController::selectAll() {
  ovAdvisoryToggleAll(conversations());
  if (isViewLoaded()) tableView()->reloadData();
  if (selectionBlock) selectionBlock();
}

void OVAdvisoryChildController::deleteSelection() { p_deleteMarked(false); }
void OVAdvisoryChildController::removeSelection() { p_deleteMarked(true); }

void OVAdvisoryChildController::p_deleteMarked(bool fromFolderOnly) {
  auto top = OVCommon::currentViewController();
  ui::ViewPtr hudView = top ? top->view() : nullptr;
  if (hudView) ov_showHUDLoading(hudView);
  std::string ids;
  for (const auto& row : conversations()) {
    if (!row->u_selectFlag) continue;
    if (!ids.empty()) ids += ",";
    ids += std::to_string(row->chatId);
  }
  auto weak = foundation::weakSelf(this);
  auto done = [weak, hudView](const OVResponse& response) {
    if (hudView) ov_dismissHUDLoading(hudView);
    auto self = weak.lock();
    if (!self || response.responseCode != 200) return;
    self->p_request();
    // The centre beneath is covered and gets no appear call: it reloads on this instead.
    foundation::NotificationCenter::defaultCenter().post(kMessageChatCategorySortUpdateNotification);
  };
  if (fromFolderOnly)
    OVIMNetService::deleteChatWithChatCategoryId(groupModel ? std::to_string(groupModel->chatCategoryId) : "", ids,
                                                 done);
  else
    OVIMNetService::deleteChatWithChatIds(ids, done);
}

void OVAdvisoryChildController::p_longPress(const ui::IndexPath&) {
  auto centre = std::dynamic_pointer_cast<OVAdvisoryPagerController>(OVCommon::currentViewController());
  auto editor = std::make_shared<OVAdvisoryEditPagerController>();
  if (centre) {
    editor->groups = centre->groups;
    editor->defaultSelectIndex = centre->categoryView ? centre->categoryView->selectedIndex() : 0;
  }
  auto navigation = std::make_shared<OVApplicationNavigationController>(editor);
  navigation->setModalPresentationStyle(ui::ModalPresentationStyle::OverFullScreen);
  presentViewController(navigation, false);
}
