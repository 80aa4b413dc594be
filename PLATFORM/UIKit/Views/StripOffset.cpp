#include "UIKit/Views/StripOffset.h"

#include <algorithm>

namespace ui {

double stripOffsetShowing(const std::vector<Rect>& items, size_t chosen, double width, double contentWidth) {
  const double most = std::max(0.0, contentWidth - width);
  if (chosen >= items.size() || width <= 0) return 0;
  const Rect& pick = items[chosen];
  const double centred = std::clamp(pick.midX() - width / 2, 0.0, most);
  const auto whole = [&](double offset) { return pick.minX() >= offset - 0.5 && pick.maxX() <= offset + width + 0.5; };
  for (const Rect& item : items) {
    if (item.minX() >= centred || item.maxX() <= centred) continue;
    // The item cut at the start: shown whole, or else scrolled wholly away.
    if (const double back = std::clamp(item.minX(), 0.0, most); whole(back)) return back;
    if (const double on = std::clamp(item.maxX(), 0.0, most); whole(on)) return on;
    break;
  }
  return centred;
}

}  // namespace ui
