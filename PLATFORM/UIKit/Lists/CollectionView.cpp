#include "UIKit/Lists/CollectionView.h"

#include "Foundation/Assert.h"
#include "Foundation/Log.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"

#include <algorithm>

namespace ui {

CollectionView::CollectionView(const Rect& frame, std::shared_ptr<CollectionViewLayout> layout) : ScrollView(frame) {
  setCollectionViewLayout(std::move(layout));
  // Items select on a tap; controls inside a cell keep their own taps.
  auto tap = std::make_shared<TapGestureRecognizer>([](GestureRecognizer& r) {
    // A tap that only stopped the moving list selects nothing.
    auto* view = dynamic_cast<CollectionView*>(r.view());
    if (view && !view->touchCaughtMovingContent()) view->itemTappedAtPoint(r.locationInView(view));
  });
  tap->setCancelsTouchesInView(false);
  addGestureRecognizer(tap);
}

CollectionView::~CollectionView() {
  if (layout_) layout_->collectionView_ = nullptr;
}

void CollectionView::setCollectionViewLayout(std::shared_ptr<CollectionViewLayout> layout) {
  OV_ASSERT(layout, "a collection view needs a layout");
  OV_ASSERT(!layout->collectionView_ || layout->collectionView_ == this, "a layout serves one collection view");
  if (layout_) layout_->collectionView_ = nullptr;
  layout_ = std::move(layout);
  layout_->collectionView_ = this;
  layoutInvalidated();
}

void CollectionView::layoutInvalidated() {
  layoutValid_ = false;
  setNeedsLayout();
}

// Data source and delegate --------------------------------------------------------------------

void CollectionView::setDataSource(const std::shared_ptr<CollectionViewDataSource>& d) {
  dataSource_ = d;
  retireAll();
  loaded_ = false;
  layoutInvalidated();
}

void CollectionView::setDelegate(const std::shared_ptr<CollectionViewDelegate>& d) {
  delegate_ = d;
  ScrollView::setDelegate(d);
  layoutInvalidated();  // the flow layout asks the delegate for sizes
}

// Reuse ---------------------------------------------------------------------------------------

void CollectionView::registerCell(const std::string& identifier, CellFactory factory) {
  if (!factory) return cells_.registerFactory(identifier, nullptr);
  cells_.registerFactory(identifier, [f = std::move(factory)](const std::string& id) { return f(id); });
}

void CollectionView::registerSupplementaryView(const std::string& kind, const std::string& identifier,
                                               SupplementaryFactory factory) {
  auto& queue = supplementaries_[kind];
  if (!factory) return queue.registerFactory(identifier, nullptr);
  queue.registerFactory(identifier, [f = std::move(factory)](const std::string& id) { return f(id); });
}

CollectionViewCellPtr CollectionView::dequeueReusableCellWithReuseIdentifier(const std::string& identifier,
                                                                             const IndexPath&) {
  OV_ASSERT(cells_.isRegistered(identifier), "unable to dequeue a cell: register a class for the identifier first");
  return std::static_pointer_cast<CollectionViewCell>(cells_.dequeue(identifier));
}

std::shared_ptr<CollectionReusableView> CollectionView::dequeueReusableSupplementaryViewOfKind(
    const std::string& kind, const std::string& identifier, const IndexPath&) {
  auto& queue = supplementaries_[kind];
  OV_ASSERT(queue.isRegistered(identifier), "unable to dequeue a supplementary view: register a class first");
  return std::static_pointer_cast<CollectionReusableView>(queue.dequeue(identifier));
}

// Data ----------------------------------------------------------------------------------------

void CollectionView::loadCounts() {
  loaded_ = true;
  counts_.clear();
  auto ds = dataSource();
  const int64_t n = ds ? std::max<int64_t>(0, ds->numberOfSectionsInCollectionView(*this)) : 0;
  for (int64_t s = 0; s < n; ++s) counts_.push_back(std::max<int64_t>(0, ds->numberOfItemsInSection(*this, s)));
}

int64_t CollectionView::numberOfSections() {
  if (!loaded_) loadCounts();
  return int64_t(counts_.size());
}

int64_t CollectionView::numberOfItemsInSection(int64_t section) {
  if (!loaded_) loadCounts();
  return section >= 0 && size_t(section) < counts_.size() ? counts_[size_t(section)] : 0;
}

bool CollectionView::validItem(const IndexPath& p) const {
  return p.section >= 0 && size_t(p.section) < counts_.size() && p.row >= 0 && p.row < counts_[size_t(p.section)];
}

void CollectionView::reloadData() {
  retireAll();
  pending_.reset();
  selected_.clear();
  loaded_ = false;
  layoutInvalidated();
}

void CollectionView::reloadItemsAtIndexPaths(const std::vector<IndexPath>& paths) {
  for (auto& p : paths) pending().reloadedRows.insert(p);
  flush();
}

void CollectionView::insertItemsAtIndexPaths(const std::vector<IndexPath>& paths) {
  pending().insertedRows.insert(paths.begin(), paths.end());
  flush();
}

void CollectionView::deleteItemsAtIndexPaths(const std::vector<IndexPath>& paths) {
  pending().deletedRows.insert(paths.begin(), paths.end());
  flush();
}

void CollectionView::moveItemAtIndexPath(const IndexPath& from, const IndexPath& to) {
  pending().movedRows[from] = to;
  flush();
}

void CollectionView::insertSections(const std::set<int64_t>& sections) {
  pending().insertedSections.insert(sections.begin(), sections.end());
  flush();
}

void CollectionView::deleteSections(const std::set<int64_t>& sections) {
  pending().deletedSections.insert(sections.begin(), sections.end());
  flush();
}

void CollectionView::reloadSections(const std::set<int64_t>& sections) {
  pending().reloadedSections.insert(sections.begin(), sections.end());
  flush();
}

void CollectionView::performBatchUpdates(const std::function<void()>& updates,
                                         const std::function<void(bool)>& completion) {
  ++batchDepth_;
  if (updates) updates();
  --batchDepth_;
  flush();
  if (completion) completion(true);
}

ListUpdate& CollectionView::pending() {
  if (!pending_) pending_.emplace();
  return *pending_;
}

void CollectionView::flush() {
  if (batchDepth_ > 0 || !pending_) return;
  ListUpdate u = std::move(*pending_);
  pending_.reset();
  applyUpdate(u);
}

void CollectionView::applyUpdate(const ListUpdate& u) {
  if (!loaded_) return layoutInvalidated();  // nothing shows yet
  const std::vector<int64_t> before = counts_;
  loadCounts();
  std::string why;
  auto remap = ListRemap::make(u, before, counts_, &why);
  if (!remap) {
    foundation::log::error("collection view: the update does not match the data source ({}); reloading every item",
                           why);
    reloadData();
    return;
  }
  std::map<IndexPath, CollectionViewCellPtr> kept;
  for (auto& [p, cell] : std::map<IndexPath, CollectionViewCellPtr>(std::move(visible_))) {
    if (auto to = remap->destination(p)) kept[*to] = cell;
    else retireCell(p, cell);
  }
  visible_ = std::move(kept);
  for (auto& [key, view] : std::exchange(visibleSupplementary_, {})) retireSupplementary(key.first, view);
  std::set<IndexPath> selected;
  for (auto& p : selected_)
    if (auto to = remap->destination(p)) selected.insert(*to);
  selected_ = std::move(selected);
  for (auto& [p, cell] : visible_) cell->setSelected(selected_.count(p) != 0);
  // Items only deleted or inserted: a layout that can move its own frames keeps the rest.
  if (layoutValid_ && u.rowsOnly() && layout_->applyItemUpdates(u.deletedRows, u.insertedRows)) {
    placing_ = true;  // as in ensureLayout: the placing below follows
    setContentSize(layout_->collectionViewContentSize());
    placing_ = false;
  } else {
    layoutValid_ = false;
  }
  layoutVisible();
}

// Layout and display --------------------------------------------------------------------------

void CollectionView::ensureLayout() {
  // A data source that went away leaves no items (it is held weakly).
  if (loaded_ && dataSource_.expired() && !counts_.empty()) {
    retireAll();
    loaded_ = false;
    layoutValid_ = false;
  }
  if (!loaded_) loadCounts();
  if (layoutValid_) return;
  layoutValid_ = true;
  layout_->prepareLayout();
  setContentSize(layout_->collectionViewContentSize());
}

void CollectionView::layoutSubviews() {
  ScrollView::layoutSubviews();
  layoutVisible();
}

void CollectionView::didScroll() {
  if (!placing_) layoutVisible();
}

void CollectionView::boundsSizeChanged() {
  ScrollView::boundsSizeChanged();
  if (layout_->shouldInvalidateLayoutForBoundsChange(bounds())) layoutValid_ = false;
}

void CollectionView::apply(const CollectionViewLayoutAttributes& a, View& view) {
  view.setFrame(a.frame);
  view.setAlpha(a.alpha);
  view.setHidden(a.hidden);
}

void CollectionView::layoutVisible() {
  if (placing_) return;
  placing_ = true;
  ensureLayout();
  const auto attributes = layout_->layoutAttributesForElementsInRect(bounds());
  std::set<IndexPath> cellsWanted;
  std::set<SupplementaryKey> viewsWanted;
  for (auto& a : attributes) {
    if (a.isCell()) cellsWanted.insert(a.indexPath);
    else viewsWanted.insert({a.kind, a.indexPath});
  }
  // What left goes first, so that what enters can take its views.
  for (auto it = visible_.begin(); it != visible_.end();) {
    if (cellsWanted.count(it->first)) {
      ++it;
      continue;
    }
    auto [p, cell] = *it;
    it = visible_.erase(it);
    retireCell(p, cell);
  }
  for (auto it = visibleSupplementary_.begin(); it != visibleSupplementary_.end();) {
    if (viewsWanted.count(it->first)) {
      ++it;
      continue;
    }
    retireSupplementary(it->first.first, it->second);
    it = visibleSupplementary_.erase(it);
  }

  auto ds = dataSource();
  auto d = delegate();
  for (auto& a : attributes) {
    if (a.isCell()) {
      if (auto it = visible_.find(a.indexPath); it != visible_.end()) {
        apply(a, *it->second);
        continue;
      }
      OV_ASSERT(ds, "a collection view with items needs a data source");
      auto cell = ds->cellForItemAtIndexPath(*this, a.indexPath);
      OV_ASSERT(cell, "the collection view's data source returned no cell");
      if (cell->superview().get() != this) insertSubview(cell, 0);
      apply(a, *cell);
      cell->setSelected(selected_.count(a.indexPath) != 0);
      cell->layoutIfNeeded();
      visible_[a.indexPath] = cell;
      if (d) d->willDisplayCell(*this, *cell, a.indexPath);
    } else {
      const SupplementaryKey key{a.kind, a.indexPath};
      if (auto it = visibleSupplementary_.find(key); it != visibleSupplementary_.end()) {
        apply(a, *it->second);
        continue;
      }
      auto view = ds ? ds->viewForSupplementaryElementOfKind(*this, a.kind, a.indexPath) : nullptr;
      if (!view) continue;
      if (view->superview().get() != this) addSubview(view);
      apply(a, *view);
      view->layoutIfNeeded();
      visibleSupplementary_[key] = view;
    }
  }
  placing_ = false;
}

void CollectionView::retireCell(const IndexPath& p, const CollectionViewCellPtr& cell) {
  if (auto d = delegate()) d->didEndDisplayingCell(*this, *cell, p);
  cell->setHighlighted(false);
  if (cell->reuseIdentifier().empty()) return cell->removeFromSuperview();
  cell->setHidden(true);
  cells_.enqueue(cell);
}

void CollectionView::retireSupplementary(const std::string& kind, const std::shared_ptr<CollectionReusableView>& view) {
  view->removeFromSuperview();
  if (auto it = supplementaries_.find(kind); it != supplementaries_.end()) it->second.enqueue(view);
}

void CollectionView::retireAll() {
  for (auto& [p, cell] : std::exchange(visible_, {})) retireCell(p, cell);
  for (auto& [key, view] : std::exchange(visibleSupplementary_, {})) retireSupplementary(key.first, view);
}

// What shows ----------------------------------------------------------------------------------

CollectionViewCellPtr CollectionView::cellForItemAtIndexPath(const IndexPath& p) const {
  auto it = visible_.find(p);
  return it == visible_.end() ? nullptr : it->second;
}

std::optional<IndexPath> CollectionView::indexPathForCell(const CollectionViewCell& cell) const {
  for (auto& [p, c] : visible_)
    if (c.get() == &cell) return p;
  return std::nullopt;
}

std::vector<CollectionViewCellPtr> CollectionView::visibleCells() const {
  std::vector<CollectionViewCellPtr> out;
  for (auto& [p, c] : visible_) out.push_back(c);
  return out;
}

std::vector<IndexPath> CollectionView::indexPathsForVisibleItems() const {
  std::vector<IndexPath> out;
  for (auto& [p, c] : visible_) out.push_back(p);
  return out;
}

std::shared_ptr<CollectionReusableView> CollectionView::supplementaryViewForElementKind(const std::string& kind,
                                                                                        const IndexPath& p) const {
  auto it = visibleSupplementary_.find({kind, p});
  return it == visibleSupplementary_.end() ? nullptr : it->second;
}

std::optional<IndexPath> CollectionView::indexPathForItemAtPoint(Point p) {
  ensureLayout();
  for (auto& a : layout_->layoutAttributesForElementsInRect(Rect(p.x, p.y, 1, 1)))
    if (a.isCell() && a.frame.contains(p)) return a.indexPath;
  return std::nullopt;
}

std::optional<CollectionViewLayoutAttributes> CollectionView::layoutAttributesForItemAtIndexPath(const IndexPath& p) {
  ensureLayout();
  return layout_->layoutAttributesForItemAtIndexPath(p);
}

void CollectionView::scrollToItemAtIndexPath(const IndexPath& p, CollectionViewScrollPosition position, bool animated) {
  auto a = layoutAttributesForItemAtIndexPath(p);
  if (!a) {
    foundation::log::warn("collection view: no item {}.{} to scroll to", p.section, p.row);
    return;
  }
  const Rect r = a->frame, view = bounds();
  const EdgeInsets in = adjustedContentInset();
  Point target = contentOffset();
  using P = CollectionViewScrollPosition;
  switch (position) {
    case P::Top: target.y = r.minY() - in.top; break;
    case P::CenteredVertically: target.y = r.midY() - view.height() / 2; break;
    case P::Bottom: target.y = r.maxY() - view.height() + in.bottom; break;
    case P::Left: target.x = r.minX() - in.left; break;
    case P::CenteredHorizontally: target.x = r.midX() - view.width() / 2; break;
    case P::Right: target.x = r.maxX() - view.width() + in.right; break;
    case P::None: return scrollRectToVisible(r, animated);
  }
  const Point min = minContentOffset(), max = maxContentOffset();
  setContentOffset({std::clamp(target.x, min.x, max.x), std::clamp(target.y, min.y, max.y)}, animated);
}

// Selection -----------------------------------------------------------------------------------

void CollectionView::selectItemAtIndexPath(const std::optional<IndexPath>& p, bool animated,
                                           CollectionViewScrollPosition position) {
  if (!loaded_) loadCounts();
  if (!p) {
    for (auto q : std::set<IndexPath>(selected_)) deselectItemAtIndexPath(q);
    return;
  }
  if (!validItem(*p)) {
    foundation::log::warn("collection view: no item {}.{} to select", p->section, p->row);
    return;
  }
  if (!allowsMultiple_)
    for (auto q : std::set<IndexPath>(selected_))
      if (q != *p) deselectItemAtIndexPath(q);
  selected_.insert(*p);
  if (auto cell = cellForItemAtIndexPath(*p)) cell->setSelected(true);
  if (position != CollectionViewScrollPosition::None) scrollToItemAtIndexPath(*p, position, animated);
}

void CollectionView::deselectItemAtIndexPath(const IndexPath& p, bool) {
  if (!selected_.erase(p)) return;
  if (auto cell = cellForItemAtIndexPath(p)) cell->setSelected(false);
}

void CollectionView::itemTappedAtPoint(Point contentPoint) {
  if (!allowsSelection_) return;
  auto tapped = indexPathForItemAtPoint(contentPoint);
  if (!tapped) return;
  auto d = delegate();
  auto deselect = [&](const IndexPath& q) {
    if (d && !d->shouldDeselectItemAtIndexPath(*this, q)) return;
    deselectItemAtIndexPath(q);
    if (d) d->didDeselectItemAtIndexPath(*this, q);
  };
  if (allowsMultiple_ && selected_.count(*tapped)) return deselect(*tapped);
  if (d && !d->shouldSelectItemAtIndexPath(*this, *tapped)) return;
  if (!allowsMultiple_)
    for (auto q : std::set<IndexPath>(selected_))
      if (q != *tapped) deselect(q);
  selected_.insert(*tapped);
  if (auto cell = cellForItemAtIndexPath(*tapped)) cell->setSelected(true);
  if (d) d->didSelectItemAtIndexPath(*this, *tapped);
}

}  // namespace ui
