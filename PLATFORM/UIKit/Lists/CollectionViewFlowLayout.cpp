#include "UIKit/Lists/CollectionViewFlowLayout.h"

#include "UIKit/Lists/CollectionView.h"
#include "UIKit/Lists/CollectionViewProtocols.h"

#include <algorithm>

namespace ui {

namespace {
// The layout works in "vertical" terms: lines fill across x and stack down y. A horizontal
// layout swaps the axes on the way in and out.
Size swapped(Size s) { return {s.height, s.width}; }
Rect swapped(const Rect& r) { return Rect(r.origin.y, r.origin.x, r.size.height, r.size.width); }
EdgeInsets swapped(const EdgeInsets& e) { return {e.left, e.top, e.right, e.bottom}; }
}  // namespace

void CollectionViewFlowLayout::setItemSize(Size s) {
  itemSize_ = s;
  invalidateLayout();
}
void CollectionViewFlowLayout::setMinimumLineSpacing(double d) {
  lineSpacing_ = d;
  invalidateLayout();
}
void CollectionViewFlowLayout::setMinimumInteritemSpacing(double d) {
  interitemSpacing_ = d;
  invalidateLayout();
}
void CollectionViewFlowLayout::setSectionInset(const EdgeInsets& e) {
  sectionInset_ = e;
  invalidateLayout();
}
void CollectionViewFlowLayout::setScrollDirection(CollectionViewScrollDirection d) {
  direction_ = d;
  invalidateLayout();
}
void CollectionViewFlowLayout::setHeaderReferenceSize(Size s) {
  headerSize_ = s;
  invalidateLayout();
}
void CollectionViewFlowLayout::setFooterReferenceSize(Size s) {
  footerSize_ = s;
  invalidateLayout();
}

std::shared_ptr<CollectionViewDelegateFlowLayout> CollectionViewFlowLayout::flowDelegate() const {
  if (!collectionView()) return nullptr;
  return std::dynamic_pointer_cast<CollectionViewDelegateFlowLayout>(collectionView()->delegate());
}

EdgeInsets CollectionViewFlowLayout::insetForSection(int64_t section) const {
  auto& self = const_cast<CollectionViewFlowLayout&>(*this);
  if (auto d = flowDelegate())
    if (auto e = d->insetForSectionAtIndex(*collectionView(), self, section)) return *e;
  return sectionInset_;
}

double CollectionViewFlowLayout::minimumInteritemSpacingForSection(int64_t section) const {
  auto& self = const_cast<CollectionViewFlowLayout&>(*this);
  if (auto d = flowDelegate())
    if (auto v = d->minimumInteritemSpacingForSectionAtIndex(*collectionView(), self, section)) return *v;
  return interitemSpacing_;
}

double CollectionViewFlowLayout::minimumLineSpacingForSection(int64_t section) const {
  auto& self = const_cast<CollectionViewFlowLayout&>(*this);
  if (auto d = flowDelegate())
    if (auto v = d->minimumLineSpacingForSectionAtIndex(*collectionView(), self, section)) return *v;
  return lineSpacing_;
}

double CollectionViewFlowLayout::along(const Rect& r, bool end) const {
  if (direction_ == CollectionViewScrollDirection::Vertical) return end ? r.maxY() : r.minY();
  return end ? r.maxX() : r.minX();
}

CollectionViewFlowLayout::Metrics CollectionViewFlowLayout::metricsForSection(int64_t s) const {
  CollectionView* cv = collectionView();
  auto& self = const_cast<CollectionViewFlowLayout&>(*this);
  auto d = flowDelegate();
  const bool vertical = direction_ == CollectionViewScrollDirection::Vertical;
  auto in = [&](auto v) { return vertical ? v : swapped(v); };
  Metrics m;
  m.header = in(d ? d->referenceSizeForHeaderInSection(*cv, self, s).value_or(headerSize_) : headerSize_).height;
  m.footer = in(d ? d->referenceSizeForFooterInSection(*cv, self, s).value_or(footerSize_) : footerSize_).height;
  m.inset = in(insetForSection(s));
  m.spacing = minimumInteritemSpacingForSection(s);
  m.lineSpacing = minimumLineSpacingForSection(s);
  return m;
}

double CollectionViewFlowLayout::usableWidth() const {
  CollectionView* cv = collectionView();
  const bool vertical = direction_ == CollectionViewScrollDirection::Vertical;
  const EdgeInsets contentInset = vertical ? cv->contentInset() : swapped(cv->contentInset());
  const Size viewSize = vertical ? cv->bounds().size : swapped(cv->bounds().size);
  return std::max(0.0, viewSize.width - contentInset.left - contentInset.right);
}

double CollectionViewFlowLayout::flowSection(int64_t s, Section& sec, size_t fromLine) {
  CollectionView* cv = collectionView();
  const bool vertical = direction_ == CollectionViewScrollDirection::Vertical;
  auto in = [&](auto v) { return vertical ? v : swapped(v); };
  auto d = flowDelegate();
  const Metrics& m = sec.metrics;
  const double width = width_, spacing = m.spacing, lineSpacing = m.lineSpacing;
  const EdgeInsets& inset = m.inset;
  const double usable = std::max(0.0, width - inset.left - inset.right);

  fromLine = std::min(fromLine, sec.lines.size());
  const size_t from = fromLine < sec.lines.size() ? sec.lines[fromLine].first : sec.items.size();
  const bool firstLine = fromLine == 0;
  double y = firstLine ? sec.itemsTop : sec.lines[fromLine - 1].end;
  double previousGap = firstLine ? spacing : sec.lines[fromLine - 1].gap;
  sec.lines.resize(fromLine);

  const int64_t count = cv->numberOfItemsInSection(s);
  std::vector<Size> sizes(size_t(std::max<int64_t>(0, count)));
  for (size_t i = from; i < sizes.size(); ++i)
    sizes[i] = in(d ? d->sizeForItemAtIndexPath(*cv, *this, {s, int64_t(i)}).value_or(itemSize_) : itemSize_);
  sec.items.resize(sizes.size());

  size_t first = from;
  while (first < sizes.size()) {
    // Fill a line with as many items as fit at the minimum spacing.
    size_t end = first + 1;
    double used = sizes[first].width, tallest = sizes[first].height;
    while (end < sizes.size() && used + spacing + sizes[end].width <= usable + 1e-9) {
      used += spacing + sizes[end].width;
      tallest = std::max(tallest, sizes[end].height);
      ++end;
    }
    if (!sec.lines.empty()) y += lineSpacing;
    const size_t n = end - first;
    // The last of several lines keeps the columns of the line above: it starts at the left edge
    // with that line's gap rather than spreading its fewer items across the width.
    const bool lastOfSeveral = end == sizes.size() && !sec.lines.empty() && sec.lines.back().count > 1;
    double gap = n > 1 ? (usable - (used - spacing * double(n - 1))) / double(n - 1) : 0;
    if (lastOfSeveral) gap = previousGap;
    previousGap = gap;
    double x = inset.left + (n == 1 && !lastOfSeveral ? (usable - sizes[first].width) / 2 : 0);
    for (size_t i = first; i < end; ++i) {
      const Size sz = sizes[i];
      const Rect r(x, y + (tallest - sz.height) / 2, sz.width, sz.height);
      sec.items[i] = vertical ? r : swapped(r);
      x += sz.width + gap;
    }
    sec.lines.push_back({y, y + tallest, first, n, gap});
    y += tallest;
    first = end;
  }
  y += inset.bottom;
  sec.footer = Rect();
  if (m.footer > 0) {
    sec.footer = in(Rect(0, y, width, m.footer));
    y += m.footer;
  }
  sec.frame = in(Rect(0, sec.top, width, y - sec.top));
  return y;
}

void CollectionViewFlowLayout::prepareLayout() {
  sections_.clear();
  contentSize_ = {};
  prepared_ = false;
  CollectionView* cv = collectionView();
  if (!cv) return;
  const bool vertical = direction_ == CollectionViewScrollDirection::Vertical;
  preparedFor_ = cv->bounds().size;
  width_ = usableWidth();

  double y = 0;
  const int64_t sectionCount = cv->numberOfSections();
  for (int64_t s = 0; s < sectionCount; ++s) {
    Section sec;
    sec.metrics = metricsForSection(s);
    sec.top = y;
    if (sec.metrics.header > 0) {
      const Rect header(0, y, width_, sec.metrics.header);
      sec.header = vertical ? header : swapped(header);
      y += sec.metrics.header;
    }
    sec.itemsTop = y + sec.metrics.inset.top;
    y = flowSection(s, sec, 0);
    sections_.push_back(std::move(sec));
  }
  contentSize_ = vertical ? Size{width_, y} : Size{y, width_};
  prepared_ = true;
}

void CollectionViewFlowLayout::shiftSection(Section& sec, double by) const {
  const bool vertical = direction_ == CollectionViewScrollDirection::Vertical;
  auto move = [&](Rect& r) {
    if (vertical) r.origin.y += by;
    else r.origin.x += by;
  };
  move(sec.frame);
  if (!sec.header.isEmpty()) move(sec.header);
  if (!sec.footer.isEmpty()) move(sec.footer);
  for (auto& r : sec.items) move(r);
  for (auto& l : sec.lines) {
    l.start += by;
    l.end += by;
  }
  sec.top += by;
  sec.itemsTop += by;
}

bool CollectionViewFlowLayout::applyItemUpdates(const std::set<IndexPath>& deleted, const std::set<IndexPath>& inserted) {
  CollectionView* cv = collectionView();
  if (!prepared_ || !cv || cv->bounds().size != preparedFor_ || usableWidth() != width_) return false;
  if (cv->numberOfSections() != int64_t(sections_.size())) return false;
  // Per section, the first place that changes and how many items it gains.
  std::vector<std::optional<size_t>> firstChange(sections_.size());
  std::vector<int64_t> gained(sections_.size(), 0);
  auto note = [&](const IndexPath& p, int64_t by) {
    if (p.section < 0 || size_t(p.section) >= sections_.size() || p.row < 0) return false;
    auto& f = firstChange[size_t(p.section)];
    f = std::min(f.value_or(size_t(p.row)), size_t(p.row));
    gained[size_t(p.section)] += by;
    return true;
  };
  for (auto& p : deleted)
    if (!note(p, -1)) return false;
  for (auto& p : inserted)
    if (!note(p, +1)) return false;
  for (size_t s = 0; s < sections_.size(); ++s) {
    if (int64_t(sections_[s].items.size()) + gained[s] != cv->numberOfItemsInSection(int64_t(s))) return false;
    if (metricsForSection(int64_t(s)) != sections_[s].metrics) return false;
  }

  double shift = 0;
  for (size_t s = 0; s < sections_.size(); ++s) {
    Section& sec = sections_[s];
    if (shift != 0) shiftSection(sec, shift);
    if (!firstChange[s]) continue;
    // The line holding the first change starts again, and the line before it, which may now take
    // an item from it or stop being the last.
    auto line = std::partition_point(sec.lines.begin(), sec.lines.end(),
                                     [&](const Line& l) { return l.first + l.count <= *firstChange[s]; });
    const size_t fromLine = size_t(line - sec.lines.begin());
    const double end = along(sec.frame, true);
    shift += flowSection(int64_t(s), sec, fromLine > 0 ? fromLine - 1 : 0) - end;
  }
  const double y = sections_.empty() ? 0 : along(sections_.back().frame, true);
  contentSize_ = direction_ == CollectionViewScrollDirection::Vertical ? Size{width_, y} : Size{y, width_};
  return true;
}

bool CollectionViewFlowLayout::shouldInvalidateLayoutForBoundsChange(const Rect& newBounds) const {
  return direction_ == CollectionViewScrollDirection::Vertical ? newBounds.size.width != preparedFor_.width
                                                               : newBounds.size.height != preparedFor_.height;
}

std::vector<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForElementsInRect(
    const Rect& rect) const {
  std::vector<CollectionViewLayoutAttributes> out;
  const double from = along(rect, false), to = along(rect, true);
  for (size_t s = 0; s < sections_.size(); ++s) {
    const Section& sec = sections_[s];
    if (along(sec.frame, true) <= from) continue;
    if (along(sec.frame, false) >= to) break;
    // Lines are in order along the scrolling axis: find the first that reaches into the rect.
    auto line = std::partition_point(sec.lines.begin(), sec.lines.end(), [&](const Line& l) { return l.end <= from; });
    for (; line != sec.lines.end() && line->start < to; ++line)
      for (size_t i = line->first; i < line->first + line->count; ++i)
        if (sec.items[i].intersects(rect))
          out.push_back({{int64_t(s), int64_t(i)}, sec.items[i], CollectionElementCategory::Cell, {}});
    for (auto [frame, kind] : {std::pair{&sec.header, &kCollectionElementKindSectionHeader},
                               std::pair{&sec.footer, &kCollectionElementKindSectionFooter}})
      if (!frame->isEmpty() && frame->intersects(rect))
        out.push_back({{int64_t(s), 0}, *frame, CollectionElementCategory::SupplementaryView, *kind});
  }
  return out;
}

std::optional<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForItemAtIndexPath(
    const IndexPath& p) const {
  if (p.section < 0 || size_t(p.section) >= sections_.size()) return std::nullopt;
  const auto& items = sections_[size_t(p.section)].items;
  if (p.row < 0 || size_t(p.row) >= items.size()) return std::nullopt;
  return CollectionViewLayoutAttributes{p, items[size_t(p.row)], CollectionElementCategory::Cell, {}};
}

std::optional<CollectionViewLayoutAttributes> CollectionViewFlowLayout::layoutAttributesForSupplementaryViewOfKind(
    const std::string& kind, const IndexPath& p) const {
  if (p.section < 0 || size_t(p.section) >= sections_.size()) return std::nullopt;
  const Section& sec = sections_[size_t(p.section)];
  const Rect* frame = kind == kCollectionElementKindSectionHeader   ? &sec.header
                      : kind == kCollectionElementKindSectionFooter ? &sec.footer
                                                                    : nullptr;
  if (!frame || frame->isEmpty()) return std::nullopt;
  return CollectionViewLayoutAttributes{{p.section, 0}, *frame, CollectionElementCategory::SupplementaryView, kind};
}

}  // namespace ui
