// What the history rows draw from their records: texts, the profit colour that follows the profit
// (0 rises) against the funds colour (0 falls), the side tag, and a record of the other kind.
#include "TRADE/VW/OVTradeCapitalListCell.h"
#include "TRADE/VW/OVTradeClosePositionCell.h"

#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/ML/OVTradeCapitalFLowModel.h"
#include "TRADE/ML/OVTradeClosePositionModel.h"
#include "TRADE/VW/TradeRowTesting.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/DeviceTimeZone.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace historyrows_test {

using traderowtest::row;

class HistoryRowTest : public testsupport::ManualClockTest {
 protected:
  HistoryRowTest() { OVSetLocalizedStringsStandIn({{"Transcation_Message_Lots", "lots"}, {"Deal_Buy", "Buy"}, {"Deal_Sell", "Sell"}}); }
  ~HistoryRowTest() override { OVSetLocalizedStringsStandIn({}); }
};

TEST_F(HistoryRowTest, ClosedDealShowsItsResultColouredByProfit) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  struct Case {
    const char* direction;
    const char* profit;
    const char* storage;
    const char* shown;
    ui::Color profitColour;
    const char* side;
  };
  // The result is text on the white row: the rise and fall text tones.
  const Case cases[] = {
      {"BUY", "12.5", "-0.5", "$12.00", theme.increasePriceTextColor, "Buy"},
      {"SELL", "-3", "0", "-$3.00", theme.decreasePriceTextColor, "Sell"},
      {"BUY", "0", "-1", "-$1.00", theme.increasePriceTextColor, "Buy"},   // a profit of 0 rises
      {"", "abc", "", "--", theme.increasePriceTextColor, "Sell"},   // no result shows dashes; not a number rises; no side sells
      {"buy", "-0.01", "0.02", "$0.01", theme.decreasePriceTextColor, "Sell"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.direction) + " " + c.profit);
    auto deal = std::make_shared<OVTradeClosePositionModel>();
    deal->symbol = "EURUSD";
    deal->volume = "0.10";
    deal->openDirection = c.direction;
    deal->openPrice = "1.10000";
    deal->closePrice = "1.10250";
    deal->profit = c.profit;
    deal->storage = c.storage;
    auto cell = row<OVTradeClosePositionCell>();
    cell->setClosePositionModel(deal);
    EXPECT_EQ(cell->titleLabel->text(), "EURUSD 0.10 lots");
    EXPECT_EQ(cell->profitLabel->text(), c.shown);
    EXPECT_EQ(cell->profitLabel->textColor(), c.profitColour);
    EXPECT_EQ(cell->sideLabel->text(), c.side);
    const ui::Color side = c.side == std::string("Buy") ? theme.increasePriceColor : theme.decreasePriceColor;
    EXPECT_EQ(cell->sideLabel->textColor(), OVApplicationThemeManager::textToneOn(side, side.withAlpha(0.1)))
        << "the side's text tone on its own tint";
    EXPECT_EQ(cell->sideLabel->backgroundColor(), side.withAlpha(0.1));
    const auto price = cell->priceLabel->attributedText().value_or(ui::AttributedString());
    EXPECT_EQ(price.string().substr(0, 8), "1.10000 ");
    EXPECT_NE(price.string().find(" 1.10250"), std::string::npos);
  }
  EXPECT_DOUBLE_EQ(OVTradeClosePositionCell::rowHeight(), 85);
}

TEST_F(HistoryRowTest, FundsAmountRisesOnlyAboveZero) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  testsupport::DeviceTimeZone utc("UTC");
  const std::pair<const char*, ui::Color> cases[] = {
      {"25.50", theme.increasePriceTextColor},
      {"0", theme.decreasePriceTextColor},
      {"-10", theme.decreasePriceTextColor},
      {"n/a", theme.decreasePriceTextColor},
  };
  for (const auto& [amount, colour] : cases) {
    SCOPED_TRACE(amount);
    auto flow = std::make_shared<OVTradeCapitalFLowModel>();
    flow->amount = amount;
    flow->desc = "Deposit by card";
    flow->time = 1700000000000;
    auto cell = row<OVTradeCapitalListCell>();
    cell->setCapitalFlowModel(flow);
    EXPECT_EQ(cell->amountLabel->textColor(), colour);
    EXPECT_EQ(cell->titleLabel->text(), "Deposit by card");
    EXPECT_EQ(cell->timeLabel->text(), "11/14, 10:13\u00a0PM");
  }
}

// A returned withdrawal's description with its order number shows whole beside its amount.
TEST_F(HistoryRowTest, ALongFundsDescriptionShowsWholeOnTheRow) {
  auto flow = std::make_shared<OVTradeCapitalFLowModel>();
  flow->amount = "150.00";
  flow->desc = "Withdrawal returned WD10001-1004";
  flow->time = 1700000000000;
  auto cell = row<OVTradeCapitalListCell>();
  cell->setFrame({0, 0, 375, 85});
  cell->setCapitalFlowModel(flow);
  cell->layoutIfNeeded();
  EXPECT_TRUE(cell->titleLabel->showsWholeText()) << cell->titleLabel->frame().width();
  EXPECT_LE(cell->titleLabel->frame().maxX() + 15, cell->amountLabel->frame().minX());
}

TEST_F(HistoryRowTest, ARowKeepsItsRecordWhenGivenNone) {
  auto deal = std::make_shared<OVTradeClosePositionModel>();
  deal->symbol = "XAUUSD";
  deal->volume = "1";
  auto closed = row<OVTradeClosePositionCell>();
  closed->setClosePositionModel(deal);
  closed->setClosePositionModel(nullptr);
  EXPECT_EQ(closed->closePositionModel, deal);
  EXPECT_EQ(closed->titleLabel->text(), "XAUUSD 1.00 lots");
  auto funds = row<OVTradeCapitalListCell>();
  funds->setCapitalFlowModel(nullptr);
  EXPECT_FALSE(funds->capitalFlowModel);
}

}  // namespace historyrows_test
