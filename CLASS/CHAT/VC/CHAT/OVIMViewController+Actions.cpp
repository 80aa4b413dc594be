// The chat screen's long-press actions: the sheet, copy, edit and delete of the user's own
// messages, quoting with the quote bar above the input bar, and forwarding through the list of
// all chats. Edit and delete hold the message itself, so a page added meanwhile cannot move them
// onto another row.
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "CHAT/ML/IM/OVAdvisoryShownText.h"

#include "ADVISORY/VC/OVAdvisoryChildController.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "CHAT/ML/DATA/OVIMMessageTable.h"
#include "CHAT/TOOL/OVAdvisoryHelper.h"
#include "COMMON/POPUP/OVBottomSheetPopup.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Path.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Text/Font.h"
#include "UIKit/Text/Pasteboard.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
using A = ui::LayoutAttribute;
constexpr double kQuoteHeight = 55;

struct SheetItem {
  const char* key;
  const char* image;
};
constexpr SheetItem kQuote{"Btn_Quote", "icon_chat_quote_black"};
constexpr SheetItem kForward{"Btn_Forward", "icon_chat_forward"};
constexpr SheetItem kCopy{"Btn_Copy", "icon_chat_copy"};
constexpr SheetItem kEdit{"Btn_Edit", "icon_chat_edit"};
constexpr SheetItem kDelete{"Btn_Delete", "icon_chat_delete_black"};

std::vector<SheetItem> itemsFor(const OVIMMessageDataModel& message) {
  std::vector<SheetItem> items;
  const bool own = message.u_isSender();
  if (message.fileType == TypeVoice) {
    items = {kQuote};
  } else if (message.fileType == TypePic || message.fileType == kIMFileTypeVideo) {
    // A picture or a video has no text to copy or edit.
    items = {kQuote, kForward};
  } else {
    items = {kQuote, kForward, kCopy};
    if (own) items.push_back(kEdit);
  }
  if (own) items.push_back(kDelete);
  return items;
}
}  // namespace

std::vector<std::string> OVIMViewController::menuItemKeysForMessage(const OVIMMessageDataModel& message) {
  std::vector<std::string> keys;
  for (const auto& item : itemsFor(message)) keys.emplace_back(item.key);
  return keys;
}

void OVIMViewController::longPress(ui::GestureRecognizer& recognizer) {
  if (recognizer.state() != ui::GestureRecognizerState::Began) return;
  auto table = tableView();
  const auto path = table->indexPathForRowAtPoint(recognizer.locationInView(table.get()));
  if (!path || size_t(path->row) >= dataSource.size()) return;
  longPressed_ = dataSource[size_t(path->row)];
  if (isDayRow(*longPressed_)) return;
  showMenuSheetWithMessage(longPressed_);
}

void OVIMViewController::showMenuSheetWithMessage(const Row& message) {
  auto weak = foundation::weakSelf(this);
  OVBottomSheetPopup::Items actions;
  for (const auto& item : itemsFor(*message)) {
    const std::string key = item.key;
    auto model = OVApplicationBottomSheetImageModel::modelWithTitle(
        OVLocalizedString(key), ui::Image::named(item.image), [weak, message, key] {
          auto self = weak.lock();
          if (!self) return;
          if (key == kQuote.key) self->quoteMessage(message);
          else if (key == kForward.key) self->forwardMessage(message);
          else if (key == kCopy.key) self->copyMessage(message);
          else if (key == kEdit.key) self->editMessage(message);
          else if (key == kDelete.key) self->deleteMessage(message);
        });
    if (key == kDelete.key) model->setTextColor(colorWithHexStringOrClear("D7261F"));
    actions.push_back(model);
  }
  OVBottomSheetPopup::viewWithShowTopGray(true, std::move(actions))
      ->ov_showSheetPopupOn(std::static_pointer_cast<OVIMViewController>(shared_from_this()));
}

void OVIMViewController::copyMessage(const Row& message) {
  ui::Pasteboard::generalPasteboard().setString(message->content);
  ov_showHUDMessage(view(), OVLocalizedString("Msg_CopySuccess"));
}

void OVIMViewController::editMessage(const Row& message) {
  if (!message->u_isSender()) return;
  editingMessage_ = message;
  chatBoxVC()->chatBox()->startEditWithContent(message->content);
}

void OVIMViewController::editMessageRequest(const std::string& text) {
  const Row message = editingMessage_;
  if (!message || !message->u_isSender()) return;
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::updateMsgWithId(message->id, text, [weak, message, text](const OVResponse& r) {
    auto self = weak.lock();
    if (!self) return;
    ov_dismissHUDLoading(self->view());
    if (r.responseCode != 200) return;
    message->content = text;
    message->setMessageFrame(nullptr);
    if (auto* table = OVIMMessageTable::current()) table->saveOrUpdate(*message);
    if (const auto at = self->indexOfRow(message))
      self->tableView()->reloadRowsAtIndexPaths({{0, int64_t(*at)}}, ui::TableViewRowAnimation::None);
  });
}

