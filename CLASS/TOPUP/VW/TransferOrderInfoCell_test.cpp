// The order details row: its texts and the payment countdown, on the manual clock.
#include "TOPUP/VW/OVTransferOrderInfoCell.h"

#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "TOPUP/ML/OVApplicationBaseTransferModel.h"
#include "support/ManualClock.h"

#include "Foundation/Timer.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class TransferOrderInfoCellTest : public testsupport::ManualClockTest {
 protected:
  std::shared_ptr<OVTransferOrderInfoCell> makeCell() {
    auto cell = ui::ReusableView::create<OVTransferOrderInfoCell>(ui::TableViewCellStyle::Default,
                                                                  OVTransferOrderInfoCell::cellID());
    cell->setOnTimerEndBlock([this] { ++ends; });
    return cell;
  }
  static std::shared_ptr<OVApplicationBaseTransferModel> order(double remainingTime, int64_t status = 1) {
    auto model = std::make_shared<OVApplicationBaseTransferModel>();
    model->remainingTime = remainingTime;
    model->u_remitStatus = status;
    model->orderRecharge = "100";
    model->handingFee = "1.5";
    model->orderMoney = "715.05";
    model->currencyType = "CNY";
    model->remittanceNo = "R77";
    return model;
  }
  static std::string title(const OVTransferOrderInfoCell& cell) { return cell.symbolTimeButton->currentTitle().value_or(""); }
  int ends = 0;
};

TEST(OVTransferOrderInfoCellText, CountdownReadsMinutesAndSecondsThenHours) {
  struct Case { int64_t ms; const char* text; };
  for (const Case& c : {Case{4000, "00:04"}, Case{0, "00:00"}, Case{59999, "00:59"}, Case{3599000, "59:59"},
                        Case{3600000, "1:00:00"}, Case{5399000, "1:29:59"}, Case{36000000, "10:00:00"}}) {
    EXPECT_EQ(OVTransferOrderInfoCell::countdownText(c.ms), c.text) << c.ms;
  }
}

TEST_F(TransferOrderInfoCellTest, FiveSecondsCountDownAndEndOnce) {
  auto cell = makeCell();
  cell->setInfoModel(order(5000));
  std::vector<std::string> titles{title(*cell)};
  for (int i = 0; i < 4; ++i) {
    advance(1);
    titles.push_back(title(*cell));
  }
  EXPECT_EQ(titles, (std::vector<std::string>{"00:04", "00:03", "00:02", "00:01", "00:00"}));
  EXPECT_EQ(ends, 0);
  advance(1);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(cell->myTimer);
  EXPECT_EQ(cell->totalDuration, 0);
  advance(5);
  EXPECT_EQ(ends, 1);
}

TEST_F(TransferOrderInfoCellTest, WhenTheCountdownRuns) {
  struct Case { double remaining; int64_t status; bool counting; int endsAtOnce; const char* first; };
  const Case cases[] = {
      {800, 1, false, 1, ""},   // ends inside setInfoModel
      {0, 1, false, 0, ""},     {-5, 1, false, 0, ""}, {60000, 2, false, 0, ""},
      {5400000, 1, true, 0, "1:29:59"}, {4500, 1, true, 0, "00:03"},
  };
  for (const Case& c : cases) {
    ends = 0;
    auto cell = makeCell();
    cell->setInfoModel(order(c.remaining, c.status));
    EXPECT_EQ(static_cast<bool>(cell->myTimer), c.counting) << c.remaining;
    EXPECT_EQ(ends, c.endsAtOnce) << c.remaining;
    const bool shown = c.remaining > 0 && c.status == 1;
    EXPECT_EQ(cell->symbolTimeButton->isHidden(), !shown) << c.remaining;
    EXPECT_EQ(cell->symbolTipLabel->isHidden(), !shown) << c.remaining;
    if (c.counting) { EXPECT_EQ(title(*cell), c.first); }
  }
}

TEST_F(TransferOrderInfoCellTest, RefillRestartsAndDestructionStops) {
  auto cell = makeCell();
  cell->setInfoModel(order(5000));
  advance(3);
  EXPECT_EQ(title(*cell), "00:01");
  cell->setInfoModel(order(5000));
  EXPECT_EQ(title(*cell), "00:04");
  std::weak_ptr<foundation::Timer> timer = cell->myTimer;
  cell.reset();
  EXPECT_TRUE(!timer.lock() || !timer.lock()->isValid());
  advance(10);
  EXPECT_EQ(ends, 0);
}

TEST_F(TransferOrderInfoCellTest, TextsShowTheAmountFeeAndTheirTotal) {
  auto cell = makeCell();
  auto model = order(0);
  model->handingFeeRate = "1.5";
  cell->setInfoModel(model);
  EXPECT_EQ(cell->amountView->titleLabel()->text(), "Amount");
  EXPECT_EQ(cell->amountView->valueLabel()->text(), "$100.00") << "the amount without the fee";
  EXPECT_EQ(cell->feeView->valueLabel()->text(), "$1.50");
  EXPECT_EQ(cell->rateView->valueLabel()->text(), "$101.50 = CN¥715.05") << "amount and fee add up to the total";
  EXPECT_EQ(cell->orderNumberView->valueLabel()->text(), "R77");
  EXPECT_EQ(cell->symbolLabel->text(), "CN¥715.05");

  // Red asks for the payment only while the order waits for it.
  const auto amountColour = [&](int64_t status) {
    model->u_remitStatus = status;
    cell->setInfoModel(model);
    const auto attributed = cell->symbolLabel->attributedText().value_or(ui::AttributedString());
    return attributed.attributesAt(attributed.length() - 1).foregroundColor;
  };
  const auto unpaid = amountColour(1);
  ASSERT_TRUE(unpaid);
  EXPECT_GT(unpaid->red, 0.6);
  EXPECT_GE(ui::contrastRatio(*unpaid, ui::Color::whiteColor()), ui::kTextContrast) << "a red that reads on white";
  for (int64_t settled : {2, 4, 5, 7}) EXPECT_NE(amountColour(settled), unpaid) << "status " << settled;
  model->u_remitStatus = 1;

  // With VUVUZ_RENDER_DIR set, the unpaid row is drawn there to be looked at.
  if (const char* dir = std::getenv("VUVUZ_RENDER_DIR")) {
    model->remainingTime = 1800000;
    cell->setInfoModel(model);
    cell->setFrame({{0, 0}, {375, 260}});
    cell->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*cell, (std::filesystem::path(dir) / "transfer-order-row.png").string(), 2));
  }
}

// The total is "Amount paid" only once the user reported a transfer; before that, and for an
// order that ended unpaid, it is what the order asks.
TEST_F(TransferOrderInfoCellTest, TheTotalSaysPaidOnlyOnceSomethingWasPaid) {
  auto cell = makeCell();
  const struct {
    const char* status;
    const char* title;
  } cases[] = {{"ORDER", "Amount to pay"},   {"TIMEOUT", "Amount to pay"}, {"CANCEL", "Amount to pay"},
               {"FAIL", "Amount to pay"},    {"WAIT", "Amount paid"},      {"VERIFY_PASS", "Amount paid"},
               {"SUCCESS", "Amount paid"},   {"REFUNDED", "Amount paid"}};
  for (const auto& c : cases) {
    auto model = order(0);
    model->remittanceStatus = c.status;
    cell->setInfoModel(model);
    EXPECT_EQ(cell->rateView->titleLabel()->text(), c.title) << c.status;
  }
}

}  // namespace
