#pragma once
// Parts the input bar's panels share: the paging strip they scroll and their grey top line.

#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/View.h"

#include <memory>

// A horizontally paging scroll view without indicators, reporting to `delegate`.
std::shared_ptr<ui::ScrollView> chatPanelPagingScrollView(const std::shared_ptr<ui::ScrollViewDelegate>& delegate);
// The 0.5-point #BCBCBC line along a panel's top.
std::shared_ptr<ui::View> chatPanelTopLine();
