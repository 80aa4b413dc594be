// The price block and the profit row of the position detail screens: signs, colours at zero and
// below, the breakdown's placeholders and the closed position's net.
#include "TRADE/VW/OVTradePositionDetailPriceView.h"
#include "TRADE/VW/OVTradePositionDetailProfitCell.h"

#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TRADE/ML/OVTradeClosePositionModel.h"
#include "TRADE/ML/OVTradePositionModel.h"
#include "UIKit/Views/Label.h"

#include <gtest/gtest.h>

namespace {

// Figures written as text on the white page take the rise and fall colours' text tones.
const ui::Color& rise() { return OVApplicationThemeManager::sharedManager().increasePriceTextColor; }
const ui::Color& fall() { return OVApplicationThemeManager::sharedManager().decreasePriceTextColor; }

TEST(PositionDetailPriceView, ChangeSignAndColour) {
  struct Case {
    const char* side;
    const char* change;
    int64_t compare;
    const char* rate;
    const char* rise;
    bool rising;
  };
  const Case cases[] = {
      {"BUY", "0", 0, "0.00%", "0.00%\n0", false},  // zero takes the fall colour and no sign
      {"BUY", "-0.0012", -1, "-0.11%", "-0.11%\n-0.0012", false},
      {"BUY", "0.0020", 1, "0.18%", "+0.18%\n+0.0020", true},
      {"SELL", "0.0020", 1, "0.18%", "+0.18%\n+0.0020", false},  // a rise loses a sell
      {"SELL", "-0.0012", -1, "-0.11%", "-0.11%\n-0.0012", true},
  };
  auto view = OVTradePositionDetailPriceView::initWithFrame({0, 0, 375, 70});
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.side) + " " + c.change);
    auto p = std::make_shared<OVTradePositionModel>();
    p->openPrice = "1.08500";
    p->currentPrice = "1.08520";
    p->direction = c.side;
    p->u_priceChange = c.change;
    p->u_priceCompareResult = c.compare;
    p->u_priceChangeRate = c.rate;
    view->setPositionModel(p);
    EXPECT_EQ(view->riseLabel->text(), c.rise);
    EXPECT_EQ(view->openLabel->text(), "1.08520");
    EXPECT_EQ(view->openPriceView->valueLabel()->text(), "1.08500");
    EXPECT_EQ(view->riseLabel->textColor(), c.rising ? rise() : fall());
    EXPECT_EQ(view->openLabel->textColor(), view->riseLabel->textColor()) << "the price takes the change's colour";
  }
  view->setPositionModel(nullptr);
  EXPECT_EQ(view->openLabel->text(), "");
  EXPECT_EQ(view->riseLabel->text(), "");
  EXPECT_EQ(view->openPriceView->valueLabel()->text(), "");
}

TEST(PositionDetailProfitCell, OpenPositionShowsItsPartsAndHeadline) {
  auto cell = ui::ReusableView::create<OVTradePositionDetailProfitCell>(ui::TableViewCellStyle::Default,
                                                                        OVTradePositionDetailProfitCell::cellID());
  struct Case {
    const char* withoutSwap;
    const char* profit;
    const char* parts[3];
    const char* headline;
    bool rising;
  };
  const Case cases[] = {
      {"", "12.5", {"--", "-$0.50", "-$1.00"}, "$12.50", true},
      {"1.5", "0", {"$1.50", "-$0.50", "-$1.00"}, "$0.00", false},
      {"-3", "-4.5", {"-$3.00", "-$0.50", "-$1.00"}, "-$4.50", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.profit);
    auto p = std::make_shared<OVTradePositionModel>();
    p->u_profitWithOutStorage = c.withoutSwap;
    p->storage = "-0.5";
    p->commission = "-1";
    p->profit = c.profit;
    cell->setPositionModel(p);
    EXPECT_EQ(cell->profitWithOutStorgeView->titleLabel()->text(), c.parts[0]);
    EXPECT_EQ(cell->swapView->titleLabel()->text(), c.parts[1]);
    EXPECT_EQ(cell->commissionView->titleLabel()->text(), c.parts[2]);
    EXPECT_EQ(cell->profitLabel->text(), c.headline);
    EXPECT_EQ(cell->profitLabel->textColor(), c.rising ? rise() : fall());
  }
}

TEST(PositionDetailProfitCell, ClosedPositionHeadlineIsProfitPlusCommissionPlusSwap) {
  auto cell = ui::ReusableView::create<OVTradePositionDetailProfitCell>(ui::TableViewCellStyle::Default,
                                                                        OVTradePositionDetailProfitCell::cellID());
  struct Case {
    const char* profit;
    const char* commission;
    const char* swap;
    const char* first;
    const char* swapText;
    const char* net;
    bool rising;
  };
  const Case cases[] = {
      {"-10", "-2", "-1.5", "-$10.00", "-$1.50", "-$13.50", false},
      {"5", "-1", "", "$5.00", "--", "$4.00", true},  // an empty swap counts as 0
      {"1", "-1", "0", "$1.00", "$0.00", "$0.00", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.net);
    auto d = std::make_shared<OVTradeClosePositionDetailModel>();
    d->profit = c.profit;
    d->commission = c.commission;
    d->storage = c.swap;
    cell->setClosePositionDetailModel(d);
    EXPECT_EQ(cell->profitWithOutStorgeView->titleLabel()->text(), c.first);
    EXPECT_EQ(cell->swapView->titleLabel()->text(), c.swapText);
    EXPECT_EQ(cell->profitLabel->text(), c.net);
    EXPECT_EQ(cell->profitLabel->textColor(), c.rising ? rise() : fall());
  }
}

}  // namespace
