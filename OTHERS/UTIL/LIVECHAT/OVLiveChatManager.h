#pragma once
// Stand-in for the support-chat opener until the customer-service feature lands: opening the
// widget for a chat group is noted in the kit journal, which is all the headless widget does.
// Class operations only; main thread.

#include <string>

namespace ui {
class ViewController;
}

class OVLiveChatManager {
 public:
  OVLiveChatManager() = delete;
  static void show(const std::string& info);
};

// Opens the widget with the cached "LIVE_CHAT" channel's info; without that channel it only
// reloads the channel list and opens nothing.
void gotoLiveChat(ui::ViewController& controller);
