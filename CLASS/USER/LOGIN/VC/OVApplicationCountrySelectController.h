#pragma once
// The calling-code picker: the server's regions (in its order) under a section of recently
// chosen ones, and a search over names and calling codes in a second list laid over the first.
// A choice calls `selectBlock` with the region's code, name and calling code, then the screen
// pops. The recent codes are one device-wide entry ("kRegionCommonSelectCodeCache"). Pushed by
// the phone row; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "RUNINFO/OVApplicationRegionModel.h"
#include "UIKit/Views/TextField.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVApplicationCountrySelectController : public OVApplicationBaseTableViewController,
                                             public ui::TextFieldDelegate {
 public:
  using Region = std::shared_ptr<OVApplicationRegionModel>;
  using Regions = std::vector<Region>;
  using SelectBlock = std::function<void(const std::string& code, const std::string& desc, const std::string& phoneCode)>;

  OVApplicationCountrySelectController() = default;

  SelectBlock selectBlock;
  Regions cacheSelectArray;
  // The last non-empty search text.
  std::string searchText;
  std::optional<Regions> resultArray;
  const std::shared_ptr<ui::TableView>& resultTableView() const { return resultTableView_; }
  const std::shared_ptr<ui::TextField>& searchField() const { return searchField_; }

  // Life cycle ---
  void viewDidLoad() override;
  void viewWillDisappear(bool animated) override;

  // Steps ---
  void p_setupViews();
  void p_getRegionList();
  // The recent section again from the store and the loaded list.
  void filterLocalCacheRegion();
  void fieldValueChanged(ui::TextField& field);
  // Regions whose name or calling code holds every word of `text` (case-insensitive); none for a
  // text that is empty once a leading "+" is removed.
  static std::optional<Regions> filterWithString(const std::string& text, const Regions& dataSource);
  bool isResultTableView(const ui::TableView& table) const { return &table == resultTableView_.get(); }

  // Both lists ---
  int64_t numberOfSectionsInTableView(ui::TableView& table) override;
  int64_t numberOfRowsInSection(ui::TableView& table, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 44; }
  std::optional<double> heightForHeaderInSection(ui::TableView& table, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  Region regionAt(const ui::TableView& table, const ui::IndexPath& indexPath) const;
  Regions regions() const;
  void choose(const Region& region);

  std::shared_ptr<ui::TableView> resultTableView_;
  std::shared_ptr<ui::TextField> searchField_;
  ui::ViewPtr barView_;
};
