#include "CHAT/TOOL/UIResponder+chat.h"

#include "UIKit/Views/View.h"

bool routerEventWithName(const ui::View& from, const std::string& eventName, const OVChatEventInfo& userInfo) {
  for (ui::ViewPtr v = from.superview(); v; v = v->superview()) {
    if (auto* responder = dynamic_cast<OVChatEventResponder*>(v.get())) {
      responder->routerEventWithName(eventName, userInfo);
      return true;
    }
  }
  return false;
}
