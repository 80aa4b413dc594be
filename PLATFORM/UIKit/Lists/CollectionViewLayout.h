#pragma once
// Where a collection view's cells and supplementary views go: a layout works out the frames
// once per invalidation (prepareLayout) and answers for a rectangle or for one element.
// Attributes are plain values, so a subclass may take its base's answer and change a copy.
// The collection view owns its layout; the layout's back reference is plain and cleared when
// the view lets it go. Main thread only.

#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Lists/IndexPath.h"

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace ui {

class CollectionView;

enum class CollectionElementCategory { Cell, SupplementaryView };

inline const std::string kCollectionElementKindSectionHeader = "CollectionElementKindSectionHeader";
inline const std::string kCollectionElementKindSectionFooter = "CollectionElementKindSectionFooter";

// Where one element goes: the item or section it stands for, its frame, and its look.
struct CollectionViewLayoutAttributes {
  IndexPath indexPath;
  Rect frame;
  CollectionElementCategory category = CollectionElementCategory::Cell;
  std::string kind;  // empty for cells
  double alpha = 1;
  bool hidden = false;

  bool isCell() const { return category == CollectionElementCategory::Cell; }
  friend bool operator==(const CollectionViewLayoutAttributes&, const CollectionViewLayoutAttributes&) = default;
};

// The base every layout derives from; answers must stay the same until the next invalidation.
class CollectionViewLayout {
 public:
  CollectionViewLayout() = default;
  virtual ~CollectionViewLayout() = default;
  CollectionViewLayout(const CollectionViewLayout&) = delete;
  CollectionViewLayout& operator=(const CollectionViewLayout&) = delete;

  CollectionView* collectionView() const { return collectionView_; }

  // Works out the layout from the collection view's counts and size; runs after invalidation.
  virtual void prepareLayout() {}
  virtual Size collectionViewContentSize() const = 0;
  virtual std::vector<CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const Rect& rect) const = 0;
  virtual std::optional<CollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const IndexPath&) const = 0;
  virtual std::optional<CollectionViewLayoutAttributes> layoutAttributesForSupplementaryViewOfKind(
      const std::string& /*kind*/, const IndexPath&) const {
    return std::nullopt;
  }
  // A change of the view's size lays out again when this says so.
  virtual bool shouldInvalidateLayoutForBoundsChange(const Rect& /*newBounds*/) const { return true; }
  // The collection view prepares the layout again before it next asks.
  void invalidateLayout();
  // Item deletions and insertions only (places as ListUpdate names them), already checked against
  // the data source, on a layout prepared before them: true when the layout moved its own frames,
  // so that it need not be prepared again. A layout that cannot says false.
  virtual bool applyItemUpdates(const std::set<IndexPath>& /*deleted*/, const std::set<IndexPath>& /*inserted*/) {
    return false;
  }

 private:
  friend class CollectionView;
  CollectionView* collectionView_ = nullptr;
};

}  // namespace ui
