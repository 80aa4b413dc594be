#pragma once
// What a collection view asks of its data source (items, cells, supplementary views) and
// tells or asks its delegate (selection, display); the flow layout's questions (sizes,
// insets, spacings) extend the delegate. Optional questions answer std::nullopt by default,
// which leaves the layout's own property in force. Held weakly; main thread only.

#include "UIKit/Lists/CollectionViewCell.h"
#include "UIKit/Lists/CollectionViewLayout.h"
#include "UIKit/Lists/IndexPath.h"
#include "UIKit/Views/ScrollView.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace ui {

class CollectionView;

// The items in sections and the views that show them.
class CollectionViewDataSource {
 public:
  virtual ~CollectionViewDataSource() = default;
  virtual int64_t numberOfSectionsInCollectionView(CollectionView&) { return 1; }
  virtual int64_t numberOfItemsInSection(CollectionView&, int64_t /*section*/) { return 0; }
  // Must give a cell for every item it is asked for.
  virtual CollectionViewCellPtr cellForItemAtIndexPath(CollectionView&, const IndexPath&) = 0;
  // Headers, footers and other kinds the layout places; nothing leaves the place empty.
  virtual std::shared_ptr<CollectionReusableView> viewForSupplementaryElementOfKind(CollectionView&,
                                                                                   const std::string& /*kind*/,
                                                                                   const IndexPath&) {
    return nullptr;
  }
};

// Selection and display calls; the scroll calls come through the same object.
class CollectionViewDelegate : public ScrollViewDelegate {
 public:
  virtual bool shouldSelectItemAtIndexPath(CollectionView&, const IndexPath&) { return true; }
  virtual void didSelectItemAtIndexPath(CollectionView&, const IndexPath&) {}
  virtual bool shouldDeselectItemAtIndexPath(CollectionView&, const IndexPath&) { return true; }
  virtual void didDeselectItemAtIndexPath(CollectionView&, const IndexPath&) {}
  virtual void willDisplayCell(CollectionView&, CollectionViewCell&, const IndexPath&) {}
  virtual void didEndDisplayingCell(CollectionView&, CollectionViewCell&, const IndexPath&) {}
};

// The flow layout's per-item and per-section questions.
class CollectionViewDelegateFlowLayout : public CollectionViewDelegate {
 public:
  virtual std::optional<Size> sizeForItemAtIndexPath(CollectionView&, CollectionViewLayout&, const IndexPath&) {
    return std::nullopt;
  }
  virtual std::optional<EdgeInsets> insetForSectionAtIndex(CollectionView&, CollectionViewLayout&, int64_t) {
    return std::nullopt;
  }
  virtual std::optional<double> minimumLineSpacingForSectionAtIndex(CollectionView&, CollectionViewLayout&, int64_t) {
    return std::nullopt;
  }
  virtual std::optional<double> minimumInteritemSpacingForSectionAtIndex(CollectionView&, CollectionViewLayout&,
                                                                         int64_t) {
    return std::nullopt;
  }
  virtual std::optional<Size> referenceSizeForHeaderInSection(CollectionView&, CollectionViewLayout&, int64_t) {
    return std::nullopt;
  }
  virtual std::optional<Size> referenceSizeForFooterInSection(CollectionView&, CollectionViewLayout&, int64_t) {
    return std::nullopt;
  }
};

}  // namespace ui
