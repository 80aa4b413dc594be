// The card deposit's pieces on their own: the result screen's expected time, layouts and route
// refusal, the timeline colours, the summary card, the confirmation's charge and the card mask.
#include "TOPUP/VC/OVApplicationTopupAuditResultViewController.h"
#include "TOPUP/VW/OVApplicationAuditInfoCell.h"
#include "TOPUP/VW/OVBankCardRechargeConfirmView.h"
#include "TOPUP/VW/OVTransferStepTableViewCell.h"

#include "COMPONENT/SMALLVIEW/OVApplicationDashLineView.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVApplicationAuditStepModel.h"
#include "TOPUP/ML/OVApplicationPathwayRateModel.h"
#include "TOPUP/ML/OVApplicationTopupOrderDetailModel.h"
#include "TOPUP/ML/OVBankCardModel.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <gtest/gtest.h>

#include <string>

namespace {

class CardDepositViews : public ::testing::Test {
 protected:
  void SetUp() override {
    OVSetLocalizedStringsStandIn({{"Hours_Count", "%@ {one:hour|other:hours}"},
                                  {"WorkingDays_Count", "%@ {one:working day|other:working days}"},
                                  {"Audit_Step_DealingTips", "within %@"},
                                  {"Audit_Tip_Reviewing", "arrives within %@"},
                                  {"Remit_Fee", "Fee"},
                                  {"Card_Recharge_Amount", "Amount"},
                                  {"Card_Recharge_Rate", "Amount to pay"},
                                  {"Remit_Rate", "Amount paid"}});
  }
  void TearDown() override { OVSetLocalizedStringsStandIn({}); }
  static const OVApplicationThemeManager& theme() { return OVApplicationThemeManager::sharedManager(); }
};

TEST_F(CardDepositViews, ExpectedTimeIsTwoHoursUnderTwoHoursElseWholeWorkingDaysOfAtLeastOne) {
  struct Case {
    int64_t minutes;
    const char* text;
  };
  for (const Case& c : {Case{1, "2 hours"}, Case{119, "2 hours"}, Case{120, "1 working day"}, Case{1440, "1 working day"},
                        Case{1441, "2 working days"}, Case{2880, "2 working days"}, Case{2881, "3 working days"},
                        Case{0, "1 working day"}, Case{-60, "1 working day"}, Case{-1440, "1 working day"}}) {
    SCOPED_TRACE(c.minutes);
    EXPECT_EQ(OVApplicationTopupAuditResultViewController::calcuteRemainTimeWithMinutes(c.minutes), c.text);
  }
}

TEST_F(CardDepositViews, TheOrderStatusPicksStepsAndNote) {
  struct Case {
    const char* status;
    const char* second;
    int64_t secondStatus;
    const char* third;
    int64_t thirdStatus;
    const char* note;
    bool red;
  };
  const Case cases[] = {
      // A step under way carries the status's own word (its key here); an unknown one "Processing".
      {"", "Record_Status_NO_TRANSFER", 2, "Audit_Step_TopupResult", 0, "arrives within 2 hours", false},
      {"WAIT", "Recharge_History_StatusReview", 2, "Audit_Step_TopupResult", 0, "arrives within 2 hours", false},
      {"VERIFY_PASS", "Record_Status_VERIFY_PASS", 2, "Audit_Step_TopupResult", 0, "arrives within 2 hours", false},
      {"PROCESSING", "WithDraw_Step_Dealing", 2, "Audit_Step_TopupResult", 0, "arrives within 2 hours", false},
      {"SOMETHING_NEW", "Audit_Step_Dealing", 2, "Audit_Step_TopupResult", 0, "arrives within 2 hours", false},
      {"SUCCESS", "Audit_Step_Review", 1, "Audit_Step_TopupSuccess", 2, "", false},
      {"TIMEOUT", "Audit_Step_Overdure", 3, "Audit_Step_TopupResult", 0, "declined", true},
      {"CANCEL", "Audit_Step_Cancel", 3, "Audit_Step_TopupResult", 0, "declined", true},
      {"FAIL", "Audit_Step_Review", 1, "Audit_Step_TopupFaile", 3, "declined", true},
      {"REFUNDED", "Audit_Step_Review", 1, "Audit_Step_TopupFaile", 3, "", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    auto screen = OVApplicationTopupAuditResultViewController::initWithOrderNO("CD1", false);
    screen->infoModel = std::make_shared<OVApplicationTopupOrderDetailModel>();
    screen->infoModel->orderStatus = c.status;
    screen->infoModel->expectReceiptTime = 30;
    screen->infoModel->failReason = "declined";
    screen->p_onUpdateSteper();
    ASSERT_EQ(screen->stepArray.size(), 3u);
    EXPECT_EQ(screen->stepArray[0]->title, "Audit_Step_Submited");
    EXPECT_EQ(screen->stepArray[1]->title, c.second);
    EXPECT_EQ(screen->stepArray[1]->status, c.secondStatus);
    EXPECT_EQ(screen->stepArray[2]->title, c.third);
    EXPECT_EQ(screen->stepArray[2]->status, c.thirdStatus);
    const auto [note, red] = screen->p_noteText();
    EXPECT_EQ(note, c.note);
    EXPECT_EQ(red, c.red);
  }
  auto inProgress = OVApplicationTopupAuditResultViewController::initWithOrderNO("CD1", false);
  inProgress->infoModel = std::make_shared<OVApplicationTopupOrderDetailModel>();
  inProgress->p_onUpdateSteper();
  EXPECT_EQ(inProgress->stepArray[1]->content, "within 1 working day") << "0 minutes still promise a day";
  EXPECT_EQ(inProgress->stepArray[1]->imageName, "audit_step_progress");
}

TEST_F(CardDepositViews, TheRouteOpensOnlyAPlainOrderNumberAndAfterAPaymentTheSwipeIsOff) {
  for (const OVRouterQuery& query : {OVRouterQuery{}, OVRouterQuery{{"orderNo", ""}},
                                     OVRouterQuery{{"orderNo", "../../account?x=1"}},
                                     OVRouterQuery{{"orderNo", std::string(65, 'A')}}})
    EXPECT_FALSE(OVApplicationTopupAuditResultViewController::instanceWithParms(query));
  auto routed = OVApplicationTopupAuditResultViewController::instanceWithParms({{"orderNo", "CD5001"}});
  ASSERT_TRUE(routed);
  EXPECT_EQ(routed->orderNo, "CD5001");
  EXPECT_TRUE(routed->isFromRecorder);
  EXPECT_FALSE(routed->interactivePopDisabled());
  EXPECT_TRUE(OVApplicationTopupAuditResultViewController::initWithOrderNO("CD1", false)->interactivePopDisabled());
}

TEST_F(CardDepositViews, TimelineSegmentsTakeTheColourOfTheStepTheyLeadTo) {
  const ui::Color faint = theme().titleColor.withAlpha(0.2);
  const ui::Color main = theme().mainColor;
  const ui::Color red = ui::Color::rgba(1, 0, 0);
  using Step = OVApplicationAuditStepModel;
  struct Row {
    bool top, bottom;
    ui::Color topColour, bottomColour;
  };
  struct Case {
    OVTransferStepTableViewCell::Steps steps;
    std::vector<Row> rows;
  };
  const Case cases[] = {
      {{Step::step("a", "", "", 1), Step::step("b", "", "", 2), Step::step("c", "", "", 0)},
       {{false, true, main, main}, {true, true, main, faint}, {true, false, faint, faint}}},
      {{Step::step("a", "", "", 1), Step::step("b", "", "audit_step_error", 3), Step::step("c", "", "", 0)},
       {{false, true, main, red}, {true, true, red, faint}, {true, false, faint, faint}}},
  };
  auto cell = ui::ReusableView::create<OVTransferStepTableViewCell>(ui::TableViewCellStyle::Default,
                                                                    OVTransferStepTableViewCell::cellID());
  for (const Case& c : cases)
    for (size_t i = 0; i < c.rows.size(); ++i) {
      SCOPED_TRACE(i);
      cell->updateStepModelWithindex(int64_t(i), c.steps);
      EXPECT_EQ(!cell->topLineView->isHidden(), c.rows[i].top);
      EXPECT_EQ(!cell->bottomLineView->isHidden(), c.rows[i].bottom);
      EXPECT_EQ(cell->topLineView->storkColor, c.rows[i].topColour);
      EXPECT_EQ(cell->bottomLineView->storkColor, c.rows[i].bottomColour);
      const bool icon = !c.steps[i]->imageName.empty();
      EXPECT_EQ(cell->circleView->isHidden(), icon) << "an icon replaces the dot";
      EXPECT_EQ(cell->circleImageView->isHidden(), !icon) << "a reused row drops the last icon";
    }
  EXPECT_EQ(cell->nameLabel->textColor(), theme().subTitleColor) << "a step still ahead";
  cell->updateStepModelWithindex(0, {Step::step("only", "", "", 2)});
  EXPECT_TRUE(cell->topLineView->isHidden());
  EXPECT_TRUE(cell->bottomLineView->isHidden());
  EXPECT_EQ(cell->nameLabel->textColor(), theme().titleColor);
}

// The amount, the fee and the total are three lines that add up; the total says it was paid only
// once the order was, and what it came to in another currency paid.
TEST_F(CardDepositViews, TheSummaryAddsTheFeeToTheAmountAndCallsItPaidOnlyOncePaid) {
  auto cell = ui::ReusableView::create<OVApplicationAuditInfoCell>(ui::TableViewCellStyle::Default,
                                                                   OVApplicationAuditInfoCell::cellID());
  struct Case {
    const char* currency;
    const char* fee;
    const char* status;
    const char* totalTitle;
    const char* total;
  };
  for (const Case& c : {Case{"EUR", "2.5", "SUCCESS", "Amount paid", "$102.50 = €95.30"},
                        Case{"USD", "2.5", "WAIT", "Amount paid", "$102.50"},
                        Case{"JPY", "2.5", "REFUNDED", "Amount paid", "$102.50 = ¥95"},
                        Case{"usd", "2.5", "ORDER", "Amount to pay", "$102.50"},
                        Case{"HKD", "2.5", "CANCEL", "Amount to pay", "$102.50 = HK$95.30"},
                        Case{"USD", "2.5", "FAIL", "Amount to pay", "$102.50"},
                        Case{"USD", "2.5", "TIMEOUT", "Amount to pay", "$102.50"},
                        Case{"USD", "", "SUCCESS", "Amount paid", "$100.00"}}) {
    SCOPED_TRACE(std::string(c.currency) + " fee " + c.fee + " " + c.status);
    auto order = std::make_shared<OVApplicationTopupOrderDetailModel>();
    order->orderNo = "CD7";
    order->orderRecharge = "100";
    order->handingFee = c.fee;
    order->handingFeeRate = "2.5";
    order->currencyType = c.currency;
    order->paymentMoney = "95.3";
    order->orderStatus = c.status;
    cell->setInfoModel(order);
    EXPECT_EQ(cell->nameLabel->text(), "$100.00");
    EXPECT_EQ(cell->amountView->titleLabel()->text(), "Amount");
    EXPECT_EQ(cell->amountView->valueLabel()->text(), "$100.00") << "the headline's amount, without the fee";
    EXPECT_EQ(cell->feeView->titleLabel()->text(), "Fee (2.50%)");
    EXPECT_EQ(cell->feeView->valueLabel()->text(), *c.fee ? "$2.50" : "--");
    EXPECT_EQ(cell->rateView->titleLabel()->text(), c.totalTitle);
    EXPECT_EQ(cell->rateView->valueLabel()->text(), c.total);
    EXPECT_FALSE(cell->rateView->isHidden());
  }
}

TEST_F(CardDepositViews, TheConfirmationRoundsTheFeeTwiceAndConvertsAtTheRatesDigits) {
  struct Case {
    const char* amount;
    const char* commission;
    const char* rate;  // nullptr: no rate model
    int64_t digits;
    const char* fee;
    const char* total;
    const char* converted;
  };
  for (const Case& c : {Case{"100", "3", "7.2345", 2, "3.00", "103.00", "745.15"},
                        Case{"100.01", "2.5", "1", 2, "2.50", "102.51", "102.51"},
                        Case{"", "2.5", "7.8", 2, "0.00", "0.00", "0.00"},
                        Case{"100", "2.5", "15000", 0, "2.50", "102.50", "1537500"},
                        Case{"100", "2.5", nullptr, 0, "2.50", "102.50", "0.00"}}) {
    SCOPED_TRACE(std::string(c.amount) + " at " + c.commission);
    OVApplicationPathwayRateModel rate;
    if (c.rate) {
      rate.rate = c.rate;
      rate.digits = c.digits;
    }
    const auto charge = OVBankCardRechargeConfirmView::chargeOf(c.amount, c.commission, c.rate ? &rate : nullptr);
    EXPECT_EQ(charge.fee, c.fee);
    EXPECT_EQ(charge.total, c.total);
    EXPECT_EQ(charge.converted, c.converted);
  }
}

TEST_F(CardDepositViews, CardNumbersAreShownMaskedWhateverTheServerSent) {
  struct Case {
    const char* sent;
    const char* shown;
  };
  for (const Case& c : {Case{"4111111111111111", "**** **** **** 1111"}, Case{"4111 **** **** 1111", "**** **** **** 1111"},
                        Case{"12345", "**** **** **** 2345"}, Case{"1234", "****"}, Case{"", "****"}}) {
    SCOPED_TRACE(c.sent);
    EXPECT_EQ(OVBankCardModel::maskedCardNo(c.sent), c.shown);
  }
}

}  // namespace
