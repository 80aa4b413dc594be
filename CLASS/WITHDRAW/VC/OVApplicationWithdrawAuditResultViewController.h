#pragma once
// Where one withdrawal stands: a three-step timeline from the record's status, the withdrawal's
// details and a remark, asked for once when the screen loads; a button back to the first screen
// and, while the server allows it, Undo. A successful undo tells the records lists
// ("kWithdrawUndoSuccessNotification") and loads the record again, so the timeline shows the
// cancelled withdrawal. A route without a plain withdrawal number opens nothing. Main thread only.

#include "TOPUP/VC/OVAuditResultScreen.h"
#include "UIKit/UIKitForward.h"
#include "UTIL/ROUTER/OVRouterClasses.h"

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

struct OVApplicationWithdrawRecordModel;

inline constexpr const char* kWithdrawUndoSuccessNotification = "kWithdrawUndoSuccessNotification";

class OVApplicationWithdrawAuditResultViewController : public OVAuditResultScreen {
 public:
  static std::shared_ptr<OVApplicationWithdrawAuditResultViewController> initWithOrderNO(std::string orderNo);
  // The router's constructor: none unless "orderNo" is a plain withdrawal number.
  static std::shared_ptr<OVApplicationWithdrawAuditResultViewController> instanceWithParms(const OVRouterQuery& parms);

  std::shared_ptr<OVApplicationWithdrawRecordModel> infoModel;
  const std::shared_ptr<ui::Button>& backButton() const { return backButton_; }
  const std::shared_ptr<ui::Button>& revokeButton() const { return revokeButton_; }

  void viewDidLoad() override;
  void getDataInfo();
  static std::vector<int64_t> progressStatusArray() { return {1, 2, 3}; }
  void p_onUpdateSteper() override;
  static std::string calcuteRemainTimeWithMinutes(int64_t minutes);
  void p_setupBottomButton();
  void undoAlert(const std::string& withdrawNo);
  void undoWithdrawal(const std::string& withdrawNo);
  // The status number of the loaded record (0 before it loaded).
  int64_t p_status() const;

 private:
  bool p_hasRecord() const override { return infoModel != nullptr; }
  ui::TableViewCellPtr p_infoCell(ui::TableView& table, const ui::IndexPath& indexPath) override;
  // The summary card sizes itself.
  std::optional<double> p_infoHeight() const override { return std::nullopt; }
  void p_fillRemark(ui::Label& label) const override;
  void p_onRecordLoaded() override { p_setupBottomButton(); }
  double p_footerInset() const override { return 15; }
  std::shared_ptr<ui::Button> backButton_, revokeButton_;
  bool undone_ = false;
};
