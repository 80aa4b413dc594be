#include "UIKit/Lists/TableView.h"

#include "UIKit/Views/Button.h"

#include <algorithm>
#include <cmath>

// Swipe to delete: a row dragged to the left uncovers its delete action at the right edge.

namespace ui {

std::optional<std::string> TableView::swipeActionTitle(const IndexPath& p) const {
  auto ds = dataSource();
  auto d = delegate();
  auto& self = const_cast<TableView&>(*this);
  if (!ds || !d || !validRow(p) || !ds->canEditRowAtIndexPath(self, p)) return std::nullopt;
  if (d->editingStyleForRowAtIndexPath(self, p) != TableViewCellEditingStyle::Delete) return std::nullopt;
  return d->titleForDeleteConfirmationButtonForRowAtIndexPath(self, p);
}

bool TableView::swipeCanBegin(Point start, Point moved) const {
  if (editing_ || std::fabs(moved.x) <= std::fabs(moved.y)) return false;
  auto row = indexPathForRowAtPoint(start);
  if (!row) return false;
  // A closed row opens to the left; an open one also closes to the right.
  if (moved.x > 0 && swiped_ != row) return false;
  return swipeActionTitle(*row).has_value();
}

std::optional<IndexPath> TableView::swipedOpenRow() const {
  if (!swiped_ || swipeActionWidth_ <= 0 || swipeOffset_ < swipeActionWidth_) return std::nullopt;
  return swiped_;
}

void TableView::swipeDragChanged(PanGestureRecognizer& pan) {
  using S = GestureRecognizerState;
  const Point now = pan.locationInView(this), moved = pan.translationInView(this);
  if (pan.state() == S::Began) {
    auto row = indexPathForRowAtPoint({now.x - moved.x, now.y - moved.y});
    auto title = row ? swipeActionTitle(*row) : std::nullopt;
    if (!title) return;
    if (swiped_ != row) closeSwipe();
    if (!swipeAction_) {
      swipeAction_ = std::make_shared<Button>();
      swipeAction_->setBackgroundColor(Color::rgb255(215, 0, 21));  // the destructive red in its increased-contrast tone, for the white title
      swipeAction_->setTitleColor(Color::whiteColor());
      swipeAction_->titleLabel()->setFont(Font::systemFont(15));
      swipeAction_->addTarget([this](Control&, ControlEvent) { commitSwipe(); }, ControlEventTouchUpInside);
    }
    swipeAction_->setTitle(*title);
    swipeActionWidth_ = std::max(kSwipeActionMinimumWidth,
                                 std::ceil(swipeAction_->intrinsicContentSize().width) + 2 * kSwipeActionPadding);
    swiped_ = row;
    swipeDragStart_ = swipeOffset_;
  }
  if (!swiped_) return;
  const double offset = std::clamp(swipeDragStart_ - moved.x, 0.0, swipeActionWidth_);
  if (pan.state() == S::Began || pan.state() == S::Changed) return placeSwipe(offset);
  const double speed = pan.velocityInView(this).x;
  const bool open = pan.state() == S::Ended &&
                    (speed < -kSwipeFlingSpeed || (speed <= kSwipeFlingSpeed && offset >= swipeActionWidth_ / 2));
  if (open) placeSwipe(swipeActionWidth_);
  else closeSwipe();
}

void TableView::placeSwipe(double offset) {
  auto cell = swiped_ ? cellForRowAtIndexPath(*swiped_) : nullptr;
  if (!cell) {
    // Its row went out of view or away.
    swiped_.reset();
    swipeOffset_ = 0;
    if (swipeAction_) swipeAction_->removeFromSuperview();
    return;
  }
  swipeOffset_ = offset;
  const Rect row = rectForRowAtIndexPath(*swiped_);
  cell->setFrame({row.minX() - offset, row.minY(), row.width(), row.height()});
  if (swipeAction_->superview().get() != this) addSubview(swipeAction_);
  else bringSubviewToFront(*swipeAction_);
  swipeAction_->setFrame({row.maxX() - offset, row.minY(), swipeActionWidth_, row.height()});
}

void TableView::closeSwipe() {
  if (!swiped_) return;
  const IndexPath row = *swiped_;
  swiped_.reset();
  swipeOffset_ = 0;
  if (swipeAction_) swipeAction_->removeFromSuperview();
  if (auto cell = cellForRowAtIndexPath(row)) cell->setFrame(rectForRowAtIndexPath(row));
}

void TableView::commitSwipe() {
  if (!swiped_) return;
  const IndexPath row = *swiped_;
  closeSwipe();
  commitEditingForRowAtIndexPath(row);
}

ViewPtr TableView::hitTest(Point point) {
  auto hit = ScrollView::hitTest(point);
  // While a row's action shows, a touch anywhere else belongs to the table, which closes it.
  if (!swiped_ || !hit || (swipeAction_ && (hit == swipeAction_ || hit->isDescendantOf(*swipeAction_)))) return hit;
  return shared_from_this();
}

}  // namespace ui
