#pragma once
// The price-alert messages, 20 a page, each with a link to its symbol's page; every request
// covers the list with the loading state, and a failed first page offers a retry from page 1.
// Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

class OVAdvisoryQuotationController : public OVApplicationBaseTableViewController {
 public:
  static constexpr std::uint64_t kPageSize = 20;
  void viewDidLoad() override;
  void p_request();

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(dataSourceArray.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<ui::IndexPath> willSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return std::nullopt;
  }
};
