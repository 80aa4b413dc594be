#pragma once
// Friends help: what the user's friends have contributed in total and how many helped, over a
// ranking of those friends, 20 a page. The answer carries no continuation flag, so a page of fewer
// than 20 rows ends load-more. The title opens the friends-help rules (front configuration 105)
// once they have loaded. The navigation stack owns it; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "BASE/OVUnselectableRowList.h"

#include <cstdint>
#include <memory>

class OVCustomerRewardFirendsHelpHeader;
struct OVCustomerRewardFriendsHelpDetailModel;
struct OVCustomerRewardFriendsRuleModel;

class OVCustomerFriendsHelpViewController : public OVUnselectableRowList<OVApplicationBaseTableViewController> {
 public:
  static constexpr int64_t kPageSize = 20;

  void viewDidLoad() override;
  void p_request();
  void p_titleAction();

  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

  std::shared_ptr<OVCustomerRewardFriendsHelpDetailModel> model;
  std::shared_ptr<OVCustomerRewardFirendsHelpHeader> header;
  std::shared_ptr<OVCustomerRewardFriendsRuleModel> friendsRulesModel;

 private:
  void p_setupViews();
  void p_requestRules();
  void p_apply(int64_t page, const OVResponse& response);
  void p_showEmptyState(bool empty);
};
