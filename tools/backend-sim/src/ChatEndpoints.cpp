// The chat service: conversations, history both ways, sending with its push to the other members,
// read receipts with theirs, and unread counts. The acting identity is the token's user: an
// "imUserId", "imUserIdFrom" or "userIdFrom" that is not the caller's is refused, and so is an edit
// or a deletion of a message the caller did not send.
#include "ChatWorld.h"
#include "DemoWorld.h"
#include "Envelope.h"
#include "RestApi.h"

#include <boost/json/parse.hpp>
#include <boost/json/serialize.hpp>

#include <algorithm>
#include <cmath>

namespace sim {

namespace json = boost::json;

namespace {


json::object notYours() { return envelope(kCodeForbidden, "this chat identity is not yours"); }

json::object notYourFile() { return envelope(kCodeForbidden, "a message may only link files you have"); }

json::object textTooLong() {
  return envelope(kCodeBadRequest, "a message may hold at most " + std::to_string(kChatTextLimit) + " characters");
}

// A muted member, or any member but the owner and admins while the whole group is muted.
bool mutedIn(const Chat& chat, const std::string& userId) {
  if (!chat.isGroup()) return false;
  if (chat.banned.count(userId)) return true;
  return chat.allBanned && groupRole(chat, userId) == 3;
}

bool ownIdentity(const Call& c, const char* key) {
  return textParam(c.params, key) == std::to_string(c.user->imUserId);
}

// The caller's chat, or none when it does not exist or the caller is not in it.
Chat* memberChat(Call& c, std::int64_t chatId) {
  Chat* chat = c.world.chat().chat(chatId);
  if (!chat || std::find(chat->members.begin(), chat->members.end(), c.user->id) == chat->members.end()) return nullptr;
  return chat;
}

// The user a private send or lookup names, when both of its ids agree.
User* partnerOf(Call& c) {
  User* partner = c.world.userById(textParam(c.params, "userIdTo"));
  if (!partner || std::to_string(partner->imUserId) != textParam(c.params, "imUserIdTo") || partner->id == c.user->id)
    return nullptr;
  return partner;
}

// Newest first: up to `count` messages before (or, reversed, after) the start time.
json::array history(const ChatWorld& world, const Chat& chat, Call& c, bool after) {
  const std::int64_t count = std::max<std::int64_t>(0, intParam(c.params, "count", 20));
  const bool hasStart = c.params.contains("startSendTime");
  const std::int64_t start = intParam(c.params, "startSendTime", 0);
  std::vector<const ChatMessage*> picked;
  for (const auto& m : chat.messages)
    if (!hasStart || (after ? m.sendTime > start : m.sendTime < start)) picked.push_back(&m);
  std::reverse(picked.begin(), picked.end());
  // After a time, the ones nearest to it come; before a time (or from now), the newest.
  if (after && static_cast<std::int64_t>(picked.size()) > count) picked.erase(picked.begin(), picked.end() - count);
  if (static_cast<std::int64_t>(picked.size()) > count) picked.resize(count);
  json::array list;
  for (const auto* m : picked) {
    json::object message = world.messageJson(*m);
    linkChatFiles(message, c.http.host);
    list.push_back(std::move(message));
  }
  return list;
}

}  // namespace

// A chat file kept as "/files/..." becomes an address on the server the caller reached, in the
// message and in the message it quotes.
void linkChatFiles(json::object& message, const std::string& host) {
  const auto link = [&host](json::object& m) {
    if (const auto* url = m.if_contains("fileUrl"); url && url->is_string() && url->as_string().starts_with("/files/"))
      m["fileUrl"] = "http://" + host + std::string(url->as_string());
  };
  link(message);
  const auto* quoted = message.if_contains("quoteMessage");
  if (!quoted || !quoted->is_string() || quoted->as_string().empty()) return;
  boost::system::error_code ec;
  json::value q = json::parse(quoted->as_string(), ec);
  if (ec || !q.is_object()) return;
  link(q.as_object());
  message["quoteMessage"] = json::serialize(q);
}

bool chatTextTooLong(const std::string& text) {
  std::size_t characters = 0;
  for (const char ch : text)
    if ((static_cast<unsigned char>(ch) & 0xC0) != 0x80 && ++characters > kChatTextLimit) return true;
  return false;
}

void addChatEndpoints(Router& r) {
  r.add("GET", "/chat/chatList", true, [](Call& c) {
    if (!ownIdentity(c, "imUserId")) return notYours();
    // A folder narrows the list to its conversations; none or "0" lists them all.
    const std::int64_t folderId = intParam(c.params, "chatCategoryId", 0);
    const ChatFolder* folder = folderId ? c.world.chat().folder(folderId) : nullptr;
    if (folderId && (!folder || folder->ownerId != c.user->id)) return envelope(kCodeForbidden, "not your folder");
    json::array list;
    for (const Chat* chat : c.world.chat().chatsOf(c.user->id))
      if (!folder || std::count(folder->chatIds.begin(), folder->chatIds.end(), chat->chatId))
        list.push_back(c.world.chat().conversationJson(*chat, c.user->id));
    return ok(std::move(list));
  });
  r.add("GET", "/chat/getChat", true, [](Call& c) {
    if (!ownIdentity(c, "imUserIdFrom")) return notYours();
    User* partner = partnerOf(c);
    if (!partner) return envelope(kCodeBadRequest, "no such chat user");
    Chat& chat = c.world.chat().openPrivateChat(c.user->id, partner->id);
    return ok(c.world.chat().conversationJson(chat, c.user->id));
  });
  for (const char* path : {"/chat/getHistoryMessageList", "/chat/getHistoryMessageListReverse"}) {
    const bool after = std::string(path).ends_with("Reverse");
    r.add("GET", path, true, [after](Call& c) {
      const Chat* chat = memberChat(c, intParam(c.params, "chatId", 0));
      if (!chat) return envelope(kCodeNotFound, "no such chat");
      return ok(history(c.world.chat(), *chat, c, after));
    });
  }
  r.add("POST", "/chat/sendMsg", true, [](Call& c) {
    if (!ownIdentity(c, "imUserIdFrom")) return notYours();
    ChatWorld& chats = c.world.chat();
    Chat* chat = nullptr;
    std::string toUserId;
    if (textParam(c.params, "chatType") == "GROUP") {
      chat = chats.chatOfGroup(intParam(c.params, "groupId", 0));
      if (chat && !memberChat(c, chat->chatId)) chat = nullptr;
    } else {
      User* partner = partnerOf(c);
      if (!partner) return envelope(kCodeBadRequest, "no such chat user");
      toUserId = partner->id;
      chat = c.params.contains("chatId") ? memberChat(c, intParam(c.params, "chatId", 0)) : &chats.openPrivateChat(c.user->id, partner->id);
      if (chat && (chat->isGroup() || std::find(chat->members.begin(), chat->members.end(), toUserId) == chat->members.end()))
        chat = nullptr;
    }
    if (!chat) return envelope(kCodeNotFound, "no such chat");
    if (mutedIn(*chat, c.user->id)) return envelope(kCodeForbidden, "you are muted in this group");
    ChatMessage m;
    m.fromUserId = c.user->id;
    m.toUserId = toUserId;
    m.content = textParam(c.params, "content");
    if (chatTextTooLong(m.content)) return textTooLong();
    m.fileType = textParam(c.params, "fileType", "TEXT");
    m.fileUrl = textParam(c.params, "fileUrl");
    m.quoteMessage = textParam(c.params, "quoteMessage");
    if (!mayLinkStoredFiles(c.world, *c.user, m.fileUrl, m.quoteMessage)) return notYourFile();
    auto number = [&](const char* key) {
      const double d = std::strtod(textParam(c.params, key, "0").c_str(), nullptr);
      return std::isfinite(d) ? d : 0.0;
    };
    m.imageWidth = number("imageWidth");
    m.imageHeight = number("imageHeight");
    m.audioDuration = number("audioDuration");
    return ok(chats.messageJson(chats.send(*chat, std::move(m))));
  });
  r.add("PUT", "/chat/updateMsg", true, [](Call& c) {
    ChatMessage* m = c.world.chat().message(intParam(c.params, "id", 0));
    if (!m) return envelope(kCodeNotFound, "no such message");
    if (m->fromUserId != c.user->id) return envelope(kCodeForbidden, "only the sender may edit a message");
    std::string content = textParam(c.params, "content");
    if (chatTextTooLong(content)) return textTooLong();
    m->content = std::move(content);
    return ok();
  });
  r.add("POST", "/chat/deleteMsg", true, [](Call& c) {
    std::int64_t chatId = 0;
    ChatMessage* m = c.world.chat().message(intParam(c.params, "id", 0), &chatId);
    if (!m || chatId != intParam(c.params, "chatId", -1)) return envelope(kCodeNotFound, "no such message");
    if (m->fromUserId != c.user->id) return envelope(kCodeForbidden, "only the sender may delete a message");
    Chat* chat = c.world.chat().chat(chatId);
    const std::int64_t id = m->id;
    std::erase_if(chat->messages, [id](const ChatMessage& x) { return x.id == id; });
    return ok();
  });
  r.add("POST", "/chat/readAck", true, [](Call& c) {
    Chat* chat = memberChat(c, intParam(c.params, "chatId", 0));
    if (!chat || chat->isGroup()) return envelope(kCodeNotFound, "no such chat");
    User* partner = partnerOf(c);
    if (!partner || std::find(chat->members.begin(), chat->members.end(), partner->id) == chat->members.end())
      return envelope(kCodeBadRequest, "the receipt names someone outside the chat");
    c.world.chat().readAck(*chat, c.user->id);
    return ok();
  });
  r.add("POST", "/chat/clearUnreadCount", true, [](Call& c) {
    if (!ownIdentity(c, "imUserId")) return notYours();
    Chat* chat = memberChat(c, intParam(c.params, "chatId", 0));
    if (!chat) return envelope(kCodeNotFound, "no such chat");
    chat->unread[c.user->id] = 0;
    return ok();
  });
  r.add("GET", "/chat/defaultCategoryUnreadCount", true, [](Call& c) {
    if (!ownIdentity(c, "imUserId")) return notYours();
    return ok(c.world.chat().unreadTotal(c.user->id));
  });
}

}  // namespace sim
