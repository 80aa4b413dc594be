// Table and collection views' touches: a lift on the content selects what is under it.
#include "UIKit/CollectionView.h"
#include "UIKit/TableView.h"
#include "UIKit/Touch.h"

namespace ui {

void TableView::touchesEnded(const TouchSet& touches, const TouchEvent&) {
  if (touches.empty() || touchCaughtMovingContent()) return;
  rowTappedAtPoint(touches.front()->locationInView(this));
}

void CollectionView::touchesEnded(const TouchSet& touches, const TouchEvent&) {
  if (touches.empty() || touchCaughtMovingContent()) return;
  itemTappedAtPoint(touches.front()->locationInView(this));
}

}  // namespace ui
