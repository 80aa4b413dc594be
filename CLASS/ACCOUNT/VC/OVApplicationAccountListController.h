#pragma once
// The trading-account chooser: a demo row and a live row, each with its state, whose buttons start
// the trading-account manager's demo or live opening. Rows read the manager each time the chooser
// appears. Leaving for any screen but customer service takes the chooser out of the stack, so
// going back from there returns to the screen that pushed it. Pushed with the bottom bar hidden by
// the trade gate and the Trade tab's no-account placeholder; returns nothing. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>

namespace ui {
class Button;
}

class OVApplicationAccountListController : public OVApplicationBaseTableViewController {
 public:
  OVApplicationAccountListController() = default;

  // Set by the help link only; cleared each time the chooser appears.
  bool shouldKeep = false;
  std::shared_ptr<ui::Button> helpButton;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidDisappear(bool animated) override;

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 2; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

  // Actions ---
  void p_openDemoAccount();
  void p_openLiveAccount();
  void p_onNeedHelpAction();
};
