// The chat screen's sending: a local copy shown at once as sending, then sent or failed (a failed
// copy is retried as the same copy); pushed messages and read receipts; the unread reset; the
// muted check; and the input bar's height.
#include "CHAT/VC/CHAT/OVIMViewController.h"

#include "ADVISORY/VW/OVAdvisoryGroupSendHeaderView.h"

#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMMessagePayloadModels.h"
#include "CHAT/TOOL/OVAdvisoryHelper.h"
#include "Foundation/Date.h"
#include "Foundation/Log.h"
#include "Foundation/ModelMapping.h"
#include "Foundation/WeakSelf.h"
#include "Media/MediaFiles.h"
#include "UIKit/Application/Screen.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"
#include "UTIL/UPLOAD/OVUploadImageHelper.h"

#include <cmath>

namespace {

constexpr std::uint64_t kUploadChatImage = 8;  // "CHAT_MESSAGE_IMAGE"
constexpr std::uint64_t kUploadChatAudio = 9;  // "CHAT_MESSAGE_AUDIO"
constexpr int kSending = 1, kSent = 2, kFailed = 3;

bool sameCopy(const OVIMMessageDataModel& copy, const OVIMMessageDataModel& push) {
  return copy.id.empty() && copy.u_deliveryState == kSending && copy.imUserIdFrom == push.imUserIdFrom &&
         copy.content == push.content && copy.fileType == push.fileType && copy.fileUrl == push.fileUrl;
}

}  // namespace

// Input bar ---

void OVIMViewController::chatBoxViewControllerSendTextMessage(OVIMBoxViewController&, const std::string& text) {
  if (!text.empty()) sendTextMessageWithContent(text);
}

void OVIMViewController::chatBoxViewControllerEditThenResendTextMessage(OVIMBoxViewController&,
                                                                        const std::string& text) {
  if (!text.empty()) editMessageRequest(text);
}

void OVIMViewController::chatBoxViewControllerQuoteThenSendTextMessage(OVIMBoxViewController&,
                                                                       const std::string& text) {
  if (!text.empty()) quoteMessageRequest(text);
}

void OVIMViewController::chatBoxViewControllerSendImageMessage(OVIMBoxViewController&, const ui::ImagePtr& image,
                                                               const std::string&) {
  if (image) sendImageMessage(image);
}

void OVIMViewController::chatBoxViewControllerSendVoiceMessage(OVIMBoxViewController&, const std::string& path) {
  if (!path.empty()) sendAuidoMessage(path);
}

void OVIMViewController::chatBoxViewControllerDidChangeChatBoxHeight(OVIMBoxViewController& box, double height) {
  // The screen's view already starts below the navigation bar: its bottom is the screen's.
  const double bottom = view()->frame().size.height;
  auto frame = box.view()->frame();
  frame.origin.y = bottom - height;
  box.view()->setFrame(frame);
  auto tableFrame = tableView()->ui::View::frame();
  tableFrame.size.height = bottom - height;
  tableView()->setFrame(tableFrame);
  placeQuoteBar();
  if (height != OVIMBox::boxHeight())
    scrollToBottom();
  else
    p_reloadKeepingTheEnd();
}

// Sending ---

void OVIMViewController::sendTextMessageWithContent(const std::string& text) {
  auto message = std::make_shared<OVIMMessageDataModel>();
  message->fileType = TypeText;
  message->content = text;
  p_sendMessage(message, {});
}

void OVIMViewController::sendImageMessage(const ui::ImagePtr& image) {
  auto weak = foundation::weakSelf(this);
  OVUploadImageHelper::doUploadImage(
      image, kUploadChatImage, view(),
      [weak](const ui::ImagePtr& uploaded, const std::optional<std::string>& url, const std::optional<std::string>&) {
        auto self = weak.lock();
        // The upload has shown its failure; a message without its picture is not sent.
        if (!self || !url || url->empty() || !uploaded) return;
        auto message = std::make_shared<OVIMMessageDataModel>();
        message->fileType = TypePic;
        message->fileUrl = *url;
        message->imageWidth = uploaded->size().width;
        message->imageHeight = uploaded->size().height;
        self->p_sendMessage(message, {{"imageWidth", message->imageWidth}, {"imageHeight", message->imageHeight}});
      });
}

