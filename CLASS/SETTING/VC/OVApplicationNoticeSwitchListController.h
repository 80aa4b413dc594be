#pragma once
// The shared body of the push and e-mail switch pages: titled sections of switch rows, each row a
// per-user back-end switch whose value is read from OVSwitchManager's cache once when the page
// loads (`results`, indexed from the page's base type) and whose flips go back through the
// manager. A refused flip moves the switch back to the cache. Pushed from the notification menu;
// main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVTitleValueRowItem;
namespace ui {
class Switch;
}

class OVApplicationNoticeSwitchListController : public OVApplicationBaseTableViewController {
 public:
  // One titled section; each row's `type` is its switch type.
  struct Section {
    std::string title;
    std::vector<std::shared_ptr<OVTitleValueRowItem>> datas;
  };
  // A row of the page: section title key, row title key, switch type.
  struct RowSpec {
    const char* sectionKey;
    const char* titleKey;
    std::uint64_t type;
  };

  const std::vector<Section>& sections() const { return sections_; }
  // None until the page has read the cache.
  const std::optional<std::vector<bool>>& results() const { return results_; }

  void viewDidLoad() override;

  void p_request();
  void p_setupViews();
  void p_setupDataSource();
  // The switch value shown for `type`: false without results or past their end.
  bool enableForType(std::uint64_t type) const;
  void p_updateSwitchWithType(const std::shared_ptr<ui::Switch>& control, std::uint64_t type, bool enable);

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override;
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;

 protected:
  // The page: navigation title key, first switch type, how many types to read, its rows.
  OVApplicationNoticeSwitchListController(const char* titleKey, std::uint64_t baseType, std::uint64_t typeCount,
                                          std::vector<RowSpec> rows);
  // Runs after `results` is stored.
  virtual void resultsDidLoad() {}
  // Runs when a flip has been answered (after the HUD is gone).
  virtual void switchChangeDidEnd(bool /*success*/) {}

 private:
  const char* titleKey_;
  std::uint64_t baseType_;
  std::uint64_t typeCount_;
  std::vector<RowSpec> rows_;
  std::vector<Section> sections_;
  std::optional<std::vector<bool>> results_;
};
