#include "UIKit/Lists/TableView.h"

#include "Foundation/Log.h"
#include "UIKit/Gestures/Touch.h"

// Selection, editing and what fingers do on a table: taps, highlights and dragging rows by the grip.

namespace ui {

// Selection -----------------------------------------------------------------------------------

void TableView::setCellSelected(const IndexPath& p, bool selected) {
  if (auto cell = cellForRowAtIndexPath(p)) cell->setSelected(selected);
}

void TableView::selectRowAtIndexPath(const std::optional<IndexPath>& p, bool, TableViewScrollPosition position) {
  if (!p) {
    for (auto q : std::set<IndexPath>(selected_)) deselectRowAtIndexPath(q);
    return;
  }
  if (!loaded_) loadModel();
  if (!validRow(*p)) {
    foundation::log::warn("table view: no row {}.{} to select", p->section, p->row);
    return;
  }
  if (!allowsMultiple_)
    for (auto q : std::set<IndexPath>(selected_))
      if (q != *p) deselectRowAtIndexPath(q);
  selected_.insert(*p);
  setCellSelected(*p, true);
  if (position != TableViewScrollPosition::None) scrollToRowAtIndexPath(*p, position);
}

void TableView::deselectRowAtIndexPath(const IndexPath& p, bool) {
  if (!selected_.erase(p)) return;
  setCellSelected(p, false);
}

std::optional<IndexPath> TableView::indexPathForSelectedRow() const {
  if (selected_.empty()) return std::nullopt;
  return *selected_.begin();
}

std::vector<IndexPath> TableView::indexPathsForSelectedRows() const { return {selected_.begin(), selected_.end()}; }

// Editing -------------------------------------------------------------------------------------

void TableView::setEditing(bool editing, bool) {
  if (editing == editing_) return;
  editing_ = editing;
  for (auto& [p, cell] : visible_) configure(p, *cell);
}

// Reordering by the grip -------------------------------------------------------------------

std::optional<IndexPath> TableView::gripRowAt(Point p) const {
  if (!editing_) return std::nullopt;
  auto row = indexPathForRowAtPoint(p);
  if (!row) return std::nullopt;
  auto cell = cellForRowAtIndexPath(*row);
  if (!cell || !cell->showsReorderControl()) return std::nullopt;
  const Rect r = cell->frame();
  if (p.x < r.maxX() - TableViewCell::kEditingControlWidth || p.x >= r.maxX()) return std::nullopt;
  return row;
}

bool TableView::gestureRecognizerShouldBegin(GestureRecognizer& recognizer) {
  const bool ours = &recognizer == reorderPan_.get(), swiping = &recognizer == swipePan_.get(),
             scrolling = &recognizer == panGestureRecognizer().get();
  if (!ours && !swiping && !scrolling) return ScrollView::gestureRecognizerShouldBegin(recognizer);
  // Where the finger went down: the pan has moved past its slop by now.
  auto& pan = static_cast<PanGestureRecognizer&>(recognizer);
  const Point now = pan.locationInView(this), moved = pan.translationInView(this);
  const Point start{now.x - moved.x, now.y - moved.y};
  if (swiping) return swipeCanBegin(start, moved);
  const bool onGrip = gripRowAt(start).has_value();
  if (ours) return onGrip;
  return !onGrip && !swipeCanBegin(start, moved) && ScrollView::gestureRecognizerShouldBegin(recognizer);
}

IndexPath TableView::reorderDestination(const IndexPath& from, Point p) const {
  // Rows move within their section: a point past either end of it means its first or last row.
  const int64_t last = sections_[size_t(from.section)].rows - 1;
  if (auto at = indexPathForRowAtPoint(p); at && at->section == from.section) return *at;
  const Rect first = rectForRowAtIndexPath({from.section, 0});
  return {from.section, p.y < first.minY() ? 0 : last};
}

void TableView::reorderDragChanged(PanGestureRecognizer& pan) {
  using S = GestureRecognizerState;
  const Point now = pan.locationInView(this), moved = pan.translationInView(this);
  if (pan.state() == S::Began) {
    dragging_ = gripRowAt({now.x - moved.x, now.y - moved.y});
    if (auto cell = dragging_ ? cellForRowAtIndexPath(*dragging_) : nullptr) {
      dragStartFrame_ = cell->frame();
      bringSubviewToFront(*cell);
    }
  }
  if (!dragging_) return;
  auto cell = cellForRowAtIndexPath(*dragging_);
  if (!cell) return;
  if (pan.state() == S::Began || pan.state() == S::Changed) {
    cell->setFrame(dragStartFrame_.offsetBy(0, moved.y));
    return;
  }
  const IndexPath from = *dragging_;
  dragging_.reset();
  cell->setFrame(dragStartFrame_);
  if (pan.state() == S::Ended) reorderRow(from, reorderDestination(from, {dragStartFrame_.midX(), dragStartFrame_.midY() + moved.y}));
}

// Highlight -----------------------------------------------------------------------------------

void TableView::touchesBegan(const TouchSet& touches, const TouchEvent& event) {
  ScrollView::touchesBegan(touches, event);
  if (touches.empty() || highlighted_ || (editing_ ? !allowsSelectionDuringEditing_ : !allowsSelection_)) return;
  auto row = indexPathForRowAtPoint(touches.front()->locationInView(this));
  auto cell = row ? cellForRowAtIndexPath(*row) : nullptr;
  if (!cell || cell->selectionStyle() == TableViewCellSelectionStyle::None) return;
  highlighted_ = row;
  cell->setHighlighted(true);
}

void TableView::touchesEnded(const TouchSet& touches, const TouchEvent& event) {
  ScrollView::touchesEnded(touches, event);
  if (auto cell = highlighted_ ? cellForRowAtIndexPath(*highlighted_) : nullptr) cell->setHighlighted(false);
  highlighted_.reset();
}

void TableView::touchesCancelled(const TouchSet& touches, const TouchEvent& event) {
  ScrollView::touchesCancelled(touches, event);
  if (auto cell = highlighted_ ? cellForRowAtIndexPath(*highlighted_) : nullptr) cell->setHighlighted(false);
  highlighted_.reset();
}

// Entries for the touch layer -------------------------------------------------------------

void TableView::rowTappedAtPoint(Point contentPoint) {
  // A tap beside an uncovered delete action only closes it.
  if (swiped_) return closeSwipe();
  auto tapped = indexPathForRowAtPoint(contentPoint);
  if (!tapped || !validRow(*tapped)) return;
  if (editing_ ? !allowsSelectionDuringEditing_ : !allowsSelection_) return;
  auto d = delegate();
  auto deselect = [&](const IndexPath& q) {
    auto target = d ? d->willDeselectRowAtIndexPath(*this, q) : std::optional<IndexPath>(q);
    if (!target || !selected_.count(*target)) return;
    deselectRowAtIndexPath(*target);
    if (d) d->didDeselectRowAtIndexPath(*this, *target);
  };
  if (allowsMultiple_ && selected_.count(*tapped)) return deselect(*tapped);
  auto target = d ? d->willSelectRowAtIndexPath(*this, *tapped) : tapped;
  if (!target || !validRow(*target)) return;
  if (!allowsMultiple_)
    for (auto q : std::set<IndexPath>(selected_))
      if (q != *target) deselect(q);
  selected_.insert(*target);
  setCellSelected(*target, true);
  if (d) d->didSelectRowAtIndexPath(*this, *target);
}

void TableView::commitEditingForRowAtIndexPath(const IndexPath& p) {
  auto ds = dataSource();
  if (!ds || !validRow(p) || !ds->canEditRowAtIndexPath(*this, p)) return;
  auto d = delegate();
  const auto style = d ? d->editingStyleForRowAtIndexPath(*this, p) : TableViewCellEditingStyle::Delete;
  if (style == TableViewCellEditingStyle::None) return;
  ds->commitEditingStyle(*this, style, p);
}

void TableView::reorderRow(const IndexPath& from, const IndexPath& to) {
  auto ds = dataSource();
  if (!ds || !validRow(from) || from == to || !ds->canMoveRowAtIndexPath(*this, from)) return;
  if (to.section < 0 || to.section >= numberOfSections() || to.row < 0) return;
  const int64_t limit = sections_[size_t(to.section)].rows - (to.section == from.section ? 1 : 0);
  if (to.row > limit) return;
  ds->moveRowAtIndexPath(*this, from, to);
  moveRowAtIndexPath(from, to);
}

}  // namespace ui
