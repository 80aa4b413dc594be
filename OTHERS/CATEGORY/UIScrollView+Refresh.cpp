#include "CATEGORY/UIScrollView+Refresh.h"

#include "CATEGORY/OVCommon.h"
#include "Foundation/Bundle.h"

namespace {
constexpr double kLoadingCycle = 1.5;

std::vector<ui::ImagePtr> loadingFrames() {
  const auto path = foundation::Bundle::pathForResource("loading", "gif");
  return path ? OVCommon::imagesFrom(path->string()) : std::vector<ui::ImagePtr>{};
}
}  // namespace

void ov_addPullDownRefresh(const std::shared_ptr<ui::ScrollView>& view, std::function<void()> block) {
  if (ui::RefreshHeader::of(*view)) return;
  auto header = ui::RefreshHeader::install(view, std::move(block));
  header->lastUpdatedTimeLabel()->setHidden(true);
  header->stateLabel()->setHidden(true);
  const auto frames = loadingFrames();
  for (auto state : {ui::RefreshState::Idle, ui::RefreshState::Pulling, ui::RefreshState::Refreshing,
                     ui::RefreshState::WillRefresh, ui::RefreshState::NoMoreData})
    header->setImages(state, frames, kLoadingCycle);
}

void ov_addPullInfinite(const std::shared_ptr<ui::ScrollView>& view, std::function<void()> block) {
  if (ui::LoadMoreFooter::of(*view)) return;
  auto footer = ui::LoadMoreFooter::install(view, std::move(block));
  footer->setTitle(ui::RefreshState::Idle, "");
  footer->setTitle(ui::RefreshState::NoMoreData, "");
}

std::shared_ptr<ui::RefreshHeader> refreshHeadView(const ui::ScrollView& view) { return ui::RefreshHeader::of(view); }

void ov_startPullDown(const ui::ScrollView& view) {
  if (auto footer = ui::LoadMoreFooter::of(view); footer && footer->isRefreshing()) footer->endRefreshing();
  if (auto header = ui::RefreshHeader::of(view)) header->beginRefreshing();
}

void ov_stopPullDown(const ui::ScrollView& view) {
  if (auto header = ui::RefreshHeader::of(view); header && header->isRefreshing()) header->endRefreshing();
  if (auto footer = ui::LoadMoreFooter::of(view); footer && footer->isRefreshing()) footer->endRefreshing();
}

void ov_startInfinite(const ui::ScrollView& view) {
  if (auto footer = ui::LoadMoreFooter::of(view)) footer->beginRefreshing();
  if (auto header = ui::RefreshHeader::of(view); header && header->isRefreshing()) header->endRefreshing();
}

void ov_stopInfinite(const ui::ScrollView& view) {
  if (auto header = ui::RefreshHeader::of(view)) header->endRefreshing();
  if (auto footer = ui::LoadMoreFooter::of(view)) footer->endRefreshing();
}

void ov_enableInfinite(const ui::ScrollView& view, bool enable) {
  auto footer = ui::LoadMoreFooter::of(view);
  if (!footer) return;
  if (enable) {
    footer->resetNoMoreData();
  } else {
    footer->endRefreshing();
    footer->endRefreshingWithNoMoreData();
  }
}

void ov_stopRefreshAndInfinite(const ui::ScrollView& view) {
  ov_stopPullDown(view);
  ov_stopInfinite(view);
}
