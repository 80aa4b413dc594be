#pragma once
// Reading the ","-joined id lists of the chat folder and group-send requests, and checking that a
// caller is in every conversation named.
#include "ChatWorld.h"
#include "RestApi.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace sim {

// The ids of a ","-joined text, or none when the text is empty or one entry is no id.
inline std::optional<std::vector<std::int64_t>> idList(const std::string& text) {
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

// Every conversation exists, the caller is in it and has not deleted it.
inline bool ownsChats(Call& c, const std::vector<std::int64_t>& chatIds) {
  for (auto id : chatIds) {
    const Chat* chat = c.world.chat().chat(id);
    if (!chat || std::find(chat->members.begin(), chat->members.end(), c.user->id) == chat->members.end() ||
        std::count(chat->deletedBy.begin(), chat->deletedBy.end(), c.user->id))
      return false;
  }
  return true;
}

inline bool ownChatIdentity(const Call& c, const char* key = "imUserId") {
  return textParam(c.params, key) == std::to_string(c.user->imUserId);
}

}  // namespace sim
