// The header line of a position row and of a closed deal: the title, the side tag and the profit
// keep their order without touching and show whole on the narrowest and the widest phone, in long
// and non-Latin languages.
#include "TRADE/VW/OVTradeClosePositionCell.h"
#include "TRADE/VW/OVTradePositionListCell.h"

#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "TRADE/ML/OVTradeClosePositionModel.h"
#include "TRADE/VW/TradeRowTesting.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/CutLabels.h"
#include "support/ManualClock.h"

#include <gtest/gtest.h>

namespace {

class TradeCardHeaders : public testsupport::ManualClockTest {
 protected:
  ~TradeCardHeaders() override { OVSetLocalizedStringsStandIn({}); }
  // Lays the row out `width` wide and checks its header line.
  template <class Row>
  void check(Row& row, double width, const std::string& where) {
    row.setFrame({{0, 0}, {width, 160}});
    row.layoutIfNeeded();
    const std::vector<ui::Label*> order{row.titleLabel.get(), row.sideLabel.get(), row.profitLabel.get()};
    for (size_t i = 0; i < order.size(); ++i) {
      EXPECT_TRUE(testsupport::showsWholeText(*order[i])) << order[i]->text() << ", " << where;
      if (i > 0) {
        EXPECT_LE(order[i - 1]->frame().maxX(), order[i]->frame().minX()) << order[i]->text() << ", " << where;
      }
    }
    EXPECT_LE(row.profitLabel->frame().maxX(), row.container->bounds().width()) << where;
  }
};

TEST_F(TradeCardHeaders, TheTitleSideAndProfitFitFromTheNarrowestToTheWidestScreen) {
  struct Language {
    const char *name, *sell, *lots;
  } languages[] = {{"de", "Verkaufen", "Lots"}, {"th", "ขาย", "ล็อต"}, {"ja", "売り", "ロット"}};
  for (const auto& l : languages)
    for (const double width : {320.0, 430.0})
      for (const char* profit : {"-7.70", "-1234.56"}) {
        OVSetLocalizedStringsStandIn({{"Deal_Sell", l.sell}, {"Transcation_Message_Lots", l.lots}});
        const std::string where = std::string(l.name) + ", " + profit + ", " + std::to_string(int(width));
        auto position = std::make_shared<OVTradePositionModel>();
        position->symbol = "XAUUSD", position->volume = "0.10", position->direction = "SELL";
        position->openPrice = "2320.50", position->currentPrice = "2321.27", position->profit = profit;
        check(*traderowtest::rowShowing(&OVTradePositionListCell::setPositionModel, position), width,
              "position, " + where);
        auto deal = std::make_shared<OVTradeClosePositionModel>();
        deal->symbol = "GBPUSD", deal->volume = "0.10", deal->openDirection = "SELL";
        deal->openPrice = "1.27040", deal->closePrice = "1.26979", deal->profit = profit;
        check(*traderowtest::rowShowing(&OVTradeClosePositionCell::setClosePositionModel, deal), width,
              "closed deal, " + where);
      }
}

}  // namespace
