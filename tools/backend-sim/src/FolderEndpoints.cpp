// The user's folders as the add-to-folder sheet asks for them, and adding conversations to them.
// The caller acts as the token's user only: an "imUserId" not theirs, a folder they do not own or
// a conversation they are not in is refused.
#include "ChatWorld.h"
#include "DemoWorld.h"
#include "Envelope.h"
#include "RestApi.h"

#include <algorithm>
#include <sstream>

namespace sim {

namespace json = boost::json;

namespace {


// The ids of a ","-joined text, or none when one is no id.
std::optional<std::vector<std::int64_t>> idList(const std::string& text) {
  std::vector<std::int64_t> ids;
  std::stringstream in(text);
  std::string item;
  while (std::getline(in, item, ',')) {
    if (item.empty() || item.size() > 18 || item.find_first_not_of("0123456789") != std::string::npos)
      return std::nullopt;
    ids.push_back(std::stoll(item));
  }
  if (ids.empty()) return std::nullopt;
  return ids;
}

bool ownsChats(Call& c, const std::vector<std::int64_t>& chatIds) {
  for (auto id : chatIds) {
    const Chat* chat = c.world.chat().chat(id);
    if (!chat || std::find(chat->members.begin(), chat->members.end(), c.user->id) == chat->members.end())
      return false;
  }
  return true;
}

}  // namespace

void addFolderEndpoints(Router& r) {
  r.add("GET", "/chat/chatCategory/info", true, [](Call& c) {
    if (textParam(c.params, "imUserId") != std::to_string(c.user->imUserId))
      return envelope(kCodeForbidden, "this chat identity is not yours");
    const auto chatIds = idList(textParam(c.params, "chatIds"));
    if (!chatIds) return envelope(kCodeBadRequest, "chatIds required");
    if (!ownsChats(c, *chatIds)) return envelope(kCodeForbidden, "not your conversation");
    json::array list;
    for (const ChatFolder* f : c.world.chat().foldersOf(c.user->id)) {
      const bool holdsAll = std::all_of(chatIds->begin(), chatIds->end(), [&](std::int64_t id) {
        return std::count(f->chatIds.begin(), f->chatIds.end(), id) > 0;
      });
      list.push_back(json::object{{"chatCategoryId", f->id},
                                  {"name", f->name},
                                  {"chatCount", static_cast<std::int64_t>(f->chatIds.size())},
                                  {"unReadChatCount", 0},
                                  {"canAdd", !holdsAll}});
    }
    return ok(std::move(list));
  });
  r.add("POST", "/chat/chatCategory/addChat", true, [](Call& c) {
    if (textParam(c.params, "imUserId") != std::to_string(c.user->imUserId))
      return envelope(kCodeForbidden, "this chat identity is not yours");
    const auto folderIds = idList(textParam(c.params, "chatCategoryIds"));
    const auto chatIds = idList(textParam(c.params, "chatIds"));
    if (!folderIds || !chatIds) return envelope(kCodeBadRequest, "chatCategoryIds and chatIds required");
    if (!ownsChats(c, *chatIds)) return envelope(kCodeForbidden, "not your conversation");
    std::vector<ChatFolder*> folders;
    for (auto id : *folderIds) {
      ChatFolder* f = c.world.chat().folder(id);
      if (!f || f->ownerId != c.user->id) return envelope(kCodeForbidden, "not your folder");
      folders.push_back(f);
    }
    for (ChatFolder* f : folders)
      for (auto id : *chatIds)
        if (!std::count(f->chatIds.begin(), f->chatIds.end(), id)) f->chatIds.push_back(id);
    return ok();
  });
}

}  // namespace sim
