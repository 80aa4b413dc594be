#pragma once
// The standard collection layout: items flow in lines across the view (rows when scrolling
// vertically, columns when horizontally), each line as tall as its tallest item with the items
// centred in it; a line of several items spreads them to both edges of the section's insets,
// a lone item stands in the middle, and the last line after one of several items keeps the
// columns of that line (from the left edge, with its gap). Sections stack with their header, insets and footer. Sizes
// and spacings come from the layout's properties or, per item and section, from the
// collection view's delegate when it answers. Main thread only.

#include "UIKit/Lists/CollectionViewLayout.h"

#include <memory>
#include <set>

namespace ui {

class CollectionViewDelegateFlowLayout;

enum class CollectionViewScrollDirection { Vertical, Horizontal };

// Owned by its collection view; prepareLayout works out every frame at once. Item deletions and
// insertions lay out again only from the line before the first change (the items before it keep
// their frames and sizes); a change of width, insets, spacings, headers, footers or sections
// prepares everything. A subclass that changes frames in prepareLayout overrides applyItemUpdates
// to say false.
class CollectionViewFlowLayout : public CollectionViewLayout {
 public:
  // Properties: a change lays out again.
  Size itemSize() const { return itemSize_; }
  void setItemSize(Size s);
  double minimumLineSpacing() const { return lineSpacing_; }
  void setMinimumLineSpacing(double d);
  double minimumInteritemSpacing() const { return interitemSpacing_; }
  void setMinimumInteritemSpacing(double d);
  EdgeInsets sectionInset() const { return sectionInset_; }
  void setSectionInset(const EdgeInsets& e);
  CollectionViewScrollDirection scrollDirection() const { return direction_; }
  void setScrollDirection(CollectionViewScrollDirection d);
  // Only the extent along the scrolling axis counts; headers and footers span the other.
  Size headerReferenceSize() const { return headerSize_; }
  void setHeaderReferenceSize(Size s);
  Size footerReferenceSize() const { return footerSize_; }
  void setFooterReferenceSize(Size s);

  void prepareLayout() override;
  Size collectionViewContentSize() const override { return contentSize_; }
  std::vector<CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const Rect& rect) const override;
  std::optional<CollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const IndexPath& p) const override;
  std::optional<CollectionViewLayoutAttributes> layoutAttributesForSupplementaryViewOfKind(
      const std::string& kind, const IndexPath& p) const override;
  bool shouldInvalidateLayoutForBoundsChange(const Rect& newBounds) const override;
  bool applyItemUpdates(const std::set<IndexPath>& deleted, const std::set<IndexPath>& inserted) override;

 protected:
  // The delegate's answer for a section, else the property (subclasses pack with these).
  EdgeInsets insetForSection(int64_t section) const;
  double minimumInteritemSpacingForSection(int64_t section) const;
  double minimumLineSpacingForSection(int64_t section) const;

 private:
  struct Line {
    double start, end;  // along the scrolling axis
    size_t first, count;
    double gap;  // between its items, kept by a last line below it
  };
  // A section's spacings in the layout's vertical terms (see the .cpp).
  struct Metrics {
    double header = 0, footer = 0;
    EdgeInsets inset;
    double spacing = 0, lineSpacing = 0;
    friend bool operator==(const Metrics&, const Metrics&) = default;
  };
  struct Section {
    Metrics metrics;
    double top = 0, itemsTop = 0;  // along the scrolling axis
    Rect frame, header, footer;
    std::vector<Rect> items;
    std::vector<Line> lines;
  };
  std::shared_ptr<CollectionViewDelegateFlowLayout> flowDelegate() const;
  double along(const Rect& r, bool end) const;
  Metrics metricsForSection(int64_t section) const;
  double usableWidth() const;
  // Lays out the section's items from line `fromLine` on, then its footer; returns its end.
  double flowSection(int64_t section, Section& sec, size_t fromLine);
  void shiftSection(Section& sec, double by) const;

  Size itemSize_{50, 50};
  double lineSpacing_ = 10, interitemSpacing_ = 10;
  EdgeInsets sectionInset_;
  CollectionViewScrollDirection direction_ = CollectionViewScrollDirection::Vertical;
  Size headerSize_, footerSize_;

  std::vector<Section> sections_;
  Size contentSize_;
  Size preparedFor_;
  double width_ = 0;  // across the scrolling axis, inside the content insets
  bool prepared_ = false;
};

}  // namespace ui
