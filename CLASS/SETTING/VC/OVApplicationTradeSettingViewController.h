#pragma once
// The trade settings: one-tap close, the current account's leverage grid (live accounts only),
// automatic follow (masters only) and the trade guide again. A lowering of the leverage while
// positions are open is refused on the device; every other change goes to the server, and the
// grid marks only what the server reports as current. Pushed by the settings screen. Main thread.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "SETTING/ML/OVApplicationLeverageModel.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVResponse;
class OVTitleValueRowItem;

class OVApplicationTradeSettingViewController : public OVApplicationBaseTableViewController {
 public:
  OVApplicationTradeSettingViewController() = default;

  // One list section: its localised title (empty: untitled) and its rows.
  struct Section {
    std::string title;
    std::vector<std::shared_ptr<OVTitleValueRowItem>> datas;
  };
  const std::vector<Section>& sections() const { return sections_; }

  const std::vector<OVApplicationLeverageModel>& leverages() const { return leverages_; }
  // The proportion of the current option of the last list that marked one.
  const std::optional<std::string>& oldPropertion() const { return oldPropertion_; }
  bool followEnabled = false;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  void p_handleDataSource();
  // A later load ends its HUD with `doneMessage` when one is given (what a change did).
  void p_requestLeverages(bool firstLoad, std::optional<std::string> doneMessage = std::nullopt);
  void p_updateLeverages(const OVApplicationLeverageModel& option);
  void p_realUpdateLeverages(const OVApplicationLeverageModel& option);

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

 private:
  const OVTitleValueRowItem* p_rowAt(const ui::IndexPath& indexPath) const;
  void p_setLeverages(std::vector<OVApplicationLeverageModel> options);
  void p_showLoweringAlert();

  std::vector<Section> sections_;
  std::vector<OVApplicationLeverageModel> leverages_;
  std::optional<std::string> oldPropertion_;
};
