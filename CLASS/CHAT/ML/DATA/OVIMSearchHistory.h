#pragma once
// The chat search's past queries on this device, newest first, kept per signed-in user under
// "kChatSearchHistoryKey_" + user id and cut to the newest 20: one user's searches (names, phone
// digits, ids) are no business of the next account on the device. Main thread.

#include <string>
#include <vector>

class OVIMSearchHistory {
 public:
  static constexpr std::size_t kMaxCount = 20;
  static std::string storageKey(const std::string& userId);

  // The stored list for `userId` (empty when none or unreadable).
  static std::vector<std::string> load(const std::string& userId);
  // `query` moves to the front (an equal text, letter case included, is removed first), the
  // list is cut to the newest kMaxCount and written at once.
  static void add(std::vector<std::string>& history, const std::string& query, const std::string& userId);
  // Forgets the stored list.
  static void clear(const std::string& userId);
};
