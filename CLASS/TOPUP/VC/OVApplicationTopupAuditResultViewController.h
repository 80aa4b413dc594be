#pragma once
// Where one deposit order stands: a three-step timeline (submitted, processing, result) from the
// order status, the order's summary card and a short note (expected arrival, or why it failed),
// asked for once when the screen loads. The bottom button always leads back to the first screen;
// opened right after a payment, Back does too and the back swipe is off. A route without a
// plain order number opens nothing. Main thread only.

#include "CATEGORY/UINavigationController+ShouldPopOnBackButton.h"
#include "TOPUP/VC/OVAuditResultScreen.h"
#include "UTIL/ROUTER/OVRouterClasses.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace ui {
class Button;
}
struct OVApplicationTopupOrderDetailModel;

class OVApplicationTopupAuditResultViewController : public OVAuditResultScreen, public BackButtonHandlerProtocol {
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

  bool isFromRecorder = false;
  std::shared_ptr<OVApplicationTopupOrderDetailModel> infoModel;
  const std::shared_ptr<ui::Button>& bottomButton() const { return bottomButton_; }

  void viewDidLoad() override;
  bool navigationShouldPopOnBackButton() override;
  void getDataInfo();
  void p_onUpdateSteper() override;
  // Order status numbers that count as still in processing.
  static std::vector<int64_t> progressStatusArray();
  // The status number that picks the layout: unknown and in-between words count as in progress.
  int64_t p_layoutStatus() const;
  static std::string calcuteRemainTimeWithMinutes(int64_t minutes);
  // The note under the summary, and whether it is an error.
  std::pair<std::string, bool> p_noteText() const;

 private:
  bool p_hasRecord() const override { return infoModel != nullptr; }
  ui::TableViewCellPtr p_infoCell(ui::TableView& table, const ui::IndexPath& indexPath) override;
  std::optional<double> p_infoHeight() const override;
  void p_fillRemark(ui::Label& label) const override;
  double p_footerInset() const override { return 13; }
  std::shared_ptr<ui::Button> bottomButton_;
  bool requested_ = false;
};
