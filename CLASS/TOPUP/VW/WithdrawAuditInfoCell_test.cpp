// The withdrawal summary card: what each line shows, the fee line that folds away for a zero or
// missing fee with the conversion moving up under the bank, and a card filled again.
#include "TOPUP/VW/OVApplicationAuditInfoCell.h"

#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "UIKit/Lists/ReusableView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "WITHDRAW/ML/OVApplicationWithdrawRecordModel.h"
#include "support/StaticRows.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include "Foundation/ModelMapping.h"

namespace {

using Cell = OVApplicationWithdrawAuditInfoTableViewCell;

std::shared_ptr<OVApplicationWithdrawRecordModel> record(const char* feeJson) {
  const std::string json = std::string(R"({"withdrawNo":"W7001","withdrawMoney":"500","withdrawActualMoney":"495",)") +
                           R"("exchangeRateMoney":"73656.23","receiveMoney":"73656.23","receiveCurrency":"JPY",)" +
                           R"("bankName":"Mizuho Bank","cardNo":"1234567890")" + feeJson + "}";
  auto m = foundation::modelFromJsonText<OVApplicationWithdrawRecordModel>(json);
  EXPECT_TRUE(m) << json;
  return m ? std::make_shared<OVApplicationWithdrawRecordModel>(*m) : nullptr;
}

class WithdrawAuditInfoCell : public ::testing::Test {
 protected:
  WithdrawAuditInfoCell() {
    OVSetLocalizedStringsStandIn({{"WithDraw_BankName", "Bank"}, {"WithDraw_ActureReceived", "You receive"},
                                  {"Remit_OrderNo", "Order No."}, {"Remit_Fee", "Fee"}, {"Remit_Rate", "Conversion"}});
  }
  ~WithdrawAuditInfoCell() override { OVSetLocalizedStringsStandIn({}); }
  // The card as a self-sizing table row lays it out.
  std::shared_ptr<Cell> laidOut() {
    auto cell = ui::ReusableView::create<Cell>(ui::TableViewCellStyle::Default, Cell::cellID());
    rows->cells = {cell};
    table = testsupport::StaticRows::table(rows, {{0, 0}, {375, 600}});
    table->reloadData();
    table->layoutIfNeeded();
    return cell;
  }
  void relayout() {
    table->reloadData();
    table->layoutIfNeeded();
  }
  std::shared_ptr<testsupport::StaticRows> rows = std::make_shared<testsupport::StaticRows>();
  std::shared_ptr<ui::TableView> table;
};

TEST_F(WithdrawAuditInfoCell, EachLineShowsItsPartOfTheRecord) {
  auto cell = laidOut();
  cell->setDrawInfoModel(record(R"(,"handingFee":"5")"));
  relayout();
  EXPECT_EQ(cell->nameLabel->text(), "$500.00");
  EXPECT_EQ(cell->orderNumberView->valueLabel()->text(), "W7001");
  EXPECT_EQ(cell->bankView->titleLabel()->text(), "Bank");
  EXPECT_EQ(cell->bankView->valueLabel()->text(), "Mizuho Bank (7890)");
  EXPECT_EQ(cell->feeView->valueLabel()->text(), "$5.00");
  EXPECT_EQ(cell->rateView->valueLabel()->text(), "$495.00 = ¥73,656");
  EXPECT_EQ(cell->amountView->titleLabel()->text(), "You receive");
  EXPECT_EQ(cell->amountView->valueLabel()->text(), "¥73,656");
  // Order number, bank, fee, conversion, amount, one under the other; 10 under the last.
  const std::vector<std::shared_ptr<OVTitleValueView>> order = {cell->orderNumberView, cell->bankView, cell->feeView,
                                                                 cell->rateView, cell->amountView};
  for (size_t i = 1; i < order.size(); ++i) {
    EXPECT_FALSE(order[i]->isHidden()) << i;
    EXPECT_EQ(order[i]->frame().origin.y, order[i - 1]->frame().maxY()) << i;
    EXPECT_EQ(order[i]->frame().size.height, cell->orderNumberView->frame().size.height) << i;
  }
  EXPECT_DOUBLE_EQ(cell->contentView()->bounds().height() - 10,
                   cell->amountView->frame().maxY() + cell->bgView->frame().origin.y);
}

TEST_F(WithdrawAuditInfoCell, AZeroOrMissingFeeFoldsItsLineAndTheConversionFollowsTheBank) {
  struct Case {
    const char* fee;
    bool shown;
  };
  const Case cases[] = {{R"(,"handingFee":"0")", false},    {R"(,"handingFee":"0.00")", false}, {"", false},
                        {R"(,"handingFee":"")", false},     {R"(,"handingFee":"n/a")", false},  {R"(,"handingFee":"0.5")", true},
                        {R"(,"handingFee":"12.30")", true}};
  auto cell = laidOut();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.fee);
    // Each case fills the same card again, after a card with a fee.
    cell->setDrawInfoModel(record(R"(,"handingFee":"5")"));
    relayout();
    cell->setDrawInfoModel(record(c.fee));
    relayout();
    EXPECT_EQ(cell->feeView->isHidden(), !c.shown);
    EXPECT_FALSE(cell->rateView->isHidden()) << "the conversion always shows";
    const auto& above = c.shown ? cell->feeView : cell->bankView;
    EXPECT_EQ(cell->rateView->frame().origin.y, above->frame().maxY());
    if (!c.shown) { EXPECT_EQ(cell->feeView->valueLabel()->text(), ""); }
  }
}

}  // namespace