void OVIMViewController::deleteMessage(const Row& message) {
  if (!message->u_isSender()) return;
  ov_showHUDLoading(view());
  auto weak = foundation::weakSelf(this);
  OVIMNetService::deleteMsgWithId(message->id, std::to_string(chatId()), [weak, message](const OVResponse& r) {
    auto self = weak.lock();
    if (!self) return;
    ov_dismissHUDLoading(self->view());
    if (r.responseCode != 200) return;
    // Gone on the server: it must not come back from the device at the next opening.
    if (auto* table = OVIMMessageTable::current(); table && !message->id.empty()) table->removeMessage(message->id);
    std::vector<std::size_t> removed;
    if (!removeRowKeepingDays(self->dataSource, message, &removed)) return;
    std::vector<ui::IndexPath> paths;
    for (const auto i : removed) paths.push_back({0, int64_t(i)});
    auto table = self->tableView();
    table->performBatchUpdates([&] { table->deleteRowsAtIndexPaths(paths, ui::TableViewRowAnimation::None); });
  });
}

// Quoting ---

void OVIMViewController::setupQuoteView() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double S = ui::Screen::mainScreen().shorterSide();
  quoteView = std::make_shared<ui::View>();
  quoteView->setBackgroundColor(theme.backgroundColor);
  const auto table = tableView()->ui::View::frame();
  quoteView->setFrame({8, table.origin.y + table.size.height - kQuoteHeight, S - 16, kQuoteHeight});
  mx_addRoundedCorners(*quoteView, ui::CornerTopLeft | ui::CornerTopRight, {23, 23});
  quoteView->setHidden(true);
  view()->addSubview(quoteView);

  quoteLabel = OVEdgeLabel::ov_createEdgeLabelWith({0, 12, 0, 12}, "", colorWithHexStringOrClear("63686F"),
                                                   ui::Font::systemFont(14), ui::TextAlignment::Left);
  quoteLabel->setBackgroundColor(theme.darkBackgroundColor);
  quoteLabel->setCornerRadius(20);
  quoteLabel->setClipsToBounds(true);
  quoteView->addSubview(quoteLabel);
  ui::makeConstraints(*quoteLabel, [](ui::ConstraintMaker& m) {
    m.height().equalTo(40);
    m.top().left().equalTo(10);
    m.right().equalTo(-40);
  });
  quoteCloseButton = std::make_shared<ui::Button>();
  quoteCloseButton->setImage(ui::Image::named("icon_chat_close"));
  quoteCloseButton->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
  quoteView->addSubview(quoteCloseButton);
  auto label = quoteLabel;
  ui::makeConstraints(*quoteCloseButton, [&](ui::ConstraintMaker& m) {
    m.size().equalTo(ui::Size{16, 16});
    m.centerY().equalTo(ui::anchor(label, A::CenterY));
    m.right().equalTo(-12);
  });
  auto weak = foundation::weakSelf(this);
  ov_addEvent(*quoteCloseButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->closeQuote();
  });
}

void OVIMViewController::closeQuote() {
  chatBoxVC()->chatBox()->endQuote();
  quoteView->setHidden(true);
  placeQuoteBar();
}

// The bar keeps to the list's bottom as the input bar rises and falls with the keyboard, and the
// list's end moves up above it, so the newest message is not hidden behind it.
void OVIMViewController::placeQuoteBar() {
  if (!quoteView) return;
  const bool atEnd = shouldScrollToBottom();
  const auto table = tableView()->ui::View::frame();
  auto frame = quoteView->frame();
  frame.origin.y = table.origin.y + table.size.height - kQuoteHeight;
  quoteView->setFrame(frame);
  auto inset = tableView()->contentInset();
  inset.bottom = quoteView->isHidden() ? 0 : kQuoteHeight;
  if (inset.bottom == tableView()->contentInset().bottom) return;
  tableView()->setContentInset(inset);
  if (atEnd) scrollToBottom();
}

void OVIMViewController::quoteMessage(const Row& message) {
  quoteModel = message;
  quoteView->setHidden(false);
  placeQuoteBar();
  quoteLabel->setText(advisoryIsolated(message->imUserFromNickname) + ": " + advisoryIsolated(message->u_quote_content()));
  chatBoxVC()->chatBox()->startQuote();
}

void OVIMViewController::quoteMessageRequest(const std::string& text) {
  quoteView->setHidden(true);
  placeQuoteBar();
  if (!quoteModel) {
    sendTextMessageWithContent(text);
    return;
  }
  // The quoted message stays as quoteModel until the next quote.
  quoteMessage(quoteModel, text);
}

void OVIMViewController::quoteMessage(const std::shared_ptr<OVIMMessageDataModel>& message, const std::string& content) {
  if (!message) return;
  auto reply = std::make_shared<OVIMMessageDataModel>();
  reply->fileType = TypeText;
  reply->content = content;
  reply->quoteMessage = message->toJsonString();
  p_sendMessage(reply, {{"quoteMessage", reply->quoteMessage}});
}

void OVIMViewController::forwardMessage(const std::shared_ptr<OVIMMessageDataModel>& message) {
  if (!message || !navigationController()) return;
  auto all = std::make_shared<OVIMCategoryInfoModel>();
  all->u_isAll = true;
  all->name = OVLocalizedString("Messages_All_Chats");
  auto list = std::make_shared<OVAdvisoryChildController>();
  list->setGroupModel(all);
  list->setForwardModel(message);
  navigationController()->pushViewController(list, true);
}
