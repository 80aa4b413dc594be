#include "ChatWorld.h"

#include "DemoWorld.h"
#include "HomePictures.h"

#include <boost/json/serialize.hpp>

#include <algorithm>
#include <tuple>
#include <cctype>
#include <ctime>

namespace sim {

namespace json = boost::json;

namespace {

constexpr const char* kDemoUser = "10001";
constexpr const char* kSecondDemoUser = "10002";
constexpr const char* kThirdDemoUser = "10004";
constexpr const char* kFifthDemoUser = "10005";
constexpr int kDemoGreetingDelayMs = 3000;

std::int64_t idNumber(const std::string& userId) {
  try {
    return std::stoll(userId);
  } catch (const std::exception&) {
    return 0;
  }
}

bool isMember(const Chat& chat, const std::string& userId) {
  return std::find(chat.members.begin(), chat.members.end(), userId) != chat.members.end();
}

}  // namespace

ChatWorld::ChatWorld(DemoWorld& world) : world_(world) {
  // Twenty desk people (the first eight with photos) and a few more, for the user search.
  const char* desk[] = {"Aiko", "Ben", "Chen", "Dara", "Emil", "Fumi", "Gita", "Hana", "Ivan", "Jun",
                        "Kira", "Lena", "Mori", "Nils", "Omar", "Pia",  "Quan", "Rei",  "Sven", "Tomo"};
  for (int i = 0; i < 20; ++i)
    people_.push_back({std::to_string(30001 + i), 930001 + i, std::string(desk[i]) + " Desk",
                       i < 8 ? personPhotoName(std::string(desk[i]) + " Desk") : ""});
  people_.push_back({"30021", 930021, "Mika Sato", personPhotoName("Mika Sato")});
  people_.push_back({"30022", 930022, "Leo Park", ""});
  folders_.push_back({6001, kDemoUser, "VIP clients", {}});
  folders_.push_back({6002, kDemoUser, "Gold watchers", {}});
  folders_.push_back({6003, kDemoUser, "Weekend traders", {}});
}

std::vector<ChatFolder*> ChatWorld::foldersOf(const std::string& userId) {
  std::vector<ChatFolder*> mine;
  for (auto& f : folders_)
    if (f.ownerId == userId) mine.push_back(&f);
  return mine;
}

ChatFolder* ChatWorld::folder(std::int64_t id) {
  for (auto& f : folders_)
    if (f.id == id) return &f;
  return nullptr;
}

ChatFolder& ChatWorld::addFolder(const std::string& ownerId, std::string name, std::vector<std::int64_t> chatIds) {
  folders_.push_back({nextFolderId_++, ownerId, std::move(name), std::move(chatIds)});
  return folders_.back();
}

void ChatWorld::removeFolder(std::int64_t id) {
  std::erase_if(folders_, [id](const ChatFolder& f) { return f.id == id; });
}

void ChatWorld::orderFolders(const std::string& ownerId, const std::vector<std::int64_t>& ids) {
  std::vector<ChatFolder> mine;
  for (auto id : ids)
    if (ChatFolder* f = folder(id)) mine.push_back(*f);
  std::size_t next = 0;
  for (auto& f : folders_)
    if (f.ownerId == ownerId) f = mine[next++];
}

void ChatWorld::deleteChatsFor(const std::string& userId, const std::vector<std::int64_t>& chatIds) {
  for (auto id : chatIds) {
    if (Chat* c = chat(id); c && !std::count(c->deletedBy.begin(), c->deletedBy.end(), userId))
      c->deletedBy.push_back(userId);
    for (auto& f : folders_)
      if (f.ownerId == userId) std::erase(f.chatIds, id);
  }
}

BatchRecord& ChatWorld::addBatchRecord(BatchRecord record) {
  record.id = nextBatchRecordId_++;
  batchRecords_.push_front(std::move(record));
  return batchRecords_.front();
}

void ChatWorld::seedReceiverChats() {
  const std::int64_t now = world_.now();
  for (const auto& [partner, text, minutesAgo] :
       {std::tuple{kThirdDemoUser, "Thanks for the welcome!", 300}, std::tuple{kFifthDemoUser, "See you at the webinar", 600}}) {
    Chat& quiet = openPrivateChat(kDemoUser, partner);
    if (!quiet.messages.empty()) continue;
    ChatMessage m;
    m.fromUserId = partner;
    m.toUserId = kDemoUser;
    m.content = text;
    m.sendTime = now - std::int64_t(minutesAgo) * 60 * 1000;
    m.ackStatus = "READ";
    m.id = nextMessageId_++;
    m.chatId = quiet.chatId;
    quiet.messages.push_back(m);
  }
}

std::int64_t ChatWorld::yesterdayMorning(std::int64_t now) {
  const std::time_t seconds = static_cast<std::time_t>(now / 1000) - 24 * 3600;
  std::tm local{};
  localtime_r(&seconds, &local);
  local.tm_hour = 8;
  local.tm_min = 30;
  local.tm_sec = 0;
  local.tm_isdst = -1;
  return static_cast<std::int64_t>(std::mktime(&local)) * 1000;
}

std::int64_t ChatWorld::earlierToday(std::int64_t now, std::int64_t agoMs) {
  constexpr std::int64_t kSpan = 3 * 3600 * 1000;  // the earliest message seeded today
  const std::time_t seconds = static_cast<std::time_t>(now / 1000);
  std::tm local{};
  localtime_r(&seconds, &local);
  local.tm_hour = local.tm_min = local.tm_sec = 0;
  local.tm_isdst = -1;
  const std::int64_t sinceMidnight = now - static_cast<std::int64_t>(std::mktime(&local)) * 1000;
  // A minute of room keeps the earliest message off midnight itself.
  const std::int64_t room = sinceMidnight - 60 * 1000;
  if (room >= kSpan) return now - agoMs;
  if (room <= 0) return now - agoMs / 1000;  // the first minute: seconds apart, still in order
  return now - agoMs * room / kSpan;
}

void ChatWorld::seedDemoPhotos(const std::string& picturesBase) {
  // The demo user wears a photo of his own as well, until he stores another.
  for (const char* id : {kDemoUser, kSecondDemoUser, kThirdDemoUser, kFifthDemoUser, kDemoAgentUserId})
    if (User* partner = world_.userById(id); partner && partner->profilePhoto.empty())
      partner->profilePhoto = picturesBase + personPhotoName(partner->name.empty() ? partner->nickname : partner->name);
  for (auto& chat : chats_)
    if (chat.isGroup() && chat.groupName == "Gold desk" && chat.groupProfilePhoto.empty())
      chat.groupProfilePhoto = picturesBase + "NEWS-GOLD-1.png";
}

void ChatWorld::seedDemoChats() {
  const std::int64_t now = world_.now();
  Chat& pair = openPrivateChat(kDemoUser, kSecondDemoUser);
  ChatMessage earlier;
  earlier.fromUserId = kDemoUser;
  earlier.toUserId = kSecondDemoUser;
  // Sent within the last hours, whatever the hour: no greeting tied to a time of day.
  earlier.content = "Hi! Are you watching gold today?";
  earlier.sendTime = earlierToday(now, 3600 * 1000);
  earlier.ackStatus = "READ";
  pair.messages.push_back(earlier);
  pair.messages.back().id = nextMessageId_++;
  pair.messages.back().chatId = pair.chatId;

  Chat& group = createGroup("Gold desk", {kDemoUser, kSecondDemoUser, kThirdDemoUser});
  ChatMessage welcome;
  welcome.fromUserId = kThirdDemoUser;
  welcome.content = "Welcome to the gold desk";
  welcome.sendTime = earlierToday(now, 1800 * 1000);
  welcome.groupId = group.groupId;
  group.messages.push_back(welcome);
  group.messages.back().id = nextMessageId_++;
  group.messages.back().chatId = group.chatId;
  lastSendTime_ = std::max(lastSendTime_, welcome.sendTime);
  // The message centre's folder tabs show one folder with a conversation in it.
  if (ChatFolder* gold = folder(6002)) gold->chatIds.push_back(group.chatId);
  seedShowcase(pair, group, now);
  demoGreetingPending_ = true;
}

void ChatWorld::onSubscribed(const std::string& userId, const std::string& destination) {
  if (userId != kDemoUser || destination != std::string("/topic/new_message_") + kDemoUser) return;
  // A greeting that found the app between connections goes out again once it listens: the same
  // message, stored once.
  if (undeliveredGreeting_ && pusher_) {
    if (const ChatMessage* greeting = message(undeliveredGreeting_);
        !greeting || pusher_(destination, json::serialize(messageJson(*greeting))) > 0)
      undeliveredGreeting_ = 0;
  }
  if (!demoGreetingPending_ || !scheduler_) return;
  demoGreetingPending_ = false;
  scheduler_(kDemoGreetingDelayMs, [this] {
    Chat& pair = openPrivateChat(kDemoUser, kSecondDemoUser);
    ChatMessage m;
    m.fromUserId = kSecondDemoUser;
    m.toUserId = kDemoUser;
    m.content = "Gold just broke 2,320. Are you in?";
    std::size_t reached = 0;
    const ChatMessage& sent = send(pair, std::move(m), &reached);
    if (reached == 0) undeliveredGreeting_ = sent.id;
  });
}

Chat* ChatWorld::chat(std::int64_t chatId) {
  for (auto& c : chats_)
    if (c.chatId == chatId) return &c;
  return nullptr;
}

Chat* ChatWorld::chatOfGroup(std::int64_t groupId) {
  if (groupId == 0) return nullptr;
  for (auto& c : chats_)
    if (c.groupId == groupId) return &c;
  return nullptr;
}

Chat* ChatWorld::privateChat(const std::string& a, const std::string& b) {
  for (auto& c : chats_)
    if (!c.isGroup() && isMember(c, a) && isMember(c, b)) return &c;
  return nullptr;
}

Chat& ChatWorld::openPrivateChat(const std::string& a, const std::string& b) {
  if (Chat* existing = privateChat(a, b)) return *existing;
  Chat c;
  c.chatId = nextChatId_++;
  c.members = {a, b};
  chats_.push_back(std::move(c));
  return chats_.back();
}

Chat& ChatWorld::createGroup(const std::string& name, std::vector<std::string> members) {
  Chat c;
  c.chatId = nextChatId_++;
  c.groupId = nextGroupId_++;
  c.groupName = name;
  c.members = std::move(members);
  chats_.push_back(std::move(c));
  return chats_.back();
}

std::vector<const Chat*> ChatWorld::chatsOf(const std::string& userId) const {
  std::vector<const Chat*> mine;
  for (const auto& c : chats_)
    if (isMember(c, userId) && (c.isGroup() || !c.messages.empty()) &&
        !std::count(c.deletedBy.begin(), c.deletedBy.end(), userId))
      mine.push_back(&c);
  // The latest conversation first.
  std::stable_sort(mine.begin(), mine.end(), [](const Chat* x, const Chat* y) {
    const std::int64_t tx = x->messages.empty() ? 0 : x->messages.back().sendTime;
    const std::int64_t ty = y->messages.empty() ? 0 : y->messages.back().sendTime;
    return tx > ty;
  });
  return mine;
}

ChatMessage* ChatWorld::message(std::int64_t id, std::int64_t* chatId) {
  for (auto& c : chats_)
    for (auto& m : c.messages)
      if (m.id == id) {
        if (chatId) *chatId = c.chatId;
        return &m;
      }
  return nullptr;
}

const ChatMessage& ChatWorld::send(Chat& chat, ChatMessage message, std::size_t* reached) {
  message.id = nextMessageId_++;
  message.chatId = chat.chatId;
  message.groupId = chat.groupId;
  // Send times strictly grow, so history pages never split two messages of one millisecond.
  message.sendTime = std::max(world_.now(), lastSendTime_ + 1);
  lastSendTime_ = message.sendTime;
  chat.messages.push_back(std::move(message));
  chat.deletedBy.clear();
  const ChatMessage& stored = chat.messages.back();
  const std::string body = json::serialize(messageJson(stored));
  for (const auto& member : chat.members) {
    if (member == stored.fromUserId) continue;
    ++chat.unread[member];
    const std::size_t count = pusher_ ? pusher_("/topic/new_message_" + member, body) : 0;
    if (reached) *reached += count;
  }
  return stored;
}

void ChatWorld::readAck(Chat& chat, const std::string& readerId) {
  chat.unread[readerId] = 0;
  const User* reader = world_.userById(readerId);
  for (auto& m : chat.messages)
    if (m.fromUserId != readerId) m.ackStatus = "READ";
  if (chat.isGroup() || !reader) return;
  const json::object receipt{{"chatId", chat.chatId}, {"imUserIdTo", reader->imUserId}, {"userIdTo", idNumber(readerId)}};
  for (const auto& member : chat.members)
    if (member != readerId && pusher_) pusher_("/topic/message_read_ack_" + member, json::serialize(receipt));
}

std::int64_t ChatWorld::unreadTotal(const std::string& userId) const {
  std::int64_t total = 0;
  for (const auto& c : chats_)
    if (auto it = c.unread.find(userId); it != c.unread.end()) total += it->second;
  return total;
}

std::vector<ChatPerson> ChatWorld::searchPeople(const std::string& keywords) const {
  auto lower = [](std::string text) {
    for (auto& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    return text;
  };
  const std::string key = lower(keywords);
  std::vector<ChatPerson> all;
  for (const char* id : {"10001", "10002", "10003", "10004", "10005", "10006", "10008", "10009"})
    if (const User* u = world_.userById(id)) all.push_back({u->id, u->imUserId, u->nickname, ""});
  all.insert(all.end(), people_.begin(), people_.end());
  std::vector<ChatPerson> found;
  if (key.empty()) return found;
  for (const auto& p : all)
    if (lower(p.nickname).find(key) != std::string::npos || p.userId == keywords ||
        std::to_string(p.imUserId) == keywords)
      found.push_back(p);
  return found;
}

std::optional<ChatPerson> ChatWorld::person(const std::string& userId, std::int64_t imUserId) const {
  if (const User* u = world_.userById(userId); u && u->imUserId == imUserId)
    return ChatPerson{u->id, u->imUserId, u->nickname, ""};
  for (const auto& p : people_)
    if (p.userId == userId && p.imUserId == imUserId) return p;
  return std::nullopt;
}

std::optional<ChatPerson> ChatWorld::personById(const std::string& userId) const {
  if (const User* u = world_.userById(userId)) return ChatPerson{u->id, u->imUserId, u->nickname, ""};
  for (const auto& p : people_)
    if (p.userId == userId) return p;
  return std::nullopt;
}

std::string ChatWorld::nicknameOf(const std::string& userId) const {
  if (const User* u = world_.userById(userId)) return u->nickname;
  for (const auto& p : people_)
    if (p.userId == userId) return p.nickname;
  return "";
}

const ChatMessage& ChatWorld::addSystemMessage(Chat& chat, const std::string& fromUserId, const std::string& fileType,
                                               const std::string& content, const json::object& extension) {
  ChatMessage m;
  m.fromUserId = fromUserId;
  m.fileType = fileType;
  m.content = content;
  m.extension = json::serialize(extension);
  m.ackStatus = "READ";
  return send(chat, std::move(m));
}

json::object ChatWorld::messageJson(const ChatMessage& m) const {
  const User* from = world_.userById(m.fromUserId);
  const User* to = m.toUserId.empty() ? nullptr : world_.userById(m.toUserId);
  return {{"id", m.id},
          {"chatId", m.chatId},
          {"groupId", m.groupId},
          {"imUserIdFrom", from ? from->imUserId : 0},
          {"userIdFrom", idNumber(m.fromUserId)},
          {"imUserIdTo", to ? to->imUserId : 0},
          {"userIdTo", idNumber(m.toUserId)},
          {"content", m.content},
          {"fileType", m.fileType},
          {"fileUrl", m.fileUrl},
          {"quoteMessage", m.quoteMessage},
          {"imUserFromNickname", from ? from->nickname : ""},
          {"imUserFromProfilePhoto", from ? from->profilePhoto : ""},
          {"messageAckStatus", m.ackStatus},
          {"sendTime", m.sendTime},
          {"extension", m.extension},
          {"imageWidth", m.imageWidth},
          {"imageHeight", m.imageHeight},
          {"audioDuration", m.audioDuration}};
}

json::object ChatWorld::conversationJson(const Chat& chat, const std::string& userId) const {
  const auto own = chat.switches.find(userId);
  const bool mute = own != chat.switches.end() && own->second.mute;
  json::object o{{"chatId", chat.chatId}, {"groupId", chat.groupId}, {"mute", mute}};
  o["stickyTop"] = own != chat.switches.end() && own->second.stickyTop;
  const auto unread = chat.unread.find(userId);
  o["unreadCount"] = unread == chat.unread.end() ? 0 : unread->second;
  o["sendTime"] = chat.messages.empty() ? 0 : chat.messages.back().sendTime;
  o["latestMessageContent"] = chat.messages.empty() ? "" : chat.messages.back().content;
  if (chat.isGroup()) {
    o["type"] = "GROUP";
    o["name"] = chat.groupName;
    o["profilePhoto"] = chat.groupProfilePhoto;
    o["imUserIdTo"] = 0;
    o["userIdTo"] = 0;
    return o;
  }
  std::string partnerId;
  for (const auto& member : chat.members)
    if (member != userId) partnerId = member;
  const User* partner = world_.userById(partnerId);
  o["type"] = "PRIVATE";
  o["name"] = partner ? partner->nickname : "";
  o["profilePhoto"] = partner ? partner->profilePhoto : "";
  o["imUserIdTo"] = partner ? partner->imUserId : 0;
  o["userIdTo"] = idNumber(partnerId);
  return o;
}

}  // namespace sim
