#pragma once
// Friends help: what the user's friends have contributed in total and how many helped, over a
// ranking of those friends, 20 a page. The answer carries no continuation flag, so a page of fewer
// than 20 rows ends load-more. The title opens the friends-help rules (front configuration 105)
// once they have loaded. The navigation stack owns it; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <cstdint>
#include <memory>

class OVCustomerRewardFirendsHelpHeader;
struct OVCustomerRewardFriendsHelpDetailModel;
struct OVCustomerRewardFriendsRuleModel;

class OVCustomerFriendsHelpViewController : public OVApplicationBaseTableViewController {
 public:
  static constexpr int64_t kPageSize = 20;

  void viewDidLoad() override;
  void p_request();
  void p_titleAction();

  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 1; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t) override { return int64_t(dataSourceArray.size()); }
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<ui::IndexPath> willSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return std::nullopt;
  }

  std::shared_ptr<OVCustomerRewardFriendsHelpDetailModel> model;
  std::shared_ptr<OVCustomerRewardFirendsHelpHeader> header;
  std::shared_ptr<OVCustomerRewardFriendsRuleModel> friendsRulesModel;

 private:
  void p_setupViews();
  void p_requestRules();
  void p_apply(int64_t page, const OVResponse& response);
  void p_showEmptyState(bool empty);
};
