#pragma once
// One bank remittance order: what to pay and the countdown while it is unpaid, the receiving
// account line by line with copy buttons, and the actions the order's status allows (cancel and
// confirm the payment, or open the proof form), built once from the loaded status. Opened from
// the deposit form for a new order and from the remittance order list. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace ui {
class Button;
}
struct OVTransferListModel;

class OVTransferInfoViewController : public OVApplicationBaseTableViewController {
 public:
  OVTransferInfoViewController() = default;
  static std::shared_ptr<OVTransferInfoViewController> initWithRemitId(int64_t remitId, bool isFromRecord);

  std::shared_ptr<OVTransferListModel> infoModel;  // none until the first successful load
  int64_t remitId = 0;
  bool isFromRecord = false;
  // The bottom area's buttons as built, left to right, the records link first when there is one.
  std::vector<std::shared_ptr<ui::Button>> bottomButtons;

  void viewDidLoad() override;
  void getDataInfo();
  void cancelRemit();
  void p_addBottomButtonView();
  void p_onCancelAction();
  void p_onOkAction();
  void p_onRecordListAction();
  void p_onGotoUserSubmitInfoController();
  // The summary row's countdown ran out.
  void p_onTimerEnd();

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return infoModel ? 2 : 0; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForHeaderInSection(ui::TableView&, int64_t) override;
  ui::ViewPtr viewForHeaderInSection(ui::TableView&, int64_t section) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t section) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t section) override;
  std::optional<ui::IndexPath> willSelectRowAtIndexPath(ui::TableView&, const ui::IndexPath&) override {
    return std::nullopt;
  }

 private:
  void p_push(const ui::ViewControllerPtr& screen);
  std::shared_ptr<ui::Button> p_bottomButton(const char* titleKey, void (OVTransferInfoViewController::*action)());
};
