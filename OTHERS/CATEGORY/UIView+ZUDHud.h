#pragma once
// Stand-in for the HUD of the UI kit until it lands: showing and hiding the loading HUD and the
// message HUD on a view are recorded in the order they happen, so callers' HUDs can be seen.
// Main thread.

#include "UIKit/View.h"

#include <string>
#include <vector>

void ov_showHUDLoading(ui::View& view);
void ov_dismissHUDLoading(ui::View& view);
// The message stays two seconds.
void ov_showHUDMessage(ui::View& view, const std::string& message);

// Stand-in only: "loading", "dismiss" and "message:<text>", in order.
std::vector<std::string>& ZUDHudEventsStandIn();
