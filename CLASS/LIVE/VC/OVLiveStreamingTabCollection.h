#pragma once
// The list of a live room tab: a vertical collection in place of the tab's own table, filling the
// tab's view, without a scroll indicator. Main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "UIKit/Lists/CollectionView.h"

#include <memory>

std::shared_ptr<ui::CollectionView> OVLiveMakeTabCollection(OVApplicationCommonPagerChildViewController& tab,
                                                            double lineSpacing, double itemSpacing,
                                                            const ui::EdgeInsets& inset, const ui::Color& background);
