#pragma once
// The deposit entry while the back end runs a deposit promotion for the user: tiers in the
// header, the chosen pay method's presets and custom amount, the pay methods, and a bar with the
// amount, the cash bonus and cash back it earns (computed here for display, from the promotion's
// tiers, cap and the method's rates) and the Deposit button, which hands amount, method and
// bonus to the deposit form in promotion mode. Only the promotion's reload reaches the server.
// Every block given to its views holds it weakly. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>
#include <optional>
#include <string>

class OVInitialTopupBottomView;
class OVInitialTopupHeaderView;
class OVQuickTopupCell;
struct OVApplicationPathwayModel;
struct OVApplicationTopupActivityInfoModel;
struct OVInitialTopupNoviceRechargeModel;

class OVInitialTopupViewController : public OVApplicationBaseTableViewController {
 public:
  OVInitialTopupViewController() : OVApplicationBaseTableViewController(ui::TableViewStyle::Grouped) {}

  // State ---
  // Chooses the first pay method and the first tier; the route guard calls it before the view loads.
  void setInfoModel(std::shared_ptr<OVApplicationTopupActivityInfoModel> model);
  const std::shared_ptr<OVApplicationTopupActivityInfoModel>& infoModel() const { return infoModel_; }
  void setSelectModel(std::shared_ptr<OVInitialTopupNoviceRechargeModel> model);
  const std::shared_ptr<OVInitialTopupNoviceRechargeModel>& selectModel() const { return selectModel_; }
  void setSelectPayMethodModel(std::shared_ptr<OVApplicationPathwayModel> model);
  const std::shared_ptr<OVApplicationPathwayModel>& selectPayMethodModel() const { return selectPayMethodModel_; }
  void setErrorAmount(std::optional<std::string> amount) { errorAmount_ = std::move(amount); }
  const std::optional<std::string>& errorAmount() const { return errorAmount_; }

  // Parts ---
  std::shared_ptr<OVInitialTopupHeaderView> headerView;
  std::shared_ptr<OVQuickTopupCell> depositCell;
  std::shared_ptr<OVInitialTopupBottomView> bottomView;

  // Steps ---
  void p_requestBonusAndCash(const std::shared_ptr<OVInitialTopupNoviceRechargeModel>& amount, bool isCustom);
  void p_requestInfo();
  void p_handleDepositEnabled();
  void p_chooseTier(int64_t index);
  void p_showRules();
  void p_deposit();

  // Life cycle and table ---
  void viewDidLoad() override;
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 2; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  std::optional<double> estimatedHeightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 130; }
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t section) override;
  void didSelectRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;

 private:
  void p_buildHeader();
  void p_buildTitleView();
  void p_markPayMethod(const std::shared_ptr<OVApplicationPathwayModel>& method);
  void p_reloadSections();
  bool p_holds(const OVApplicationPathwayModel* method, const std::string& money) const;

  std::shared_ptr<OVApplicationTopupActivityInfoModel> infoModel_;
  std::shared_ptr<OVInitialTopupNoviceRechargeModel> selectModel_;
  std::shared_ptr<OVApplicationPathwayModel> selectPayMethodModel_;
  std::optional<std::string> errorAmount_;
};
