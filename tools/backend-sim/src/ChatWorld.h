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
#include <set>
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
  std::string groupProfilePhoto;
  bool autoGroupProfilePhoto = false;  // the photo was composed from members' photos
  std::vector<std::string> members;             // user ids
  std::map<std::string, std::int64_t> unread;   // per member
  std::vector<ChatMessage> messages;            // oldest first
  std::string introduce;                        // a group's introduction
  // A member's own switches in this chat, by user id; absent means all off.
  struct Switches {
    bool mute = false, onlyReceiveAdmin = false, stickyTop = false;
  };
  std::map<std::string, Switches> switches;
  // A group's roles and mutes, by user id; the owner is the first member.
  std::set<std::string> admins;
  std::set<std::string> banned;  // muted one by one
  bool allBanned = false;
  bool isGroup() const { return groupId != 0; }
  // Members who deleted the conversation; a new message brings it back for them.
  std::vector<std::string> deletedBy;
};

// Someone the user search finds: a demo user, or one of the chat-only people the demo world seeds
// so that searches have pages to turn.
struct ChatPerson {
  std::string userId;
  std::int64_t imUserId = 0;
  std::string nickname;
  std::string photoName;  // a drawn picture ("PERSON-<name>.png"), or empty
};

// A user's own folder of conversations.
struct ChatFolder {
  std::int64_t id = 0;
  std::string ownerId;
  std::string name;
  std::vector<std::int64_t> chatIds;
};

// One group send as its sender's history keeps it: the message and who received it.
struct BatchRecord {
  std::int64_t id = 0;
  std::string ownerId;
  std::int64_t folderId = 0;  // 0: sent from the all-chats folder
  std::vector<std::int64_t> chatIds;
  std::int64_t receiveCount = 0;
  std::string receiveNames;
  ChatMessage message;
};

class ChatWorld {
 public:
  // Publishes a body on a front-feed destination; answers how many subscriptions it reached.
  using Pusher = std::function<std::size_t(const std::string& destination, const std::string& body)>;
  using Scheduler = std::function<void(int delayMs, std::function<void()>)>;

  explicit ChatWorld(DemoWorld& world);
  ChatWorld(const ChatWorld&) = delete;
  ChatWorld& operator=(const ChatWorld&) = delete;

  void setPusher(Pusher pusher) { pusher_ = std::move(pusher); }
  void setScheduler(Scheduler scheduler) { scheduler_ = std::move(scheduler); }

  // The demo run's chats: the demo user with the second demo user, a group of three, and a
  // message from the second user a few seconds after the demo user first listens for messages.
  void seedDemoChats();
  // Photos for the seeded chats' other people (the receiver chats' included) and the seeded group, under `picturesBase` (the
  // server's whole address of its drawn pictures, known once it listens).
  void seedDemoPhotos(const std::string& picturesBase);
  // Two quieter private chats of the demo user (with the fourth and fifth demo users), so that
  // folders and group sends have several receivers to offer; a test asks for them.
  void seedReceiverChats();
  // Older messages of every kind in the seeded private chat, and the group's system lines.
  void seedShowcase(Chat& pair, Chat& group, std::int64_t now);
  // The send time `agoMs` before `now` for a message seeded as "earlier today" (at most three
  // hours back): shortly after midnight the offsets shrink so that the seeded day stays today and
  // a demo run draws the same rows at any hour. Order is kept.
  static std::int64_t earlierToday(std::int64_t now, std::int64_t agoMs);
  // Half past eight yesterday morning (local time), when the showcase's morning greeting was sent.
  static std::int64_t yesterdayMorning(std::int64_t now);
  // A front-feed subscription was accepted for a user.
  void onSubscribed(const std::string& userId, const std::string& destination);

  Chat* chat(std::int64_t chatId);
  Chat* chatOfGroup(std::int64_t groupId);
  Chat* privateChat(const std::string& a, const std::string& b);
  Chat& openPrivateChat(const std::string& a, const std::string& b);
  Chat& createGroup(const std::string& name, std::vector<std::string> members);
  std::vector<const Chat*> chatsOf(const std::string& userId) const;
  ChatMessage* message(std::int64_t id, std::int64_t* chatId = nullptr);

