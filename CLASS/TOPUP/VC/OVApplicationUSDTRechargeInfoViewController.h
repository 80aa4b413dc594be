#pragma once
// One crypto deposit order and how to pay it: the order row with its payment countdown, the
// receiving address with its QR code, a tip, and the bottom buttons of its status (cancel and
// declare while unpaid, the proof while waiting or later, none once timed out or cancelled). The
// order is loaded once; the proof form gets the very same order object. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ui {
class Button;
}
struct OVApplicationUSDTRemitModel;

class OVApplicationUSDTRechargeInfoViewController : public OVApplicationBaseTableViewController {
 public:
  OVApplicationUSDTRechargeInfoViewController() = default;
  static std::shared_ptr<OVApplicationUSDTRechargeInfoViewController> initWithRemitId(int64_t remitId,
                                                                                      bool isFromRecord);

  int64_t remitId = 0;
  bool isFromRecord = false;
  std::shared_ptr<OVApplicationUSDTRemitModel> infoModel;
  // The bottom buttons as built for the status, left to right (the records link last).
  std::vector<std::shared_ptr<ui::Button>> bottomButtons;

  void viewDidLoad() override;
  void p_loadOrder();
  void p_onTimerEnd();
  void p_onCancelAction();
  void p_onPaidAction();
  void p_cancelOrder();
  void p_openProofForm();
  void p_onRecordAction();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return infoModel ? 2 : 0; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView&, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override { return 40.0; }
  ui::ViewPtr viewForHeaderInSection(ui::TableView& table, int64_t section) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView& table, int64_t section) override;
  std::optional<ui::IndexPath> willSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return std::nullopt;
  }

 private:
  void p_buildBottomButtons();
};
