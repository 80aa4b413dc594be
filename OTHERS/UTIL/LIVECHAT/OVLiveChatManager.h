#pragma once
// Opens the support-chat widget for the signed-in customer: the visitor's name and e-mail, the
// chat group (the given one, else the language's), and only the context the support desk needs
// as custom variables, never identity documents, phone numbers or device identifiers. Class
// operations only; main thread.

#include <optional>
#include <string>
#include <vector>

namespace ui {
class ViewController;
}

class OVLiveChatManager {
 public:
  OVLiveChatManager() = delete;
  static void show(const std::optional<std::string>& groupId);

  // The user's and the device's keys that may go to the widget.
  static const std::vector<std::string>& userVariableKeys();
  static const std::vector<std::string>& deviceVariableKeys();
};

// Opens the widget with the cached "LIVE_CHAT" channel's info; without that channel it only
// reloads the channel list and opens nothing.
void gotoLiveChat(ui::ViewController& controller);
