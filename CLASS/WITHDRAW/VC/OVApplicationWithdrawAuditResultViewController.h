#pragma once
// Where one withdrawal stands: a three-step timeline from the record's status, the withdrawal's
// details and a remark, asked for once when the screen loads; a button back to the first screen
// and, while the server allows it, Undo. A successful undo tells the records lists
// ("kWithdrawUndoSuccessNotification") and loads the record again, so the timeline shows the
// cancelled withdrawal. A route without a plain withdrawal number opens nothing. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "UTIL/ROUTER/OVRouterClasses.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace ui {
class Button;
class Label;
}  // namespace ui
struct OVApplicationAuditStepModel;
struct OVApplicationWithdrawRecordModel;

inline constexpr const char* kWithdrawUndoSuccessNotification = "kWithdrawUndoSuccessNotification";

class OVApplicationWithdrawAuditResultViewController : public OVApplicationBaseTableViewController {
 public:
  static std::shared_ptr<OVApplicationWithdrawAuditResultViewController> initWithOrderNO(std::string orderNo);
  // The router's constructor: none unless "orderNo" is a plain withdrawal number.
  static std::shared_ptr<OVApplicationWithdrawAuditResultViewController> instanceWithParms(const OVRouterQuery& parms);

  std::string orderNo;
  std::shared_ptr<OVApplicationWithdrawRecordModel> infoModel;
  std::vector<std::shared_ptr<OVApplicationAuditStepModel>> stepArray;
  const std::shared_ptr<ui::Button>& backButton() const { return backButton_; }
  const std::shared_ptr<ui::Button>& revokeButton() const { return revokeButton_; }

  void viewDidLoad() override;
  void getDataInfo();
  static std::vector<int64_t> progressStatusArray() { return {1, 2, 3}; }
  void p_onUpdateSteper();
  static std::string calcuteRemainTimeWithMinutes(int64_t minutes);
  void p_setupBottomButton();
  void undoAlert(const std::string& withdrawNo);
  void undoWithdrawal(const std::string& withdrawNo);
  void p_onCheckAction();
  // The status number of the loaded record (0 before it loaded).
  int64_t p_status() const;

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 2; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t section) override;

 private:
  // The remark row's text and colour for the loaded record.
  void p_fillRemark(ui::Label& label) const;
  std::shared_ptr<ui::Button> backButton_, revokeButton_;
  bool undone_ = false;
};
