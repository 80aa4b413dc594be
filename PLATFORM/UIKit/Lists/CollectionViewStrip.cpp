#include "UIKit/Lists/CollectionViewStrip.h"

#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Views/StripOffset.h"

#include <vector>

namespace ui {

namespace {

constexpr double kSlack = 0.5;

// Whether the strip at its offset already shows `chosen` whole, clear of its fading edge, and no
// item cut at its start.
bool restsWell(const CollectionView& strip, const std::vector<Rect>& items, size_t chosen) {
  const double offset = strip.contentOffset().x, width = strip.bounds().width();
  const bool moreBeyond = offset + width < strip.contentSize().width + strip.contentInset().right - kSlack;
  const double end = offset + width - (strip.fadesTrailingEdge() && moreBeyond ? ScrollView::kTrailingFadeWidth : 0);
  if (items[chosen].minX() < offset - kSlack || items[chosen].maxX() > end + kSlack) return false;
  for (const Rect& item : items)
    if (item.minX() < offset - kSlack && item.maxX() > offset + kSlack) return false;
  return true;
}

}  // namespace

void revealStripItem(CollectionView& strip, int64_t item, StripReveal how, bool animated) {
  const double width = strip.bounds().width();
  if (width <= 0 || item < 0) return;
  strip.layoutIfNeeded();
  const int64_t count = strip.numberOfItemsInSection(0);
  if (item >= count) return;
  std::vector<Rect> frames;
  for (int64_t i = 0; i < count; ++i) {
    auto attributes = strip.layoutAttributesForItemAtIndexPath(IndexPath::forItem(i, 0));
    if (!attributes) return;
    frames.push_back(attributes->frame);
  }
  if (how == StripReveal::WhereCut && restsWell(strip, frames, size_t(item))) return;
  const double contentWidth = strip.contentSize().width;
  const StripRest rest = stripRestShowing(frames, size_t(item), width, contentWidth);
  EdgeInsets inset = strip.contentInset();
  if (inset.right != rest.contentWidth - contentWidth) {
    inset.right = rest.contentWidth - contentWidth;
    strip.setContentInset(inset);
  }
  strip.setContentOffset({rest.offset, strip.contentOffset().y}, animated);
}

}  // namespace ui
