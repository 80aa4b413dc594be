#pragma once
// The about-us screen: the application's icon, name, version and build above rows to the store's
// rating page, the privacy and cookie page, the legal statement, the broker's about-us page and
// public web site, the product announcement and, for a user signed in when the view loads, the
// account deletion flow (OVApplicationAboutUsViewController+WriteOff.cpp). Opened by
// "/app/aboutus"; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class OVApplicationCommonCodeController;
class OVTitleValueRowItem;

class OVApplicationAboutUsViewController : public OVApplicationBaseTableViewController {
 public:
  OVApplicationAboutUsViewController() = default;

  enum RowType : int64_t {
    kRatingRow = 0,
    kAgreementRow = 1,
    kStatementRow = 2,
    kAboutRow = 3,
    kOfficialSiteRow = 4,
    kAnnouncementRow = 5,
    kWriteOffRow = 6,
  };
  // The product's own name: the same in every language.
  static constexpr const char* kProductName = "Vorka Plent";

  const std::vector<std::shared_ptr<OVTitleValueRowItem>>& rows() const { return rows_; }

  void viewDidLoad() override;
  void p_setupViews();
  void p_setupDatas();
  // Built on first use.
  const ui::ViewPtr& headView();
  // The store's write-review address of the application.
  static std::string ratingURL();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return static_cast<int64_t>(rows_.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  void didSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;

  // Account deletion (OVApplicationAboutUsViewController+WriteOff.cpp) ---
  void writeOff();
  void p_writeoff_request();
  void p_writeoff_position();
  void p_writeoff();
  // The withdrawable amount for a risk amount (none or empty counts as "0"), never below "0".
  static std::string p_calcuteAvaiableAmount(const std::string& riskAmount);
  // The alert a withdrawable amount calls for: "Setting_Write_Off_Balance_Tip" above 25 (withdraw
  // first), "Setting_Write_Off_Tip" above 0 (it is lost), none at 0 (straight on).
  static std::optional<std::string> p_balanceAlertKey(const std::string& available);
  void p_continueWriteOff();
  void p_continueWriteOffAction();
  void p_toCodeController();
  void p_writeOffAction(const std::string& code, const std::shared_ptr<OVApplicationCommonCodeController>& page);
  void p_writeOff1(const std::string& code, const std::shared_ptr<OVApplicationCommonCodeController>& page);
  // The route rule: true for the demo route (a demo current account, or no trading account).
  static bool p_takesDemoRoute();

 private:
  void p_open(const std::string& url);
  std::shared_ptr<OVApplicationAboutUsViewController> p_self();

  std::vector<std::shared_ptr<OVTitleValueRowItem>> rows_;
  ui::ViewPtr headView_;
};
