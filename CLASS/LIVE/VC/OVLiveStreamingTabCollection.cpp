#include "LIVE/VC/OVLiveStreamingTabCollection.h"

#include "UIKit/Layout/Constraint.h"
#include "UIKit/Lists/CollectionViewFlowLayout.h"

std::shared_ptr<ui::CollectionView> OVLiveMakeTabCollection(OVApplicationCommonPagerChildViewController& tab,
                                                            double lineSpacing, double itemSpacing,
                                                            const ui::EdgeInsets& inset, const ui::Color& background) {
  // The list is a collection; the inherited table stays out of sight.
  tab.tableView()->setHidden(true);
  auto layout = std::make_shared<ui::CollectionViewFlowLayout>();
  layout->setMinimumLineSpacing(lineSpacing);
  layout->setMinimumInteritemSpacing(itemSpacing);
  auto collection = std::make_shared<ui::CollectionView>(ui::Rect{}, layout);
  collection->setBackgroundColor(background);
  collection->setShowsVerticalScrollIndicator(false);
  collection->setContentInset(inset);
  collection->setContentOffset({-inset.left, -inset.top});  // resting at the top-left edge, inside the insets
  auto root = tab.view();
  root->addSubview(collection);
  ui::makeConstraints(*collection, [&](ui::ConstraintMaker& make) { make.edges().equalTo(root); });
  return collection;
}
