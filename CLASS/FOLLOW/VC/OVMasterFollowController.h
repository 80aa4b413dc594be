#pragma once
// Stand-in for the copy-trading feed until the feed lands: the rows it is given (master, side,
// symbol, lots, open price, copiers, and a Follow button that starts the copy), shown as one page
// of a paged host. It loads nothing itself and has no filter panel yet, so its filter reads ""
// once its view has loaded.
// The host owns it; it holds the host weakly. Main thread only.

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVMasterFollowController : public OVApplicationCommonPagerChildViewController {
 public:
  static constexpr double kRowHeight = 64;

  void viewDidLoad() override;
  void setWeakSuperVC(const std::shared_ptr<ui::ViewController>& host) { weakSuperVC_ = host; }
  std::shared_ptr<ui::ViewController> weakSuperVC() const { return weakSuperVC_.lock(); }
  void setDataSourceArray(const std::vector<std::shared_ptr<OVMasterFollowListModel>>& follows);
  void setPageNo(uint64_t page) { pageNo = page; }
  void reloadData();

  // Symbol mode: the orders published on one symbol. A new code starts again from the first page.
  bool quotationFlag = false;
  void setSymbolCode(const std::string& code);
  const std::string& symbolCode() const { return symbolCode_; }

  // The current filter: none until the view has loaded.
  std::optional<std::string> category, orderCondition;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(dataSourceArray.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return kRowHeight; }

 private:
  // The row's Follow button; none on the user's own order.
  ui::ViewPtr p_followButton(const std::shared_ptr<OVMasterFollowListModel>& order);
  std::weak_ptr<ui::ViewController> weakSuperVC_;
  std::string symbolCode_;
};
