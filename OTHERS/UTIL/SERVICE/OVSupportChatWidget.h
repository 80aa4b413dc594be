#pragma once
// Stand-in for the support-chat widget until its kit is wired: only its count of unread
// messages, which the session's counter refresh reads. Main thread.

#include <cstdint>

class OVSupportChatWidget {
 public:
  OVSupportChatWidget() = delete;
  static std::uint64_t unreadCount() { return count(); }
  // Stand-in only.
  static void setUnreadCountStandIn(std::uint64_t n) { count() = n; }

 private:
  static std::uint64_t& count() {
    static std::uint64_t n = 0;
    return n;
  }
};