void OVIMViewController::sendAuidoMessage(const std::string& path) {
  const double seconds = std::floor(media::mediaDurationSeconds(path).value_or(0));
  auto weak = foundation::weakSelf(this);
  OVUploadImageHelper::doUploadDataWithPath(
      path, kUploadChatAudio, view(),
      [weak, seconds](const ui::ImagePtr&, const std::optional<std::string>& url, const std::optional<std::string>&) {
        auto self = weak.lock();
        if (!self || !url || url->empty()) return;
        auto message = std::make_shared<OVIMMessageDataModel>();
        message->fileType = TypeVoice;
        message->fileUrl = *url;
        message->audioDuration = seconds;
        self->p_sendMessage(message, {{"audioDuration", static_cast<std::int64_t>(seconds)}});
      });
}

void OVIMViewController::p_sendMessage(const Row& message, const QDLParams& extra) {
  if (chatListModel) {
    message->chatId = chatListModel->chatId;
    message->imUserIdTo = chatListModel->imUserIdTo;
    message->userIdTo = chatListModel->userIdTo;
  }
  if (const auto user = OVCustomerManager::sharedManager().user(); user && user->imUserInfo) {
    message->imUserIdFrom = user->imUserInfo->imUserId;
    message->imUserFromProfilePhoto = user->imUserInfo->profilePhoto;
    message->imUserFromNickname = user->imUserInfo->nickname;
  }
  message->sendTime = foundation::Date::now().secondsSince1970() * 1000;
  message->u_deliveryState = kSending;
  pendingExtras_[message.get()] = extra;

  const bool follow = shouldScrollToBottom();
  dataSource = appendArrayWithArray1(dataSource, {message});
  tableView()->reloadData();
  if (follow) scrollToBottom();
  p_readAckRequest();
  p_send(message, extra);
}

void OVIMViewController::reSendMessage(OVIMAdvisoryBaseCell& cell) {
  const auto message = cell.dataModel();
  if (!message || message->u_deliveryState != kFailed || !indexOfRow(message)) return;
  message->u_deliveryState = kSending;
  message->setMessageFrame(nullptr);
  p_reloadKeepingTheEnd();
  const auto extra = pendingExtras_.find(message.get());
  p_send(message, extra == pendingExtras_.end() ? QDLParams{} : extra->second);
}

void OVIMViewController::p_send(const Row& message, const QDLParams& extra) {
  auto weak = foundation::weakSelf(this);
  auto settle = [weak, message](bool ok) {
    auto self = weak.lock();
    if (!self) return;
    message->u_deliveryState = ok ? kSent : kFailed;
    if (ok) self->pendingExtras_.erase(message.get());
    message->setMessageFrame(nullptr);
    if (const auto at = self->indexOfRow(message))
      self->tableView()->reloadRowsAtIndexPaths({{0, int64_t(*at)}}, ui::TableViewRowAnimation::None);
  };
  const auto& session = OVCustomerManager::sharedManager();
  if (isGroupSend) {
    if (auto header = std::dynamic_pointer_cast<OVAdvisoryGroupSendHeaderView>(groupSendHeader)) header->setHintHidden(true);
    std::vector<OVIMListModel> chats;
    std::string names;
    for (const auto& c : groupSendChatList) {
      if (!c) continue;
      chats.push_back(*c);
      if (chats.size() > 1) names += ",";
      names += c->name;
    }
    const auto user = session.user();
    OVIMNetService::batchSendMessageWithChatList(
        chats, std::to_string(chatCategoryId), message->content, message->fileType, message->fileUrl,
        session.imUserId(), user ? user->userId : std::string(), std::int64_t(chats.size()), names, extra,
        [settle](const OVResponse& r) {
          foundation::log::info("group send answered {}", r.responseCode);
          settle(r.responseCode == 200);
        });
    return;
  }
  if (!chatListModel) return;
  const auto& c = *chatListModel;
  OVIMNetService::sendMessageWithChatId(
      std::to_string(c.chatId), c.type.empty() ? kIMChatTypePrivate : c.type, message->content, message->fileType,
      message->fileUrl, session.imUserId(), std::to_string(c.imUserIdTo), std::to_string(c.userIdTo),
      std::to_string(c.groupId), extra, [weak, message, settle](const OVResponse& r) {
        auto self = weak.lock();
        if (!self) return;
        if (r.responseCode == 200) {
          if (const auto sent = foundation::modelFromJson<OVIMMessageDataModel>(r.responseData)) {
            message->id = sent->id;
            message->chatId = sent->chatId;
            message->imUserFromNickname = sent->imUserFromNickname;
            if (self->chatListModel && sent->chatId != 0) self->chatListModel->chatId = sent->chatId;
          }
        }
        settle(r.responseCode == 200);
      });
}

