#pragma once
// Small texts the folder screens share: a localised format with its one "%@" filled, and the
// ","-joined conversation ids of the ticked rows in list order. No state; any thread.

#include "CHAT/ML/DATA/OVIMListModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <memory>
#include <string>
#include <vector>

inline std::string ovAdvisoryFormat(const std::string& key, const std::string& value) {
  std::string text = OVLocalizedString(key);
  if (const auto at = text.find("%@"); at != std::string::npos) text.replace(at, 2, value);
  return text;
}

template <class Rows>
std::vector<std::shared_ptr<OVIMListModel>> ovAdvisoryTicked(const Rows& rows) {
  std::vector<std::shared_ptr<OVIMListModel>> ticked;
  for (const auto& row : rows)
    if (auto chat = std::dynamic_pointer_cast<OVIMListModel>(row); chat && chat->u_selectFlag) ticked.push_back(chat);
  return ticked;
}

inline std::string ovAdvisoryChatIds(const std::vector<std::shared_ptr<OVIMListModel>>& chats) {
  std::string ids;
  for (const auto& c : chats) ids += (ids.empty() ? "" : ",") + std::to_string(c->chatId);
  return ids;
}
