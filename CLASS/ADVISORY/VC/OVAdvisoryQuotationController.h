#pragma once
// The price-alert messages, 20 a page, each with a link to its symbol's page; every request
// covers the list with the loading state, and a failed first page offers a retry from page 1.
// Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "BASE/OVUnselectableRowList.h"

class OVAdvisoryQuotationController : public OVUnselectableRowList<OVApplicationBaseTableViewController> {
 public:
  static constexpr std::uint64_t kPageSize = 20;
  void viewDidLoad() override;
  void p_request();

  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
};