  // Stores the message, counts it unread for the other members and pushes it to each of them;
  // `reached`, when given, counts the subscriptions the pushes reached.
  const ChatMessage& send(Chat& chat, ChatMessage message, std::size_t* reached = nullptr);
  // The reader has read the partner's messages: marks them read, zeroes the reader's count and
  // pushes a receipt to the partner.
  void readAck(Chat& chat, const std::string& readerId);
  std::int64_t unreadTotal(const std::string& userId) const;

  // Folders ---
  std::vector<ChatFolder*> foldersOf(const std::string& userId);
  ChatFolder* folder(std::int64_t id);
  ChatFolder& addFolder(const std::string& ownerId, std::string name, std::vector<std::int64_t> chatIds);
  void removeFolder(std::int64_t id);
  // The owner's folders take the order of `ids` (every one of theirs, each once).
  void orderFolders(const std::string& ownerId, const std::vector<std::int64_t>& ids);
  // Hides the conversations from the user's lists and folders.
  void deleteChatsFor(const std::string& userId, const std::vector<std::int64_t>& chatIds);

  // Group-send history, newest first ---
  std::deque<BatchRecord>& batchRecords() { return batchRecords_; }
  BatchRecord& addBatchRecord(BatchRecord record);

  // People ---
  // Every demo user and chat-only person whose nickname holds `keywords` (any case) or whose ids
  // equal it; demo users first.
  std::vector<ChatPerson> searchPeople(const std::string& keywords) const;
  // The person with both ids, or none.
  std::optional<ChatPerson> person(const std::string& userId, std::int64_t imUserId) const;
  std::string nicknameOf(const std::string& userId) const;
  // A demo user or a seeded chat person by user id.
  std::optional<ChatPerson> personById(const std::string& userId) const;
  // Stores a group system message ("GROUP_CREATED", "GROUP_MEMBER_INVITED") from `fromUserId`.
  const ChatMessage& addSystemMessage(Chat& chat, const std::string& fromUserId, const std::string& fileType,
                                      const std::string& content, const boost::json::object& extension);

  // Wire forms ---
  boost::json::object messageJson(const ChatMessage& m) const;
  // The conversation as `userId` sees it.
  boost::json::object conversationJson(const Chat& chat, const std::string& userId) const;

 private:
  DemoWorld& world_;
  Pusher pusher_;
  Scheduler scheduler_;
  std::deque<Chat> chats_;  // stable addresses
  std::vector<ChatPerson> people_;
  std::deque<ChatFolder> folders_;
  std::deque<BatchRecord> batchRecords_;
  std::int64_t nextFolderId_ = 6004;
  std::int64_t nextBatchRecordId_ = 9001;
  std::int64_t nextChatId_ = 7001;
  std::int64_t nextGroupId_ = 8001;
  std::int64_t nextMessageId_ = 5000001;
  std::int64_t lastSendTime_ = 0;
  bool demoGreetingPending_ = false;
  // The greeting's id while no subscription has taken it (the app was reconnecting when it went out).
  std::int64_t undeliveredGreeting_ = 0;
};

// A chat file kept as "/files/..." becomes an address on the server the caller reached, in the
// message and in the message it quotes.
void linkChatFiles(boost::json::object& message, const std::string& host);

// The most characters a message text may hold: one text must stay cheap to store, send and draw.
inline constexpr std::size_t kChatTextLimit = 5000;
// Whether `text` holds more than kChatTextLimit characters (UTF-8 code points).
bool chatTextTooLong(const std::string& text);

// A member's membership record in a group: the group id and the chat identity in one number.
inline std::int64_t groupMemberRecordId(const Chat& group, std::int64_t imUserId) {
  return group.groupId * 1000000 + imUserId % 1000000;
}

inline constexpr std::int64_t kGroupAdminLimit = 5;

// A user's role in a group: 1 owner, 2 admin, 3 member, 0 not in it.
inline std::int64_t groupRole(const Chat& group, const std::string& userId) {
  if (!group.members.empty() && group.members.front() == userId) return 1;
  for (const auto& m : group.members)
    if (m == userId) return group.admins.count(userId) ? 2 : 3;
  return 0;
}

}  // namespace sim
