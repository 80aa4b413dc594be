#pragma once
// The language list: the thirteen languages with a check mark on the picked one, and Save, which
// stores the language and rebuilds the application in it (after the back end accepted it for a
// signed-in user). Reached by the "/app/language" route; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "UIKit/Views/BarButtonItem.h"

#include <boost/json/array.hpp>

#include <memory>
#include <string>

class OVLanguageSettingController : public OVApplicationBaseTableViewController {
 public:
  OVLanguageSettingController() = default;

  // The code currently ticked.
  std::string selectLanguage;

  void viewDidLoad() override;
  const ui::BarButtonItemPtr& saveItem() const { return saveItem_; }
  void save();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(languages_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  std::string codeAt(int64_t row) const;
  void apply();

  boost::json::array languages_;
  ui::BarButtonItemPtr saveItem_;
};
