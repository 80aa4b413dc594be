#pragma once
// The Trade tab's root for a visitor or a user without a usable trading account: the promotional
// page as the header of an otherwise empty table, so it scrolls when taller than the screen. The
// root tab bar makes a new one on every log-in or account change that calls for it; it listens to
// nothing itself. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>

class OVTradeUnloginView;

class OVTradeUnloginController : public OVApplicationBaseTableViewController {
 public:
  void viewDidLoad() override;
  bool zud_navigationBarHidden() const override { return true; }

  std::shared_ptr<OVTradeUnloginView> unloginView;
};
