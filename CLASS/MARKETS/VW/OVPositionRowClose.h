#pragma once
// Closing a whole position from the close icon of a list row: a shut market shows its next
// opening time; otherwise the close goes out at once with quick close on, after a confirmation
// with it off (one tap on a small icon in a scrolling list must not close a position by itself).
// A refused close shows the server's message on `top`. Main thread only.

#include <functional>
#include <memory>

struct OVTradePositionModel;
namespace ui {
class ViewController;
}

void ov_closePositionFromRow(const std::shared_ptr<OVTradePositionModel>& position, const std::shared_ptr<ui::ViewController>& top,
                             std::function<void()> onClosed);
