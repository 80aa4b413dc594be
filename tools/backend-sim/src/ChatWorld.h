#pragma once
// The demo world's chats: private and group conversations with their messages and per-member
// unread counts, and the pushes a send or a read receipt makes on the front feed. Owned by the
// demo world; I/O thread only.

#include <boost/json/object.hpp>

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace sim {

class DemoWorld;
struct User;

struct ChatMessage {
  std::int64_t id = 0;
  std::int64_t chatId = 0;
  std::int64_t groupId = 0;
  std::string fromUserId;
  std::string toUserId;  // empty in a group
  std::string content, fileType = "TEXT", fileUrl, quoteMessage, extension;
  double imageWidth = 0, imageHeight = 0, audioDuration = 0;
  std::string ackStatus = "UNREAD";
  std::int64_t sendTime = 0;
};

struct Chat {
  std::int64_t chatId = 0;
  std::int64_t groupId = 0;  // 0 for a private chat
  std::string groupName;
  std::vector<std::string> members;             // user ids
  std::map<std::string, std::int64_t> unread;   // per member
  std::vector<ChatMessage> messages;            // oldest first
  bool isGroup() const { return groupId != 0; }
};

class ChatWorld {
 public:
  // Publishes a body on a front-feed destination; answers how many subscriptions it reached.
  using Pusher = std::function<std::size_t(const std::string& destination, const std::string& body)>;
  using Scheduler = std::function<void(int delayMs, std::function<void()>)>;

  explicit ChatWorld(DemoWorld& world) : world_(world) {}
  ChatWorld(const ChatWorld&) = delete;
  ChatWorld& operator=(const ChatWorld&) = delete;

  void setPusher(Pusher pusher) { pusher_ = std::move(pusher); }
  void setScheduler(Scheduler scheduler) { scheduler_ = std::move(scheduler); }

  // The demo run's chats: the demo user with the second demo user, a group of three, and a
  // message from the second user a few seconds after the demo user first listens for messages.
  void seedDemoChats();
  // Older messages of every kind in the seeded private chat, and the group's system lines.
  void seedShowcase(Chat& pair, Chat& group, std::int64_t now);
  // A front-feed subscription was accepted for a user.
  void onSubscribed(const std::string& userId, const std::string& destination);

  Chat* chat(std::int64_t chatId);
  Chat* chatOfGroup(std::int64_t groupId);
  Chat* privateChat(const std::string& a, const std::string& b);
  Chat& openPrivateChat(const std::string& a, const std::string& b);
  Chat& createGroup(const std::string& name, std::vector<std::string> members);
  std::vector<const Chat*> chatsOf(const std::string& userId) const;
  ChatMessage* message(std::int64_t id, std::int64_t* chatId = nullptr);

  // Stores the message, counts it unread for the other members and pushes it to each of them.
  const ChatMessage& send(Chat& chat, ChatMessage message);
  // The reader has read the partner's messages: marks them read, zeroes the reader's count and
  // pushes a receipt to the partner.
  void readAck(Chat& chat, const std::string& readerId);
  std::int64_t unreadTotal(const std::string& userId) const;

  // Wire forms ---
  boost::json::object messageJson(const ChatMessage& m) const;
  // The conversation as `userId` sees it.
  boost::json::object conversationJson(const Chat& chat, const std::string& userId) const;

 private:
  DemoWorld& world_;
  Pusher pusher_;
  Scheduler scheduler_;
  std::deque<Chat> chats_;  // stable addresses
  std::int64_t nextChatId_ = 7001;
  std::int64_t nextGroupId_ = 8001;
  std::int64_t nextMessageId_ = 5000001;
  std::int64_t lastSendTime_ = 0;
  bool demoGreetingPending_ = false;
};

}  // namespace sim
