#pragma once
// The long press of quote, position and deal rows that opens the order ticket for the row's symbol
// and side. Kept apart from the other one-line view tools so that rows alone pull in the ticket.
// Main thread only.

#include "UIKit/Views/View.h"

#include <functional>
#include <optional>

struct OVSymbolDirectionModel;

// Leaves the view exactly one long press (a reused row keeps one), which asks `block` for the
// symbol and side at the moment of the press and opens the order ticket for them, 0.01 lots, on
// the top screen, after a heavy haptic tap; a block giving nothing does nothing.
void addLongPressToShowQuickTranscationWithBlock(ui::View& view,
                                                 std::function<std::optional<OVSymbolDirectionModel>()> block);
