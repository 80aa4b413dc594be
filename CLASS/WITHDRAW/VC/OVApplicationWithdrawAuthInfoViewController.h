#pragma once
// The payee summary of EPAY withdrawals: the saved payee details, read-only, in two sections whose
// rows follow the current region; an edit button that goes back to (or opens) the payee-details
// form; and Confirm, which asks for the withdrawal preview, shows the confirmation popup and,
// once the withdrawal is taken, replaces itself with the withdrawal's progress screen. Made with
// initDrawModel(...) and pushed by the withdrawal form or the payee form; main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "NETWORK/NETWORK/OVResponse.h"

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class OVApplicationWithdrawConfirmView;
class OVApplicationWithdrawInfoHeadView;
class OVNavigationBar;
struct OVApplicationWithdrawChannelModel;
struct OVApplicationWithdrawInfoModel;
namespace ui {
class Button;
}

class OVApplicationWithdrawAuthInfoViewController : public OVApplicationBaseTableViewController {
 public:
  using Row = std::pair<std::string, std::string>;  // title key, value

  static std::shared_ptr<OVApplicationWithdrawAuthInfoViewController> initDrawModel(
      std::shared_ptr<OVApplicationWithdrawInfoModel> drawModel, std::string amount,
      std::shared_ptr<OVApplicationWithdrawChannelModel> channelModel);

  std::shared_ptr<OVApplicationWithdrawChannelModel> channelModel;
  std::shared_ptr<OVApplicationWithdrawInfoModel> drawModel;
  std::string amount;
  const std::shared_ptr<ui::Button>& confirmButton();
  const std::shared_ptr<OVApplicationWithdrawInfoHeadView>& headView() const { return headView_; }
  const std::vector<std::vector<Row>>& sections() const { return sections_; }
  // The confirmation popup while it is up.
  std::shared_ptr<OVApplicationWithdrawConfirmView> confirmView() const { return confirmView_.lock(); }

  // Replaces the details and shows them again where the screen stands.
  void updateInfoModel(std::shared_ptr<OVApplicationWithdrawInfoModel> model);
  void setupDataSource();

  // Actions ---
  void p_gotoAuthInputController();
  void p_onConfirmAction();
  void p_getCalcuteModel(std::function<void(const OVResponse&)> completion);

  // Screen ---
  void viewDidLoad() override;
  bool zud_navigationBarHidden() const override { return true; }

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return int64_t(sections_.size()); }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override { return 44; }
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 50; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t) override { return 0.001; }

 private:
  void p_setupViews();
  void p_fillDocumentFromOpening();
  void p_showProgress(const std::string& orderNo);

  std::vector<std::vector<Row>> sections_;
  std::shared_ptr<ui::Button> confirmButton_;
  std::shared_ptr<OVNavigationBar> navigationBar_;
  std::shared_ptr<OVApplicationWithdrawInfoHeadView> headView_;
  std::weak_ptr<OVApplicationWithdrawConfirmView> confirmView_;
};
