#pragma once
// Where one deposit order stands: a three-step timeline (submitted, processing, result) from the
// order status, the order's summary card and a short note (expected arrival, or why it failed),
// asked for once when the screen loads. The bottom button always leads back to the first screen;
// opened right after a payment, Back does too and the back swipe is off. A route without a
// plain order number opens nothing. Main thread only.

#include "BASE/OVApplicationBaseTableViewController.h"
#include "CATEGORY/UINavigationController+ShouldPopOnBackButton.h"
#include "UTIL/ROUTER/OVRouterClasses.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Button;
}
struct OVApplicationAuditStepModel;
struct OVApplicationTopupOrderDetailModel;

class OVApplicationTopupAuditResultViewController : public OVApplicationBaseTableViewController,
                                                    public BackButtonHandlerProtocol {
 public:
  static std::shared_ptr<OVApplicationTopupAuditResultViewController> initWithOrderNO(std::string orderNo,
                                                                                      bool isFromRecorder);
  // The router's constructor: none unless "orderNo" is a plain order number.
  static std::shared_ptr<OVApplicationTopupAuditResultViewController> instanceWithParms(const OVRouterQuery& parms);
  // After a payment: pushes the result for the order and takes the payment screen out of the
  // stack, so no way back from the result leads to it.
  static void replacePaymentScreen(ui::ViewController& paymentScreen, const std::string& orderNo);
  // Whether a text may travel on as an order number: a short plain token.
  static bool isOrderNoToken(const std::string& text);

  std::string orderNo;
  bool isFromRecorder = false;
  std::shared_ptr<OVApplicationTopupOrderDetailModel> infoModel;
  std::vector<std::shared_ptr<OVApplicationAuditStepModel>> stepArray;
  const std::shared_ptr<ui::Button>& bottomButton() const { return bottomButton_; }

  void viewDidLoad() override;
  bool navigationShouldPopOnBackButton() override;
  void getDataInfo();
  void p_onUpdateSteper();
  void p_onCheckAction();
  // Order status numbers that count as still in processing.
  static std::vector<int64_t> progressStatusArray();
  // The status number that picks the layout: unknown and in-between words count as in progress.
  int64_t p_layoutStatus() const;
  static std::string calcuteRemainTimeWithMinutes(int64_t minutes);
  // The note under the summary, and whether it is an error.
  std::pair<std::string, bool> p_noteText() const;

  // Table ---
  int64_t numberOfSectionsInTableView(ui::TableView&) override { return 2; }
  int64_t numberOfRowsInSection(ui::TableView&, int64_t section) override;
  ui::TableViewCellPtr cellForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> heightForFooterInSection(ui::TableView&, int64_t section) override;
  std::optional<double> heightForRowAtIndexPath(ui::TableView& table, const ui::IndexPath& indexPath) override;
  ui::ViewPtr viewForFooterInSection(ui::TableView&, int64_t section) override;

 private:
  std::shared_ptr<ui::Button> bottomButton_;
  bool requested_ = false;
};