// Pushes ---

void OVIMViewController::socket_onReceiveNewMessage(const OVIMMessageDataModel& message) {
  if (isGroupSend || message.chatId != chatId()) return;
  for (const auto& row : dataSource) {
    if (!message.id.empty() && row->id == message.id) return;
    // The server's echo of a copy still waiting for its answer: the copy takes its id.
    if (!message.id.empty() && sameCopy(*row, message)) {
      row->id = message.id;
      return;
    }
  }
  const bool follow = shouldScrollToBottom();
  dataSource = appendArrayWithArray1(dataSource, {std::make_shared<OVIMMessageDataModel>(message)});
  tableView()->reloadData();
  if (follow) scrollToBottom();
  p_readAckRequest();
}

void OVIMViewController::socket_onReceiveReadAck(const OVIMReadAckModel& receipt) {
  if (isGroupSend || receipt.chatId != chatId() || chatId() == 0) return;
  // Only rows whose state changed are laid out again.
  for (const auto& row : dataSource) {
    if (row->messageAckStatus == "READ") continue;
    row->messageAckStatus = "READ";
    row->setMessageFrame(nullptr);
  }
  p_reloadKeepingTheEnd();
}

// Requests ---

void OVIMViewController::p_readAckRequest() {
  if (isGroupSend || !chatListModel || chatListModel->u_isGroup() || chatListModel->chatId == 0) return;
  const auto& c = *chatListModel;
  OVIMNetService::readAckWithChatId(std::to_string(c.chatId), std::to_string(c.imUserIdTo), std::to_string(c.userIdTo),
                                    [](const OVResponse& r) {
                                      if (r.responseCode != 200)
                                        foundation::log::info("read receipt answered {}", r.responseCode);
                                    });
}

void OVIMViewController::p_clearUnread() {
  if (!chatListModel) return;
  auto model = chatListModel;
  OVIMNetService::clearUnreadCountWithChatId(std::to_string(model->chatId), OVCustomerManager::sharedManager().imUserId(),
                                             [model](const OVResponse& r) {
                                               if (r.responseCode == 200) model->unreadCount = 0;
                                             });
}

void OVIMViewController::p_getBannedStatus() {
  if (isGroupSend || !chatListModel || !chatListModel->u_isGroup()) return;
  auto weak = foundation::weakSelf(this);
  OVIMNetService::getBannedStatusWithGroupId(std::to_string(chatListModel->groupId),
                                             OVCustomerManager::sharedManager().imUserId(), [weak](const OVResponse& r) {
                                               auto self = weak.lock();
                                               if (!self || r.responseCode != 200) return;
                                               self->chatBoxVC()->setBanned(r.responseData.is_bool() &&
                                                                            r.responseData.as_bool());
                                             });
}
