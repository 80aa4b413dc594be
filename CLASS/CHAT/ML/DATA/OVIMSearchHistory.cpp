#include "CHAT/ML/DATA/OVIMSearchHistory.h"

#include "Foundation/UserDefaults.h"

#include <algorithm>

std::string OVIMSearchHistory::storageKey(const std::string& userId) { return "kChatSearchHistoryKey_" + userId; }

std::vector<std::string> OVIMSearchHistory::load(const std::string& userId) {
  std::vector<std::string> out;
  const auto stored = foundation::UserDefaults::standardUserDefaults().jsonForKey(storageKey(userId));
  if (!stored || !stored->is_array()) return out;
  for (const auto& v : stored->as_array())
    if (v.is_string() && out.size() < kMaxCount) out.emplace_back(v.as_string());
  return out;
}

void OVIMSearchHistory::add(std::vector<std::string>& history, const std::string& query, const std::string& userId) {
  std::erase(history, query);
  history.insert(history.begin(), query);
  if (history.size() > kMaxCount) history.resize(kMaxCount);
  boost::json::array stored;
  for (const auto& q : history) stored.emplace_back(q);
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  defaults.setJSON(std::move(stored), storageKey(userId));
  defaults.synchronize();
}

void OVIMSearchHistory::clear(const std::string& userId) {
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  defaults.removeObjectForKey(storageKey(userId));
  defaults.synchronize();
}
