#include "UIKit/CollectionViewLayout.h"

#include "UIKit/CollectionView.h"

namespace ui {

void CollectionViewLayout::invalidateLayout() {
  if (collectionView_) collectionView_->layoutInvalidated();
}

}  // namespace ui
