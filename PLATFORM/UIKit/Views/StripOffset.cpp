#include "UIKit/Views/StripOffset.h"

#include <algorithm>

namespace ui {

StripRest stripRestShowing(const std::vector<Rect>& items, size_t chosen, double width, double contentWidth) {
  const double most = std::max(0.0, contentWidth - width);
  if (chosen >= items.size() || width <= 0) return {0, contentWidth};
  const Rect& pick = items[chosen];
  const double centred = std::clamp(pick.midX() - width / 2, 0.0, most);
  const auto whole = [&](double offset) { return pick.minX() >= offset - 0.5 && pick.maxX() <= offset + width + 0.5; };
  for (const Rect& item : items) {
    if (item.minX() >= centred || item.maxX() <= centred) continue;
    // The item cut at the start: shown whole, or else scrolled wholly away.
    if (const double back = std::clamp(item.minX(), 0.0, most); whole(back)) return {back, contentWidth};
    if (const double on = item.maxX(); whole(on)) return {on, std::max(contentWidth, on + width)};
    break;
  }
  return {centred, contentWidth};
}

}  // namespace ui
