// The chat search's groups and message matches: groups by name or id (the caller's groups and a
// few open trading groups), the caller's conversations whose text messages hold the keywords with
// their counts, and one conversation's matching messages, newest first. Keywords match in any
// letter case; only the caller's own identity is accepted.
#include "ChatWorld.h"
#include "DemoWorld.h"
#include "Envelope.h"
#include "RestApi.h"

#include <algorithm>
#include <cctype>

namespace sim {

namespace json = boost::json;

namespace {

struct SearchOpenGroup {
  std::int64_t groupId;
  const char* name;
};
// Open groups anyone may find; ids far from the created groups'.
constexpr SearchOpenGroup kOpenGroups[] = {{8901, "FX traders club"}, {8902, "Index traders"}, {8903, "Crypto traders"},
                                     {8904, "Oil & gas desk"}};

std::string searchLower(std::string text) {
  for (auto& ch : text) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  return text;
}

bool searchHolds(const std::string& text, const std::string& keywords) {
  return !keywords.empty() && searchLower(text).find(searchLower(keywords)) != std::string::npos;
}

bool searchOwnIdentity(const Call& c) { return textParam(c.params, "imUserId") == std::to_string(c.user->imUserId); }

std::vector<const ChatMessage*> searchMatches(const Chat& chat, const std::string& keywords) {
  std::vector<const ChatMessage*> found;
  for (const auto& m : chat.messages)
    if (m.fileType == "TEXT" && searchHolds(m.content, keywords)) found.push_back(&m);
  std::reverse(found.begin(), found.end());  // newest first
  return found;
}

}  // namespace

void addChatSearchEndpoints(Router& r) {
  r.add("GET", "/chat/group/search", true, [](Call& c) {
    if (!searchOwnIdentity(c)) return envelope(kCodeForbidden, "this chat identity is not yours");
    const std::string keywords = textParam(c.params, "keywords");
    json::array all;
    auto add = [&](std::int64_t groupId, const std::string& name, const std::string& photo) {
      if (searchHolds(name, keywords) || std::to_string(groupId).find(keywords) != std::string::npos)
        all.push_back(json::object{
            {"groupId", groupId}, {"groupName", name}, {"groupProfilePhoto", photo}, {"nickname", c.user->nickname}});
    };
    if (!keywords.empty()) {
      for (const Chat* chat : c.world.chat().chatsOf(c.user->id))
        if (chat->isGroup()) add(chat->groupId, chat->groupName, chat->groupProfilePhoto);
      for (const auto& g : kOpenGroups) add(g.groupId, g.name, "");
    }
    return ok(page(all, intParam(c.params, "pageNo", 1), intParam(c.params, "pageSize", 20)));
  });
  r.add("GET", "/chat/searchHistoryMessageCountByKeywords", true, [](Call& c) {
    if (!searchOwnIdentity(c)) return envelope(kCodeForbidden, "this chat identity is not yours");
    const std::string keywords = textParam(c.params, "keywords");
    json::array list;
    for (const Chat* chat : c.world.chat().chatsOf(c.user->id)) {
      const auto found = searchMatches(*chat, keywords);
      if (found.empty()) continue;
      json::object row = c.world.chat().conversationJson(*chat, c.user->id);
      list.push_back(json::object{{"chatId", chat->chatId},
                                  {"count", static_cast<std::int64_t>(found.size())},
                                  {"sendTime", found.front()->sendTime},
                                  {"name", row["name"]},
                                  {"type", row["type"]},
                                  {"profilePhoto", row["profilePhoto"]},
                                  {"content", found.front()->content}});
    }
    return ok(std::move(list));
  });
  r.add("GET", "/chat/searchHistoryMessageByKeywords", true, [](Call& c) {
    if (!searchOwnIdentity(c)) return envelope(kCodeForbidden, "this chat identity is not yours");
    const Chat* chat = c.world.chat().chat(intParam(c.params, "chatId", 0));
    if (!chat || std::find(chat->members.begin(), chat->members.end(), c.user->id) == chat->members.end())
      return envelope(kCodeNotFound, "no such chat");
    json::array all;
    for (const ChatMessage* m : searchMatches(*chat, textParam(c.params, "keywords"))) {
      json::object message = c.world.chat().messageJson(*m);
      linkChatFiles(message, c.http.host);
      all.push_back(std::move(message));
    }
    return ok(page(all, intParam(c.params, "pageNo", 1), intParam(c.params, "pageSize", 20)));
  });
}

}  // namespace sim
