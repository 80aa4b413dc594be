#pragma once
// One category of the add-symbol screen: the catalogue's symbols of that category, each with a
// watch star that adds it to or removes it from the watch list. Owned by the add screen; main
// thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class OVMarketsWatchListSelectCell;

namespace watchselect {

// Asks the manager for the wanted state (the log-in route instead when signed out) and answers
// with the state the symbol has afterwards.
void changeWatchStatus(const std::shared_ptr<OVMarketsSymbolModel>& model, bool wanted,
                       const ui::ViewControllerPtr& from, std::function<void(bool ok, bool watched)> done);
// The star of the visible row that shows `code`, set to the manager's state.
void showWatchedState(ui::TableView& table, const std::string& code);

}  // namespace watchselect

class OVMarketsWatchListSelectController : public OVApplicationBaseTableViewController {
 public:
  static std::shared_ptr<OVMarketsWatchListSelectController> initWithCategoryCode(const std::string& code);

  void viewDidLoad() override;
  void chanegWatchStatus(const std::shared_ptr<OVMarketsSymbolModel>& model, bool toStatu, const ui::IndexPath& indexPath);

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(symbols.size()); }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 60; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& path) override;

  std::string categoryCode;
  std::vector<std::shared_ptr<OVMarketsSymbolModel>> symbols;
};
