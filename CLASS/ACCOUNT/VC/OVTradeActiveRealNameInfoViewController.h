#pragma once
// The identity data once more before it goes for review: the legal name and document number the
// user typed, beside the mobile number and e-mail address the trading-account manager holds for
// the account opening (read each time a row is built). Its submit button only runs
// `submitBlock`; the opener owns the request and its answer. Set `name`, `cardNumber` and
// `submitBlock` before pushing. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <functional>
#include <memory>
#include <string>

namespace ui {
class Button;
}

class OVTradeActiveRealNameInfoViewController : public OVApplicationBaseTableViewController {
 public:
  std::function<void()> submitBlock;
  std::string name;
  std::string cardNumber;

  const ui::ViewPtr& headView();
  const std::shared_ptr<ui::Button>& nextButton();

  void viewDidLoad() override;
  bool zud_titleInLeft() const override { return true; }
  bool zud_navigationShadowImageHidden() const override { return false; }

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return 4; }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 45; }

 private:
  ui::ViewPtr headView_;
  std::shared_ptr<ui::Button> nextButton_;
};
