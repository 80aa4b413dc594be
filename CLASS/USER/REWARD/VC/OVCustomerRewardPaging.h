#pragma once
// The paging the bonus lists share: pull-to-refresh asks for page 1 again, load-more for the
// next page; `request` sends the screen's `pageNo`. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "CATEGORY/UIScrollView+Refresh.h"

#include <functional>
#include <memory>

template <class Screen>
void ovRewardAddPaging(const std::shared_ptr<Screen>& screen, void (Screen::*request)()) {
  std::weak_ptr<Screen> weak = screen;
  auto table = screen->tableView();
  ov_addPullDownRefresh(table, [weak, request] {
    if (auto self = weak.lock()) {
      self->pageNo = 1;
      ((*self).*request)();
    }
  });
  ov_addPullInfinite(table, [weak, request] {
    if (auto self = weak.lock()) {
      self->pageNo += 1;
      ((*self).*request)();
    }
  });
}
