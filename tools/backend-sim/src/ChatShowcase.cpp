// The demo chats' older messages: one of each kind the chat rows draw, so a demo run shows them
// all. A day before the greeting: a text with an expression and a link, an own read reply, a
// three-second video, a wide, a standing and a missing picture, and voices from both sides;
// earlier today, replies that quote a text, a picture and a voice. The group opens with its two system lines.
#include "ChatWorld.h"

#include "DemoWorld.h"

#include <boost/json/serialize.hpp>

namespace sim {

namespace json = boost::json;

namespace {

constexpr std::int64_t kHour = 3600 * 1000;

}  // namespace

void ChatWorld::seedShowcase(Chat& pair, Chat& group, std::int64_t now) {
  const std::string me = pair.members.at(0), partner = pair.members.at(1);
  std::vector<ChatMessage> older;
  const auto add = [&](const std::string& from, std::int64_t at, const std::string& type, const std::string& content,
                       const std::string& fileUrl = "", double w = 0, double h = 0, double seconds = 0) -> ChatMessage& {
    ChatMessage m;
    m.fromUserId = from;
    m.toUserId = from == me ? partner : me;
    m.sendTime = at;
    m.fileType = type;
    m.content = content;
    m.fileUrl = fileUrl;
    m.imageWidth = w;
    m.imageHeight = h;
    m.audioDuration = seconds;
    m.ackStatus = "READ";
    older.push_back(std::move(m));
    return older.back();
  };
  const std::int64_t yesterday = yesterdayMorning(now);
  add(partner, yesterday, "TEXT", "Good morning [emo&3;] Today's gold outlook: https://vuvuz.example/analysis/gold");
  add(me, yesterday + 60000, "TEXT", "Thanks, reading it now [emo&12;]");
  add(partner, yesterday + 90000, "VIDEO", "", "/files/chat/VIDEO-1.mp4", 320, 240, 3);
  add(partner, yesterday + 120000, "IMAGE", "", "/files/chat/PICTURE-1.png", 600, 300);
  add(partner, yesterday + 180000, "IMAGE", "", "/files/chat/PORTRAIT-2.png", 300, 600);
  add(me, yesterday + 240000, "IMAGE", "", "/files/chat/MISSING-1.png", 400, 300);
  add(partner, yesterday + 300000, "AUDIO", "", "/files/chat/VOICE-3.amr", 0, 0, 3);
  add(me, yesterday + 360000, "AUDIO", "", "/files/chat/VOICE-5.amr", 0, 0, 5);
  for (auto& m : older) {
    m.id = nextMessageId_++;
    m.chatId = pair.chatId;
  }
  const auto quote = [&](std::size_t index) { return json::serialize(messageJson(older[index])); };
  const auto today = [&](std::int64_t ago) { return earlierToday(now, ago); };
  add(me, today(2 * kHour), "TEXT", "Looks good", "").quoteMessage = quote(0);
  add(partner, today(2 * kHour - 60000), "TEXT", "Nice chart", "").quoteMessage = quote(3);
  ChatMessage& unread = add(me, today(2 * kHour - 120000), "TEXT", "Listening now", "");
  unread.quoteMessage = quote(6);
  unread.ackStatus = "UNREAD";
  for (auto& m : older) {
    if (m.id) continue;
    m.id = nextMessageId_++;
    m.chatId = pair.chatId;
  }
  pair.messages.insert(pair.messages.begin(), older.begin(), older.end());

  const std::string owner = group.members.at(2);
  ChatMessage created;
  created.fromUserId = owner;
  created.groupId = group.groupId;
  created.fileType = "GROUP_CREATED";
  created.sendTime = earlierToday(now, 3 * kHour);
  const User* ownerUser = world_.userById(owner);
  const std::string ownerName = ownerUser ? ownerUser->nickname : "";
  created.extension = json::serialize(json::object{{"creatorNickname", ownerName}, {"groupName", group.groupName}});
  ChatMessage invited = created;
  invited.fileType = "GROUP_MEMBER_INVITED";
  invited.sendTime = earlierToday(now, 3 * kHour - 60000);
  json::array invitees;
  for (std::size_t i = 0; i + 1 < group.members.size(); ++i) {
    const User* u = world_.userById(group.members[i]);
    invitees.push_back(json::object{{"nickname", u ? u->nickname : ""}});
  }
  invited.extension = json::serialize(json::object{{"inviter", json::object{{"nickname", ownerName}}},
                                                   {"inviteesInfoList", invitees},
                                                   {"inviteesCount", invitees.size()}});
  for (ChatMessage* m : {&created, &invited}) {
    m->id = nextMessageId_++;
    m->chatId = group.chatId;
  }
  group.messages.insert(group.messages.begin(), {created, invited});
}

}  // namespace sim
