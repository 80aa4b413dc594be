#include "COMPONENT/SMALLVIEW/OVApplicationLeftAlignFlowLayout.h"

#include "UIKit/Lists/CollectionView.h"

void leftAlignFrameWithSectionInset(ui::CollectionViewLayoutAttributes& attributes, const ui::EdgeInsets& inset) {
  attributes.frame.origin.x = inset.left;
}

std::vector<ui::CollectionViewLayoutAttributes> OVApplicationLeftAlignFlowLayout::layoutAttributesForElementsInRect(
    const ui::Rect& rect) const {
  auto all = ui::CollectionViewFlowLayout::layoutAttributesForElementsInRect(rect);
  for (auto& a : all) {
    if (!a.isCell() || !a.kind.empty()) continue;
    if (auto packed = layoutAttributesForItemAtIndexPath(a.indexPath)) a = *packed;
  }
  return all;
}

std::optional<ui::CollectionViewLayoutAttributes> OVApplicationLeftAlignFlowLayout::layoutAttributesForItemAtIndexPath(
    const ui::IndexPath& p) const {
  auto attributes = ui::CollectionViewFlowLayout::layoutAttributesForItemAtIndexPath(p);
  if (!attributes) return attributes;
  const ui::EdgeInsets inset = evaluatedSectionInsetForItemAtIndex(p.section);
  if (p.row == 0) {
    leftAlignFrameWithSectionInset(*attributes, inset);
    return attributes;
  }
  auto previous = layoutAttributesForItemAtIndexPath(ui::IndexPath::forItem(p.row - 1, p.section));
  const double width = collectionView() ? collectionView()->View::frame().width() : 0;
  const ui::Rect band{{inset.left, attributes->frame.minY()}, {width - inset.left - inset.right, attributes->frame.height()}};
  if (previous && previous->frame.intersects(band)) {
    attributes->frame.origin.x = previous->frame.maxX() + evaluatedMinimumInteritemSpacingForSectionAtIndex(p.section);
  } else {
    leftAlignFrameWithSectionInset(*attributes, inset);
  }
  return attributes;
}
