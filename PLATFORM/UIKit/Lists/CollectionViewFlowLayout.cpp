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

void CollectionViewFlowLayout::prepareLayout() {
  sections_.clear();
  contentSize_ = {};
  CollectionView* cv = collectionView();
  if (!cv) return;
  const bool vertical = direction_ == CollectionViewScrollDirection::Vertical;
  auto in = [&](auto v) { return vertical ? v : swapped(v); };
  const EdgeInsets contentInset = in(cv->contentInset());
  const Size viewSize = in(cv->bounds().size);
  preparedFor_ = cv->bounds().size;
  const double width = std::max(0.0, viewSize.width - contentInset.left - contentInset.right);
  auto d = flowDelegate();

  double y = 0;
  const int64_t sectionCount = cv->numberOfSections();
  for (int64_t s = 0; s < sectionCount; ++s) {
    Section sec;
    const double top = y;
    const Size header = in(d ? d->referenceSizeForHeaderInSection(*cv, *this, s).value_or(headerSize_) : headerSize_);
    if (header.height > 0) {
      sec.header = Rect(0, y, width, header.height);
      y += header.height;
    }
    const EdgeInsets inset = in(insetForSection(s));
    const double spacing = minimumInteritemSpacingForSection(s), lineSpacing = minimumLineSpacingForSection(s);
    const double usable = std::max(0.0, width - inset.left - inset.right);
    y += inset.top;

    const int64_t count = cv->numberOfItemsInSection(s);
    std::vector<Size> sizes(size_t(std::max<int64_t>(0, count)));
    for (int64_t i = 0; i < count; ++i)
      sizes[size_t(i)] = in(d ? d->sizeForItemAtIndexPath(*cv, *this, {s, i}).value_or(itemSize_) : itemSize_);
    sec.items.resize(sizes.size());

    size_t first = 0;
    bool firstLine = true;
    double previousGap = spacing;
    while (first < sizes.size()) {
      // Fill a line with as many items as fit at the minimum spacing.
      size_t end = first + 1;
      double used = sizes[first].width, tallest = sizes[first].height;
      while (end < sizes.size() && used + spacing + sizes[end].width <= usable + 1e-9) {
        used += spacing + sizes[end].width;
        tallest = std::max(tallest, sizes[end].height);
        ++end;
      }
      if (!firstLine) y += lineSpacing;
      firstLine = false;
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
        sec.items[i] = Rect(x, y + (tallest - sz.height) / 2, sz.width, sz.height);
        x += sz.width + gap;
      }
      sec.lines.push_back({y, y + tallest, first, n});
      y += tallest;
      first = end;
    }
    y += inset.bottom;
    const Size footer = in(d ? d->referenceSizeForFooterInSection(*cv, *this, s).value_or(footerSize_) : footerSize_);
    if (footer.height > 0) {
      sec.footer = Rect(0, y, width, footer.height);
      y += footer.height;
    }
    sec.frame = Rect(0, top, width, y - top);
    if (!vertical) {
      sec.frame = swapped(sec.frame);
      sec.header = swapped(sec.header);
      sec.footer = swapped(sec.footer);
      for (auto& r : sec.items) r = swapped(r);
    }
    sections_.push_back(std::move(sec));
  }
  contentSize_ = vertical ? Size{width, y} : Size{y, width};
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
