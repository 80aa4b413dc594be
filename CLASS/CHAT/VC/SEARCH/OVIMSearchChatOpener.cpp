#include "CHAT/VC/SEARCH/OVIMSearchChatOpener.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMListModel.h"
#include "CHAT/ML/DATA/OVIMMessageDataModel.h"
#include "CHAT/ML/DATA/OVIMSearchListModel.h"
#include "CHAT/VC/CHAT/OVIMViewController.h"
#include "CHAT/VC/SEARCH/OVIMSearchResultViewController.h"
#include "UIKit/Controllers/NavigationController.h"
#include "USER/MANAGER/OVCustomerManager.h"

namespace OVIMSearchChatOpener {

namespace {

constexpr std::int64_t kMatchPageSize = 20;

void pushChat(ui::ViewController& screen, std::shared_ptr<OVIMListModel> conversation,
              std::shared_ptr<OVIMMessageDataModel> located) {
  auto* navigation = screen.navigationController();
  if (!navigation) return;
  auto chat = std::make_shared<OVIMViewController>();
  chat->chatListModel = std::move(conversation);
  chat->locationModel = std::move(located);
  chat->setHidesBottomBarWhenPushed(true);
  navigation->pushViewController(chat, true);
}

std::int64_t ownImUserId() {
  try {
    return std::stoll(OVCustomerManager::sharedManager().imUserId());
  } catch (const std::exception&) {
    return 0;
  }
}

}  // namespace

void p_startSession(const std::shared_ptr<ui::ViewController>& screen, const OVIMSearchListModel& user) {
  ov_showHUDLoading(screen->view());
  std::weak_ptr<ui::ViewController> weak = screen;
  OVIMNetService::getChatWithModelClass(OVModelClass::of<OVIMListModel>(), OVCustomerManager::sharedManager().imUserId(),
                                        std::to_string(user.imUserId), std::to_string(user.userId),
                                        [weak](const OVResponse& r) {
                                          auto me = weak.lock();
                                          if (!me) return;
                                          ov_dismissHUDLoading(me->view());
                                          auto conversation = r.model<OVIMListModel>();
                                          if (r.responseCode == 200 && conversation) pushChat(*me, conversation, nullptr);
                                        });
}

void p_requestThenLocationToHistory(const std::shared_ptr<ui::ViewController>& screen, const std::string& keywords,
                                    std::int64_t chatId) {
  ov_showHUDLoading(screen->view());
  std::weak_ptr<ui::ViewController> weak = screen;
  OVIMNetService::searchHistoryWithKeywords(keywords, OVCustomerManager::sharedManager().imUserId(),
                                            std::to_string(chatId), 1, kMatchPageSize,
                                            OVModelClass::of<OVIMMessageDataModel>(), [weak](const OVResponse& r) {
                                              auto me = weak.lock();
                                              if (!me) return;
                                              ov_dismissHUDLoading(me->view());
                                              if (r.responseCode != 200) return;
                                              const auto found = r.models<OVIMMessageDataModel>();
                                              if (!found.empty() && found.front()) p_locationToHistory(me, found.front());
                                            });
}

void p_historyList(const std::shared_ptr<ui::ViewController>& screen, const std::string& keywords,
                   const OVIMSearchHistoryListModel& conversation, std::uint64_t type) {
  if (conversation.count < 2) {
    p_requestThenLocationToHistory(screen, keywords, conversation.chatId);
    return;
  }
  auto* navigation = screen->navigationController();
  if (!navigation) return;
  auto list = std::make_shared<OVIMSearchResultViewController>();
  list->chatId = conversation.chatId;
  list->keywords = keywords;
  list->type = type;
  navigation->pushViewController(list, true);
}

std::shared_ptr<OVIMListModel> conversationFromMessage(const OVIMMessageDataModel& message, std::int64_t ownImUserId) {
  auto conversation = std::make_shared<OVIMListModel>();
  conversation->chatId = message.chatId;
  conversation->groupId = message.groupId;
  if (message.groupId > 0) {
    conversation->type = kIMChatTypeGroup;
    return conversation;
  }
  conversation->type = kIMChatTypePrivate;
  const bool mine = message.imUserIdFrom == ownImUserId;
  conversation->imUserIdTo = mine ? message.imUserIdTo : message.imUserIdFrom;
  conversation->userIdTo = mine ? message.userIdTo : message.userIdFrom;
  // Only a partner's own message names them.
  if (!mine) {
    conversation->name = message.imUserFromNickname;
    conversation->profilePhoto = message.imUserFromProfilePhoto;
  }
  return conversation;
}

void p_locationToHistory(const std::shared_ptr<ui::ViewController>& screen,
                         std::shared_ptr<OVIMMessageDataModel> message) {
  if (!message) return;
  // The title and the partner come from the conversation, not from whoever sent the message.
  ov_showHUDLoading(screen->view());
  std::weak_ptr<ui::ViewController> weak = screen;
  OVIMNetService::getChatListWithModelClass(
      OVModelClass::of<OVIMListModel>(), "0", OVCustomerManager::sharedManager().imUserId(),
      [weak, message](const OVResponse& r) {
        auto me = weak.lock();
        if (!me) return;
        ov_dismissHUDLoading(me->view());
        std::shared_ptr<OVIMListModel> conversation;
        if (r.responseCode == 200)
          for (const auto& chat : r.models<OVIMListModel>())
            if (chat && chat->chatId == message->chatId) conversation = chat;
        if (!conversation) conversation = conversationFromMessage(*message, ownImUserId());
        pushChat(*me, conversation, message);
      });
}

}  // namespace OVIMSearchChatOpener
