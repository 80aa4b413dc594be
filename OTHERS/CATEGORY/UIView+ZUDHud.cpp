#include "CATEGORY/UIView+ZUDHud.h"

std::vector<std::string>& ZUDHudEventsStandIn() {
  static std::vector<std::string> events;
  return events;
}

void ov_showHUDLoading(ui::View&) { ZUDHudEventsStandIn().push_back("loading"); }
void ov_dismissHUDLoading(ui::View&) { ZUDHudEventsStandIn().push_back("dismiss"); }
void ov_showHUDMessage(ui::View&, const std::string& message) { ZUDHudEventsStandIn().push_back("message:" + message); }
