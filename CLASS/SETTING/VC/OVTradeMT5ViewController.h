#pragma once
// The live MT5 account: its login, and four services the back end performs for it (the password
// by SMS or e-mail, the password change, the terminal link by e-mail). Every request names the
// live account, never the current one, and none is sent without a live account id. The target of
// "/app/mt5" (behind the log-in and live-account gates). Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

class TransitionButton;

class OVTradeMT5ViewController : public OVApplicationBaseTableViewController {
 public:
  OVTradeMT5ViewController() = default;

  // The account's phone ("81-13800000001") as the row shows it, where it is not edited: the
  // country code with its "+", the number's middle hidden as the sent-code message hides it
  // ("+81 138****0001"). A short number keeps only its last four digits.
  static std::string shownPhone(const std::string& phone);

  // The five rows as built on loading: localised title and detail text.
  const std::vector<std::pair<std::string, std::string>>& rows() const { return rows_; }

  const ui::ViewPtr& headView();
  const ui::ViewPtr& footView();
  const std::shared_ptr<TransitionButton>& nextButton();

  void viewDidLoad() override;
  void getMT5PwdWityMobileType(bool mobile);
  void getMT5DownloadLink();
  void p_onNextAction();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(rows_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

 private:
  // The live account's id, or none after showing that there is no live account.
  std::optional<std::string> p_liveAccountIdOrTell();

  std::vector<std::pair<std::string, std::string>> rows_;
  ui::ViewPtr headView_, footView_;
  std::shared_ptr<TransitionButton> nextButton_;
};
