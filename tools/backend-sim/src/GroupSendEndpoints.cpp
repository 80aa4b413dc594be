// Group sends: one message to many of the sender's private chats, and the sender's history of
// them (a page, deleting one, the receivers again). The sender is the token's user only; every
// receiver must be a private chat of theirs whose partner ids match, else nothing is sent; a
// folder or record of someone else is refused.
#include "ChatIds.h"
#include "ChatWorld.h"
#include "DemoWorld.h"
#include "Envelope.h"
#include "RestApi.h"

#include <algorithm>
#include <cmath>

namespace sim {

namespace json = boost::json;

namespace {

json::object groupSendNotYours() { return envelope(kCodeForbidden, "this chat identity is not yours"); }

double groupSendNumber(const json::object& params, const char* key) {
  const double d = std::strtod(textParam(params, key, "0").c_str(), nullptr);
  return std::isfinite(d) ? d : 0.0;
}

// The caller's private chat named by a "chatList" entry, when its partner is the one named.
Chat* receiverChat(Call& c, const json::object& entry) {
  Chat* chat = c.world.chat().chat(intParam(entry, "chatId", 0));
  if (!chat || chat->isGroup() || textParam(entry, "chatType", "PRIVATE") != "PRIVATE") return nullptr;
  if (!std::count(chat->members.begin(), chat->members.end(), c.user->id)) return nullptr;
  std::string partnerId;
  for (const auto& m : chat->members)
    if (m != c.user->id) partnerId = m;
  User* partner = c.world.userById(partnerId);
  if (!partner || textParam(entry, "userIdTo") != partner->id ||
      textParam(entry, "imUserIdTo") != std::to_string(partner->imUserId))
    return nullptr;
  return chat;
}

BatchRecord* ownRecord(Call& c) {
  const std::int64_t id = intParam(c.params, "batchSendRecordId", 0);
  for (auto& record : c.world.chat().batchRecords())
    if (record.id == id && record.ownerId == c.user->id) return &record;
  return nullptr;
}

json::object recordJson(ChatWorld& chats, const BatchRecord& record, const std::string& host) {
  json::object message = chats.messageJson(record.message);
  linkChatFiles(message, host);
  return json::object{{"batchSendRecordId", record.id},
                      {"receiveCount", record.receiveCount},
                      {"receiveNames", record.receiveNames},
                      {"chatMessage", std::move(message)}};
}

}  // namespace

void addGroupSendEndpoints(Router& r) {
  r.add("POST", "/chat/sendMsg/batch", true, [](Call& c) {
    if (!ownChatIdentity(c, "imUserIdFrom") || textParam(c.params, "userIdFrom") != c.user->id)
      return groupSendNotYours();
    const auto* list = c.params.if_contains("chatList");
    if (!list || !list->is_array() || list->as_array().empty()) return envelope(kCodeBadRequest, "no receivers");
    ChatWorld& chats = c.world.chat();
    const std::int64_t folderId = intParam(c.params, "chatCategoryId", 0);
    if (folderId) {
      const ChatFolder* f = chats.folder(folderId);
      if (!f || f->ownerId != c.user->id) return envelope(kCodeForbidden, "not your folder");
    }
    // Every receiver is checked before anything is sent: a bad entry sends nothing.
    std::vector<Chat*> targets;
    for (const auto& entry : list->as_array()) {
      Chat* chat = entry.is_object() ? receiverChat(c, entry.as_object()) : nullptr;
      if (!chat) return envelope(kCodeForbidden, "a receiver is not your private chat");
      targets.push_back(chat);
    }
    ChatMessage m;
    m.fromUserId = c.user->id;
    m.content = textParam(c.params, "content");
    if (chatTextTooLong(m.content))
      return envelope(kCodeBadRequest, "a message may hold at most " + std::to_string(kChatTextLimit) + " characters");
    m.fileType = textParam(c.params, "fileType", "TEXT");
    m.fileUrl = textParam(c.params, "fileUrl");
    if (!mayLinkStoredFiles(c.world, *c.user, m.fileUrl, ""))
      return envelope(kCodeForbidden, "a message may only link files you have");
    m.imageWidth = groupSendNumber(c.params, "imageWidth");
    m.imageHeight = groupSendNumber(c.params, "imageHeight");
    m.audioDuration = groupSendNumber(c.params, "audioDuration");
    BatchRecord record;
    record.ownerId = c.user->id;
    record.folderId = folderId;
    record.receiveCount = std::int64_t(targets.size());
    record.receiveNames = textParam(c.params, "receiveNames");
    for (Chat* chat : targets) {
      ChatMessage one = m;
      for (const auto& member : chat->members)
        if (member != c.user->id) one.toUserId = member;
      record.message = chats.send(*chat, std::move(one));
      record.chatIds.push_back(chat->chatId);
    }
    chats.addBatchRecord(std::move(record));
    return ok();
  });
  r.add("GET", "/chat/batchMsgRecord", true, [](Call& c) {
    if (!ownChatIdentity(c)) return groupSendNotYours();
    ChatWorld& chats = c.world.chat();
    const std::int64_t folderId = intParam(c.params, "chatCategoryId", 0);
    if (folderId) {
      const ChatFolder* f = chats.folder(folderId);
      if (!f || f->ownerId != c.user->id) return envelope(kCodeForbidden, "not your folder");
    }
    json::array all;
    for (const auto& record : chats.batchRecords())
      if (record.ownerId == c.user->id && (!folderId || record.folderId == folderId))
        all.push_back(recordJson(chats, record, c.http.host));
    return ok(page(all, std::max<std::int64_t>(1, intParam(c.params, "pageNo", 1)),
                   std::clamp<std::int64_t>(intParam(c.params, "pageSize", 20), 1, 200)));
  });
  r.add("DELETE", "/chat/batchMsgRecord", true, [](Call& c) {
    BatchRecord* record = ownRecord(c);
    if (!record) return envelope(kCodeForbidden, "not your record");
    const std::int64_t id = record->id;
    std::erase_if(c.world.chat().batchRecords(), [id](const BatchRecord& b) { return b.id == id; });
    return ok();
  });
  r.add("GET", "/chat/batchMsgRecord/againChat", true, [](Call& c) {
    const BatchRecord* record = ownRecord(c);
    if (!record) return envelope(kCodeForbidden, "not your record");
    json::array list;
    for (auto id : record->chatIds)
      if (const Chat* chat = c.world.chat().chat(id)) list.push_back(c.world.chat().conversationJson(*chat, c.user->id));
    return ok(std::move(list));
  });
}

}  // namespace sim
