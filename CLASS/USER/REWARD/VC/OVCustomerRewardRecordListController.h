#pragma once
// The base of the bonus record lists (the bonus history's two pages and the message centre's
// cashback pages): one record kind, 20 a page, pull-to-refresh and load-more, covered with the
// loading state while it holds no rows, "Empty_Tip_NoData" when the first page is empty. Taps do
// nothing. The pager owns it; main thread only.

#include "BASE/OVUnselectableRowList.h"
#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <cstdint>
#include <memory>

struct PageLoadConfig;

class OVCustomerRewardRecordListController : public OVUnselectableRowList<OVApplicationCommonPagerChildViewController> {
 public:
  static constexpr int64_t kPageSize = 20;

  void viewDidLoad() override;
  // Loads page `pageNo`.
  void p_getListData();

  // The record at `row`, or none.
  template <class T>
  std::shared_ptr<T> recordAt(int64_t row) const {
    if (row < 0 || size_t(row) >= dataSourceArray.size()) return nullptr;
    return std::dynamic_pointer_cast<T>(dataSourceArray[size_t(row)]);
  }

  // The empty state of every bonus record list.
  static std::shared_ptr<PageLoadConfig> noRecordsConfig();

 protected:
  // The cell class, row height (0: automatic with this estimate) before the first page.
  virtual void p_setupViews(ui::TableView& table) = 0;
  virtual QDLTask requestPage(int64_t pageNo, int64_t pageSize, OVCompletionClosure completion) = 0;
};
