#include "HOME/VC/OVHomeFeedListController.h"

#include "CATEGORY/UIScrollView+Refresh.h"
#include "HOME/VW/OVAnalyzeHeader.h"
#include "UIKit/Layout/Constraint.h"

void OVHomeFeedListController::p_addChipHeader(std::function<void(const std::string& code)> picked) {
  auto root = view();
  auto weak = foundation::weakSelf(this);
  header = OVAnalyzeHeader::init();
  header->setFilterBlock([weak, picked = std::move(picked)](const std::string& code) {
    auto self = weak.lock();
    if (!self) return;
    picked(code);
    self->pageNo = 1;
    self->dataSourceArray.clear();
    self->tableView()->reloadData();
    self->p_requestPage(1);
  });
  root->addSubview(header);
  ui::makeConstraints(*header, [&](ui::ConstraintMaker& m) {
    m.top().left().right().equalTo(root);
    m.height().equalTo(OVAnalyzeHeader::kHeight);
  });
}

void OVHomeFeedListController::p_setupFeedTable(double top) {
  auto table = tableView();
  auto weak = foundation::weakSelf(this);
  table->setShowsVerticalScrollIndicator(false);
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setContentInset({top, 0, 0, 0});
  // The first row starts under the chip bar, not behind it.
  table->setContentOffset({0, -top});
  ov_addPullInfinite(table, [weak] {
    if (auto self = weak.lock()) self->p_requestPage(self->pageNo + 1);
  });
  ov_addPullDownRefresh(table, [weak] {
    if (auto self = weak.lock()) self->p_requestPage(1);
  });
}

OVCompletionClosure OVHomeFeedListController::p_pageCompletion(std::uint64_t page) {
  if (dataSourceArray.empty()) showSkeleton();
  const std::uint64_t tag = ++generation_;
  auto weak = foundation::weakSelf(this);
  return [weak, tag, page](const OVResponse& response) {
    auto self = weak.lock();
    // A newer request (another chip, symbol or page) owns the list now.
    if (!self || tag != self->generation_) return;
    ov_stopInfinite(*self->tableView());
    const std::uint64_t before = self->pageNo;
    self->pageNo = page;
    auto retry = PageLoadConfig::netErrorConfig([weak, page] {
      if (auto again = weak.lock()) again->p_requestPage(page);
    });
    self->handleResponseResult(response, nullptr, PageLoadConfig::emptyConfig(), retry);
    if (response.responseCode != 200) self->pageNo = before;
  };
}

ui::ViewPtr OVHomeFeedListController::p_hostView() {
  auto host = superWeakVC.lock();
  return host ? host->view() : view();
}
