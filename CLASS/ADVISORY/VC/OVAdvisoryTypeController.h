#pragma once
// A flat list of the notification types with their unread counts, the announcements first;
// a tap opens the type's list by its route and clears the badge. Behind "/message/type". Main
// thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

class OVAdvisoryTypeController : public OVApplicationBaseTableViewController {
 public:
  void viewDidLoad() override;
  int64_t noticeUnreadCount = 0;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 2; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
};
