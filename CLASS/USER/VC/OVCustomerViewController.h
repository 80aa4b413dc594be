#pragma once
// The signed-in Me tab: the profile header above a list of the trading-account cards (table
// header), the funds shortcuts, the bonus cell, the invite banner and the server's "MINE" menus,
// with the next-step guide banner below and a floating customer-service button. Each appearance
// refreshes the accounts, counters, user record and bonus summary and may show one one-time tip
// (live-account expiry, VIP state). Cells report taps as action codes. Created by the root tab
// bar; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "MARKETS/MANAGER/OVTradeAccountManagerProtocol.h"
#include "UIKit/UIKitForward.h"
#include "USER/MANAGER/OVCustomerManager.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class OVCustomerCouponsTableViewCell;
class OVCustomerInfoView;
struct OVCustomerManagerInfoModel;
class OVCustomerRewardTableViewCell;
struct OVCustomerRewardModel;
class OVIntroducerView;
class OVRowItem;
class OVTradeAccountView;
class ZUDAlertAction;

class OVCustomerViewController : public OVApplicationBaseTableViewController,
                                 public OVCustomerManagerDelegate,
                                 public OVTradeAccountManagerProtocol {
 public:
  // Row types of the sections.
  enum RowType : int64_t { kFundsRow = 0, kCouponsRow = 1, kBonusRow = 2, kInviteRow = 3 };

  OVCustomerViewController() : OVApplicationBaseTableViewController(ui::TableViewStyle::Grouped) {}
  ~OVCustomerViewController() override;

  bool zud_navigationBarHidden() const override { return true; }
  void viewDidLoad() override;
  void viewWillAppear(bool animated) override;
  void viewDidAppear(bool animated) override;

  // Parts, made on first use ---
  const std::shared_ptr<OVCustomerInfoView>& userView();
  const std::shared_ptr<OVTradeAccountView>& mtAccountView();
  // The account card's figures are masked (its eye closed).
  bool p_figuresMasked();
  const std::shared_ptr<ui::Button>& serviceButton();
  std::shared_ptr<ui::BadgeView> serviceDot;
  std::shared_ptr<OVCustomerRewardTableViewCell> bonusCell;
  std::shared_ptr<OVCustomerCouponsTableViewCell> couponsCell;
  std::shared_ptr<OVCustomerRewardModel> bonusModel;
  std::shared_ptr<OVIntroducerView> introducerView;
  std::shared_ptr<OVCustomerManagerInfoModel> userAgentInfo;
  // One list of row items per section.
  std::vector<std::vector<std::shared_ptr<OVRowItem>>> sections;

  // Loading and rows ---
  void request();
  void p_setupDataSource();
  void requestBonusInfo();
  // On code 200 keeps the record (none for empty data) and runs `then`; `ended` runs after any answer.
  void requestUserAgentInfo(std::function<void()> then, std::function<void()> ended = nullptr);
  // The dot follows the answer of the latest request: an earlier one answering late is dropped.
  void handleGroupBadge();

  // Tips ---
  void handleCashBonusExpired();
  void p_updateUserInfo();
  void p_showVipTips(const OVCustomerModel& user);

  // Actions ---
  void p_handleAction(std::uint64_t code);
  void p_handleHeaderAction(int64_t code);
  void p_onUserAgentAction();
  void p_onlineServiceAction();

  // Listeners ---
  void userManagerOnUnReadMessageCountChanged() override;
  void onMTAccountManagerCurrentAccountChanged() override;

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return static_cast<int64_t>(sections.size()); }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 12; }
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t) override { return 0.01; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t) override;
  void scrollViewDidEndDragging(ui::ScrollView&, bool willDecelerate) override;
  void scrollViewDidEndDecelerating(ui::ScrollView&) override;
  void scrollViewDidEndScrollingAnimation(ui::ScrollView&) override;

 private:
  void p_setupIntroducerView();
  void p_openPath(const std::string& path);
  void p_push(const ui::ViewControllerPtr& screen);
  void p_showTip(const std::string& text, std::vector<std::shared_ptr<ZUDAlertAction>> actions);
  bool p_tipWaits() const;
  void p_placeServiceButton();

  std::shared_ptr<OVCustomerInfoView> userView_;
  std::shared_ptr<OVTradeAccountView> mtAccountView_;
  std::shared_ptr<ui::Button> serviceButton_;
  std::shared_ptr<ui::ConstraintGroup> serviceBottom_;
  std::shared_ptr<ui::ConstraintGroup> tableBottom_;
  std::uint64_t groupBadgeRequest_ = 0;
};
