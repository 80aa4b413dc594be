#include "CHAT/TOOL/UIResponder+chat.h"

#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Views/View.h"

bool routerEventWithName(const ui::View& from, const std::string& eventName, const OVChatEventInfo& userInfo) {
  for (ui::ViewPtr v = from.superview(); v; v = v->superview()) {
    if (auto* responder = dynamic_cast<OVChatEventResponder*>(v.get())) {
      responder->routerEventWithName(eventName, userInfo);
      return true;
    }
    // A screen's root view passes events on to its screen.
    if (const auto screen = v->owningViewController())
      if (auto* responder = dynamic_cast<OVChatEventResponder*>(screen.get())) {
        responder->routerEventWithName(eventName, userInfo);
        return true;
      }
  }
  return false;
}
