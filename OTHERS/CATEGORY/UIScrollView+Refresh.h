#pragma once
// The application's pull-to-refresh header (the "loading" animation, no text) and load-more
// footer (no text when idle or exhausted) on any scroll view, with the start, stop and
// no-more-data switches the paged-list completion drives. Refresh and load-more never run at
// the same time. The scroll view holds both. Main thread only.

#include "UIKit/Views/RefreshControls.h"

#include <functional>
#include <memory>

// Installs the header unless the view has one (which keeps its first block).
void ov_addPullDownRefresh(const std::shared_ptr<ui::ScrollView>& view, std::function<void()> block);
// Installs the automatic footer unless the view has one.
void ov_addPullInfinite(const std::shared_ptr<ui::ScrollView>& view, std::function<void()> block);
std::shared_ptr<ui::RefreshHeader> refreshHeadView(const ui::ScrollView& view);
void ov_startPullDown(const ui::ScrollView& view);
void ov_stopPullDown(const ui::ScrollView& view);
void ov_startInfinite(const ui::ScrollView& view);
void ov_stopInfinite(const ui::ScrollView& view);
// True: the footer may load again; false: it ends and shows no-more-data.
void ov_enableInfinite(const ui::ScrollView& view, bool enable);
void ov_stopRefreshAndInfinite(const ui::ScrollView& view);
