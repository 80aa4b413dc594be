#pragma once
// The bank account a ZOTA withdrawal is paid to, read-only, with the rows of the current region
// (Japan adds the katakana name, account type and branch, India the IFSC code), the number shown
// by its tail. Edit leads to the bank-account form; Confirm asks for a preview and opens the
// confirmation; once the withdrawal is submitted the progress screen takes this screen's place in
// the stack. Without an account given it fetches the saved one. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui {
class Button;
}
struct OVApplicationWithdrawChannelModel;
struct OVApplicationWithdrawZotaInfoModel;
class OVApplicationWithdrawInfoHeadView;

class OVApplicationWithdrawZotaInfoViewController : public OVApplicationBaseTableViewController {
 public:
  OVApplicationWithdrawZotaInfoViewController();

  // Set by the opener before the screen loads ---
  std::string amount;
  std::shared_ptr<OVApplicationWithdrawChannelModel> channelModel;
  std::shared_ptr<OVApplicationWithdrawZotaInfoModel> infoModel;
  void setInfoModel(std::shared_ptr<OVApplicationWithdrawZotaInfoModel> model) { infoModel = std::move(model); }

  // One section of (label key, value) rows; none before an account is known.
  using Row = std::pair<std::string, std::string>;
  const std::vector<std::vector<Row>>& rows() const { return rows_; }
  const std::shared_ptr<ui::Button>& confirmButton();
  const std::shared_ptr<OVApplicationWithdrawInfoHeadView>& headView() const { return headView_; }

  void viewDidLoad() override;
  bool zud_navigationBarHidden() const override { return true; }
  void p_setupViews();
  void p_setupDataSource();
  void p_request();
  void p_gotoAuthInputController();
  void p_onConfirmAction();
  // After the submission: the progress screen replaces this one in the stack.
  void p_showProgress(const std::string& withdrawNo);

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return int64_t(rows_.size()); }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;

 private:
  std::vector<std::vector<Row>> rows_;
  std::shared_ptr<ui::Button> confirmButton_;
  std::shared_ptr<OVApplicationWithdrawInfoHeadView> headView_;
};
