// A deposit order's status reads as one word wherever the order shows: its funds record, the step
// under way on its result page and the heading of its order detail.
#include "TOPUP/VC/OVApplicationTopupAuditResultViewController.h"
#include "TOPUP/VW/OVTopupHistoryTableViewCell.h"
#include "TOPUP/VW/OVTransferSectionViews.h"

#include "TOPUP/ML/OVApplicationAuditStepModel.h"
#include "TOPUP/ML/OVApplicationTopupOrderDetailModel.h"
#include "TOPUP/ML/OVTopupHistoryModel.h"
#include "UIKit/Lists/ReusableView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <gtest/gtest.h>

namespace {

class DepositStatusWords : public ::testing::Test {
 protected:
  void SetUp() override {
    OVSetLocalizedStringsStandIn({{"Recharge_History_StatusReview", "Under review"},
                                  {"Record_Status_NO_TRANSFER", "Awaiting transfer"},
                                  {"Record_Status_VERIFY_PASS", "Approved"},
                                  {"WithDraw_Step_Dealing", "Processing"},
                                  {"Audit_Step_Dealing", "Processing"},
                                  {"Remit_OrderSectionTitle_Status", "Order (%@)"}});
  }
  void TearDown() override { OVSetLocalizedStringsStandIn({}); }
};

std::string recordWord(const char* status) {
  auto cell = ui::ReusableView::create<OVTopupHistoryTableViewCell>(ui::TableViewCellStyle::Default,
                                                                    OVTopupHistoryTableViewCell::cellID());
  auto model = std::make_shared<OVTopupHistoryModel>();
  model->orderStatus = status;
  model->orderStatusName = "the server's own text";
  cell->setRechargeHistoryModel(model);
  return cell->statusLabel->text();
}

std::string resultPageWord(const char* status) {
  auto screen = OVApplicationTopupAuditResultViewController::initWithOrderNO("CD1", false);
  screen->infoModel = std::make_shared<OVApplicationTopupOrderDetailModel>();
  screen->infoModel->orderStatus = status;
  screen->p_onUpdateSteper();
  return screen->stepArray.size() == 3 ? screen->stepArray[1]->title : "(no steps)";
}

std::string detailHeading(const char* status) {
  auto header = ov_transferOrderSectionHeader(false, status);
  for (const auto& v : header->subviews())
    if (auto label = std::dynamic_pointer_cast<ui::Label>(v)) return label->text();
  return "(no heading)";
}

TEST_F(DepositStatusWords, AnOrderUnderWayReadsOneWordInItsRecordItsResultAndItsDetail) {
  const std::pair<const char*, const char*> cases[] = {{"ORDER", "Awaiting transfer"},
                                                       {"WAIT", "Under review"},
                                                       {"VERIFY_PASS", "Approved"},
                                                       {"PROCESSING", "Processing"}};
  for (const auto& [status, word] : cases) {
    SCOPED_TRACE(status);
    EXPECT_EQ(recordWord(status), word);
    EXPECT_EQ(resultPageWord(status), word);
    EXPECT_EQ(detailHeading(status), std::string("Order (") + word + ")");
  }
  // A status this client does not know: the record stays blank, the result page still shows the
  // step under way.
  EXPECT_EQ(recordWord("SOMETHING_NEW"), "");
  EXPECT_EQ(resultPageWord("SOMETHING_NEW"), "Processing");
}

}  // namespace
