#pragma once
// Chat events: a view raises a named event with its user info, and it travels up the view's
// superviews (and the screens they are the root views of) to the first one that takes chat
// events; nobody taking it is no error. Main thread.

#include <any>
#include <map>
#include <string>

namespace ui {
class View;
}

using OVChatEventInfo = std::map<std::string, std::any>;

// A view that wants chat events from the views inside it.
class OVChatEventResponder {
 public:
  virtual ~OVChatEventResponder() = default;
  virtual void routerEventWithName(const std::string& eventName, const OVChatEventInfo& userInfo) = 0;
};

// Hands the event to the nearest superview of `from` that takes chat events; false when none does.
bool routerEventWithName(const ui::View& from, const std::string& eventName, const OVChatEventInfo& userInfo);
