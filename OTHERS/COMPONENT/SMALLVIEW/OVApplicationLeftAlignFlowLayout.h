#pragma once
// A flow layout that packs each row's items from the left edge with the minimum spacing, leaving
// the rest of the row empty; rows, headers and footers stay where the flow layout puts them.
// Each item's place derives from its predecessor's, back to the section's first: meant for short
// tag lists. Main thread only.

#include "UIKit/Lists/CollectionViewFlowLayout.h"

// Moves the frame's left edge to the inset's left.
void leftAlignFrameWithSectionInset(ui::CollectionViewLayoutAttributes& attributes, const ui::EdgeInsets& inset);

class OVApplicationLeftAlignFlowLayout : public ui::CollectionViewFlowLayout {
 public:
  std::vector<ui::CollectionViewLayoutAttributes> layoutAttributesForElementsInRect(const ui::Rect& rect) const override;
  std::optional<ui::CollectionViewLayoutAttributes> layoutAttributesForItemAtIndexPath(const ui::IndexPath& p) const override;

  double evaluatedMinimumInteritemSpacingForSectionAtIndex(int64_t section) const {
    return minimumInteritemSpacingForSection(section);
  }
  ui::EdgeInsets evaluatedSectionInsetForItemAtIndex(int64_t section) const { return insetForSection(section); }
};
