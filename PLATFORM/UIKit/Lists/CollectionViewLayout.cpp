#include "UIKit/Lists/CollectionViewLayout.h"

#include "UIKit/Lists/CollectionView.h"

namespace ui {

void CollectionViewLayout::invalidateLayout() {
  if (collectionView_) collectionView_->layoutInvalidated();
}

}  // namespace ui
