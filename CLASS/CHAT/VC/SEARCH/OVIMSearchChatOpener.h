#pragma once
// What the chat search and its result lists open: the private chat with a found user, and the
// chat screen around a found message. Both push onto the screen's own navigation stack under the
// loading HUD; an answer that comes after the screen has gone opens nothing. Main thread only.

#include "UIKit/Controllers/ViewController.h"

#include <cstdint>
#include <memory>
#include <string>

struct OVIMListModel;
struct OVIMMessageDataModel;
struct OVIMSearchListModel;
struct OVIMSearchHistoryListModel;

namespace OVIMSearchChatOpener {

// "/chat/getChat" with the user, then the chat screen for the answered conversation.
void p_startSession(const std::shared_ptr<ui::ViewController>& screen, const OVIMSearchListModel& user);
// The conversation's first page of matching messages, then the chat screen at the first one.
void p_requestThenLocationToHistory(const std::shared_ptr<ui::ViewController>& screen, const std::string& keywords,
                                    std::int64_t chatId);
// The chat screen opened around `message`, for its conversation as the user's chat list gives it.
void p_locationToHistory(const std::shared_ptr<ui::ViewController>& screen,
                         std::shared_ptr<OVIMMessageDataModel> message);

// A found conversation: with fewer than two matches the chat at its match, else a result list of
// its matching messages (given `type`).
void p_historyList(const std::shared_ptr<ui::ViewController>& screen, const std::string& keywords,
                   const OVIMSearchHistoryListModel& conversation, std::uint64_t type);

// The conversation built from the message alone, for when the chat list does not hold it: the
// partner is the side that is not `ownImUserId`, a group by its `groupId`.
std::shared_ptr<OVIMListModel> conversationFromMessage(const OVIMMessageDataModel& message, std::int64_t ownImUserId);

}  // namespace OVIMSearchChatOpener
