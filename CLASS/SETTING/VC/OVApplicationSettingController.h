#pragma once
// The settings screen: one list of rows to the profile, password, language, the keep-awake
// switch, quote display, trade and notification settings, the MT5 screen (a usable live account
// only), the version check, about us and, signed out, customer service; a signed-in user also
// gets the log-out button below the list. The rows are decided once, when the view loads; every
// appearance configures the cells again from current values. Opened by "/app/setting" and by the
// interface rebuild; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <cstdint>
#include <memory>
#include <vector>

class OVTitleValueRowItem;
namespace ui {
class Button;
}

class OVApplicationSettingController : public OVApplicationBaseTableViewController {
 public:
  OVApplicationSettingController() = default;

  enum RowType : int64_t {
    kUserRow = 0,
    kPasswordRow = 1,
    kLanguageRow = 2,
    kScreenBrightRow = 3,
    kQuotationRow = 4,
    kTradeRow = 5,
    kNotifyRow = 6,
    kMT5Row = 7,
    kVersionRow = 8,
    kAboutRow = 9,
    kServiceRow = 10,
  };
  const std::vector<std::shared_ptr<OVTitleValueRowItem>>& rows() const { return rows_; }
  std::vector<int64_t> rowTypes() const;

  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;

  void onInitDataSource();
  // Made on first use.
  const ui::ViewPtr& headView();
  const std::shared_ptr<ui::Button>& logoutButton();
  void p_onLogouAction();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(rows_.size()); }
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 44; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

 private:
  void p_openPath(const char* path);
  void p_push(ui::ViewControllerPtr screen);

  std::vector<std::shared_ptr<OVTitleValueRowItem>> rows_;
  ui::ViewPtr headView_;
  std::shared_ptr<ui::Button> logoutButton_;
};
