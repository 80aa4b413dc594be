// The symbol detail blocks on a 375-point phone, fed by hand: the day data line and its colours,
// the trading bar's widths, titles and spread, the VIP banner's spread and per-user dismissal,
// the ratio bar's rounding, the price change figures and their one refresh timer, the range
// markers, and the positions block's counts and tint.
#include "MARKETS/ML/OVMarketsSymbolDetailNewModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VW/OVMarketsDetailDataView.h"
#include "MARKETS/VW/OVMarketsDetailEmotionView.h"
#include "MARKETS/VW/OVMarketsDetailOperationView.h"
#include "MARKETS/VW/OVMarketsDetailPositionView.h"
#include "MARKETS/VW/OVMarketsDetailPriceChgView.h"
#include "MARKETS/VW/OVMarketsDetailPriceRangeView.h"
#include "MARKETS/VW/OVMarketsDetailVipView.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "Foundation/Timer.h"
#include "Foundation/UserDefaults.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "support/ControllerTesting.h"
#include "support/CutLabels.h"
#include "support/HexColor.h"
#include "support/MarketQuote.h"
#include "support/RenderPath.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Lists/ReusableView.h"

#include <gtest/gtest.h>

namespace {

using testsupport::hexOf;
using testsupport::marketQuote;

std::shared_ptr<OVMarketsSymbolDetailNewModel> payload(const std::string& close, bool share = false) {
  auto m = std::make_shared<OVMarketsSymbolDetailNewModel>();
  m->symbolCode = "EURUSD";
  m->symbolTradeDetailsDTO = std::make_shared<OVMarketsSymbolDetailModel>();
  m->symbolTradeDetailsDTO->c = close;
  m->symbolTradeDetailsDTO->amount = "1500";
  if (share) m->symbolTradeDetailsDTO->volume = "999";
  return m;
}

std::shared_ptr<OVMarketsSymbolPriceUpDownModel> rangeWindow(const std::string& min, const std::string& max,
                                                        const std::string& current, const std::string& volatility = "") {
  auto w = std::make_shared<OVMarketsSymbolPriceUpDownModel>();
  w->setMinPrice(min);
  w->setMaxPrice(max);
  w->currentPrice = current;
  w->volatility = volatility;
  return w;
}

class SymbolBlocks : public testsupport::ControllerTest {
 protected:
  const OVApplicationThemeManager& theme() { return OVApplicationThemeManager::sharedManager(); }
};

// Day data ---

TEST_F(SymbolBlocks, TheDayLineComparesTheBidWithThePreviousClose) {
  struct Case {
    const char *bid, *close, *text;
    int rise;
  } cases[] = {
      {"1.1000", "1.0950", "1.1000  \n+0.005  +0.46%", 1},
      {"1.0950", "1.0950", "1.0950  \n0  0.00%", 0},
      {"1.0900", "1.0950", "1.0900  \n-0.005  -0.46%", 2},  // -0.004566: to the nearest
      {"2319.52", "2318.79", "2319.52  \n+0.73  +0.03%", 1},  // 0.000315, as the change axis says
      {"1.1000", "0", "1.1000  \n+1.1  0.00%", 1},
  };
  for (const auto& c : cases) {
    auto block = OVMarketsDetailDataView::viewWithModel(payload(c.close));
    auto symbol = std::make_shared<OVMarketsSymbolModel>();
    symbol->bid = c.bid;
    block->updateSymbol(symbol);
    const auto& text = *block->priceL->attributedText();
    EXPECT_EQ(text.string(), c.text) << c.bid << " against " << c.close;
    EXPECT_EQ(hexOf(*text.attributesAt(0).foregroundColor), hexOf(OVMarketsUtil::textColorWithRise(c.rise))) << c.bid;
    EXPECT_GE(ui::contrastRatio(*text.attributesAt(0).foregroundColor, ui::Color::whiteColor()), ui::kTextContrast) << c.bid;
  }
  EXPECT_EQ(hexOf(OVMarketsUtil::colorWithRise(0)), "BEBEBE");
}

TEST_F(SymbolBlocks, TheDayLineWaitsForTheDayStatisticsAndTheHeightFollowsTheVolume) {
  auto empty = std::make_shared<OVMarketsSymbolDetailNewModel>();
  auto block = OVMarketsDetailDataView::viewWithModel(empty);
  auto symbol = std::make_shared<OVMarketsSymbolModel>();
  symbol->bid = "1.1000";
  block->updateSymbol(symbol);
  EXPECT_EQ(block->priceL->attributedText()->string(), "1.1000  \n0  0.00%") << "no previous close yet";
  auto day = payload("1.0950")->symbolTradeDetailsDTO;
  block->updateDetail(day);
  EXPECT_EQ(block->priceL->attributedText()->string(), "1.1000  \n+0.005  +0.46%") << "the first statistics recompute";
  EXPECT_EQ(block->hoverLabel->attributedText()->string(), "1.1000  +0.005  +0.46%");
  EXPECT_EQ(block->frame().size.height, 80);

  auto share = OVMarketsDetailDataView::viewWithModel(payload("10", true));
  EXPECT_EQ(share->frame().size.height, 94);
  EXPECT_EQ(share->amout->text(), "1.50K");
  EXPECT_EQ(share->volume->text(), "999");
  EXPECT_FALSE(share->volumeL->isHidden());
  EXPECT_TRUE(block->volumeL->isHidden());
}

// The day figures and their captions show whole on the narrowest and the widest phone in long
// and non-Latin languages, wide figures included, and no column runs into the next.
TEST_F(SymbolBlocks, TheDayCaptionsAndFiguresShowWholeFromTheNarrowestToTheWidestScreen) {
  struct Language {
    const char *name, *open, *high, *close, *low;
  } languages[] = {
      {"de", "Eröffnung", "Hoch", "Vortag", "Tief"},
      {"th", "เปิด", "สูงสุด", "ปิดก่อนหน้า", "ต่ำสุด"},
      {"ja", "始値", "高値", "前日終値", "安値"},
  };
  struct Figures {
    const char *bid, *open, *high, *close, *low;
  } figures[] = {{"1.08513", "1.08519", "1.08539", "1.08519", "1.08484"},
                 {"67110.24", "67122.74", "67262.47", "67122.74", "67077.07"}};
  for (const auto& l : languages)
    for (const auto& f : figures)
      for (const double width : {320.0, 430.0}) {
        OVSetLocalizedStringsStandIn({{"Deal_Today_Open", l.open}, {"Deal_Setting_Max", l.high},
                                      {"Deal_Yesterday_Close", l.close}, {"Deal_Setting_Min", l.low}});
        auto block = OVMarketsDetailDataView::viewWithModel(payload(f.close));
        auto day = payload(f.close)->symbolTradeDetailsDTO;
        day->o = f.open, day->h = f.high, day->l = f.low;
        block->updateDetail(day);
        auto symbol = std::make_shared<OVMarketsSymbolModel>();
        symbol->bid = f.bid;
        block->updateSymbol(symbol);
        block->setFrame({{0, 0}, {width, block->frame().height()}});
        block->layoutIfNeeded();
        const std::string where = std::string(l.name) + ", " + f.bid + ", " + std::to_string(int(width)) + " points";
        EXPECT_EQ(testsupport::cutLabels(*block), std::vector<std::string>{}) << where;
        for (const auto& row : {std::vector{block->openL, block->open, block->highL, block->high},
                                std::vector{block->closeL, block->close, block->lowL, block->low}}) {
          for (size_t i = 0; i < row.size(); ++i) {
            EXPECT_TRUE(testsupport::showsWholeText(*row[i])) << row[i]->text() << ", " << where;
            if (i > 0) {
              EXPECT_LE(row[i - 1]->frame().maxX(), row[i]->frame().minX()) << row[i]->text() << ", " << where;
            }
          }
          EXPECT_LE(row.back()->frame().maxX(), width) << where;
          EXPECT_GE(row.front()->frame().minX(), block->priceL->frame().maxX()) << where;
        }
      }
}

// Trading bar ---

TEST_F(SymbolBlocks, TheTradingBarSplitsTheWidthAndFollowsEveryQuote) {
  auto bar = OVMarketsDetailOperationView::init();
  bar->layoutIfNeeded();
  EXPECT_EQ(bar->pendingB->frame().size.width, 65);
  EXPECT_EQ(bar->sellB->frame().size.width, 130);
  EXPECT_EQ(bar->buyB->frame().size.width, 130);
  EXPECT_EQ(bar->sellB->frame().origin.x, 90);
  EXPECT_EQ(bar->buyB->frame().origin.x, 230);

  struct Case {
    const char *ask, *bid, *tick, *spread;
  } cases[] = {{"1.08520", "1.08500", "0.00001", "20"}, {"1.08500", "1.08520", "0.00001", "20"}, {"1.1", "1.0", "", ""},
               {"1.1", "1.0", "null", ""}, {"1.1", "1.0", "0", ""}};
  for (const auto& c : cases) {
    auto symbol = std::make_shared<OVMarketsSymbolModel>();
    symbol->ask = c.ask, symbol->bid = c.bid, symbol->tickSize = c.tick, symbol->tradeOpen = true;
    bar->updateSymbol(symbol);
    EXPECT_EQ(bar->buyB->titleForState(ui::ControlStateNormal), OVLocalizedString("Deal_Buy") + " " + c.ask);
    EXPECT_EQ(bar->sellB->titleForState(ui::ControlStateNormal), OVLocalizedString("Deal_Sell") + " " + c.bid);
    EXPECT_EQ(bar->spreadL->text(), c.spread) << "tick " << c.tick;
    EXPECT_EQ(bar->spreadL->isHidden(), std::string(c.spread).empty());
    EXPECT_FALSE(bar->pendingB->isSelected());
  }
  auto closed = std::make_shared<OVMarketsSymbolModel>();
  closed->tradeOpen = false;
  bar->updateSymbol(closed);
  EXPECT_TRUE(bar->pendingB->isSelected() && bar->sellB->isSelected() && bar->buyB->isSelected()) << "all grey";
  bar->pendingB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);  // no screen, no contract yet
  settle();
  EXPECT_EQ(window->rootViewController(), nullptr) << "nothing opens";
}

// VIP banner ---

TEST_F(SymbolBlocks, TheVipBannerShowsTheSmallerSpreadInTheBrandsReadableTone) {
  auto banner = OVMarketsDetailVipView::init();
  struct Case {
    const char *spread, *diff, *vip;
  } cases[] = {{"15", "5", "10"}, {"15", "0.5", "14.5"}, {"", "5", "-5"}};
  for (const auto& c : cases) {
    banner->updateSpread(c.spread, c.diff);
    const auto& text = *banner->spreadLabel->attributedText();
    const std::string plain = OVLocalizedString("Market_Detail_Current_Spread") + ": " + c.spread + ", " +
                              OVLocalizedString("Market_Detail_Vip_Spread") + ": ";
    EXPECT_EQ(text.string(), plain + c.vip);
    // Readable at either end of the banner's peach gradient, and of the brand's hue (red over green over blue).
    const ui::Color vip = *text.attributesAt(plain.size()).foregroundColor;
    for (const char* ground : {"EBD2B9", "EED5BB"}) {
      EXPECT_GE(ui::contrastRatio(vip, *ui::Color::fromHex(ground)), ui::kTextContrast) << ground;
    }
    EXPECT_GT(vip.red, vip.green);
    EXPECT_GT(vip.green, vip.blue);
  }
  EXPECT_EQ(banner->frame().size, (ui::Size{355, 42}));
}

TEST_F(SymbolBlocks, ClosingTheVipBannerHidesItForThatUserForThreeDays) {
  foundation::UserDefaults::standardUserDefaults().removeObjectForKey(kQuotationDetailVipViewKey);
  auto as = [](const char* id) {
    auto user = std::make_shared<OVCustomerModel>();
    user->userId = id;
    OVCustomerManager::sharedManager().updateUserInfo(user);
  };
  as("A");
  auto banner = OVMarketsDetailVipView::init();
  EXPECT_FALSE(OVMarketsDetailVipView::closedRecentlyByCurrentUser());
  banner->closeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(banner->isHidden());
  EXPECT_TRUE(OVMarketsDetailVipView::closedRecentlyByCurrentUser());
  as("B");
  EXPECT_FALSE(OVMarketsDetailVipView::closedRecentlyByCurrentUser()) << "another user still sees it";
  as("A");
  advance(259200 - 1);
  EXPECT_TRUE(OVMarketsDetailVipView::closedRecentlyByCurrentUser());
  advance(1);
  EXPECT_FALSE(OVMarketsDetailVipView::closedRecentlyByCurrentUser()) << "back after three days";
  OVCustomerManager::sharedManager().updateUserInfo(nullptr);
}

// Sentiment ---

TEST_F(SymbolBlocks, TheRatioBarRoundsEachShareByItselfAndDrawsThemAsGiven) {
  auto stack = OVMarketsDetailEmotionPriceView::init();
  EXPECT_EQ(stack->frame().size, (ui::Size{375, 481}));
  auto bar = stack->emotionView->progressView;
  const double T = 375 - 46;
  EXPECT_EQ(bar->trackLength(), T);
  struct Case {
    float sell, buy;
    const char *sellText, *buyText;
    double sellWidth, buyWidth;
  } cases[] = {{0, 0, "50.00%", "50.00%", 0.5, 0.5},      {0.625f, 0.375f, "62.50%", "37.50%", 0.625, 0.375},
               {0.455f, 0.545f, "45.50%", "54.50%", 0.455, 0.545}, {0.3f, 0.3f, "30.00%", "30.00%", 0.3, 0.3},
               {1, 0, "100.00%", "0.00%", 1, 0}, {0.00004f, 0.99996f, "0.00%", "100.00%", 0.00004, 0.99996}};
  for (const auto& c : cases) {
    bar->updateWithBidRate(c.sell, c.buy);
    EXPECT_EQ(bar->bidL->text(), std::string(c.sellText) + " " + OVLocalizedString("Deal_Sell"));
    EXPECT_EQ(bar->askL->text(), std::string(c.buyText) + " " + OVLocalizedString("Deal_Buy"));
    EXPECT_NEAR(bar->bidV->frame().size.width, c.sellWidth * T, 1e-3);
    EXPECT_NEAR(bar->askV->frame().size.width, c.buyWidth * T, 1e-3);
  }
  stack->setModel(nullptr);
  EXPECT_EQ(stack->model, nullptr) << "none changes nothing";
}

// Price change ---

TEST_F(SymbolBlocks, ThePriceChangeShowsTheWindowsAndTodayFollowsTheBid) {
  auto block = OVMarketsDetailPriceChgView::init();
  auto m = payload("3");
  m->u_priceRiseFallList = {rangeWindow("1", "2", "1.5", "0.0123"), rangeWindow("1", "2", "1.5", "-0.05"), rangeWindow("1", "2", "1.5", "")};
  block->setModel(m);
  EXPECT_EQ(block->five_minutes->titleLabel()->text(), "+1.23%");
  EXPECT_EQ(hexOf(block->five_minutes->titleLabel()->textColor()), hexOf(theme().increasePriceTextColor));
  EXPECT_EQ(block->sixty_minutes->titleLabel()->text(), "-5.00%");
  EXPECT_EQ(hexOf(block->sixty_minutes->titleLabel()->textColor()), hexOf(theme().decreasePriceTextColor));
  EXPECT_EQ(block->today->titleLabel()->text(), "0.00%");
  EXPECT_EQ(hexOf(block->today->titleLabel()->textColor()), hexOf(OVMarketsUtil::textColorWithRise(0))) << "the unmoved grey, darkened to read";

  block->setRiseFallList({rangeWindow("1", "2", "1.5", "0.9"), rangeWindow("1", "2", "1.5", "0.9")});
  EXPECT_EQ(block->five_minutes->titleLabel()->text(), "+1.23%") << "two windows change nothing";

  block->socket_onReceivedLatestQuotation(marketQuote("EURUSD", "3.002", "3.001"));
  EXPECT_EQ(block->today->titleLabel()->text(), "+0.03%") << "0.000333 to the nearest 0.0003";
  block->socket_onReceivedLatestQuotation(marketQuote("GBPUSD", "1", "1"));
  EXPECT_EQ(block->today->titleLabel()->text(), "+0.03%") << "another symbol";
  m->symbolTradeDetailsDTO->c = "";
  block->socket_onReceivedLatestQuotation(marketQuote("EURUSD", "3.002", "3.001"));
  EXPECT_EQ(block->today->titleLabel()->text(), "0.00%") << "no close, no division";
}

TEST_F(SymbolBlocks, EveryPayloadLeavesExactlyOneRefreshTimer) {
  auto block = OVMarketsDetailPriceChgView::init();
  EXPECT_EQ(block->titleLabel->text(), OVLocalizedString("Market_Detail_Chg"));
  std::vector<std::shared_ptr<foundation::Timer>> timers;
  for (int i = 0; i < 3; ++i) {
    block->setModel(payload("1"));
    timers.push_back(block->timer());
  }
  EXPECT_FALSE(timers[0]->isValid());
  EXPECT_FALSE(timers[1]->isValid());
  ASSERT_TRUE(timers[2]->isValid());
  EXPECT_EQ(timers[2]->timeInterval(), 60);
  EXPECT_EQ(timers[2]->fireDate(), foundation::Timer::distantPast) << "the new one asks at once";
  std::weak_ptr<foundation::Timer> last = timers[2];
  timers.clear();
  block.reset();
  EXPECT_TRUE(last.expired() || !last.lock()->isValid()) << "gone with the block";
}

// Price range ---

TEST_F(SymbolBlocks, TheRangeMarkerSitsAtTheCurrentPriceShare) {
  struct Case {
    const char *min, *max, *current;
    double marker;
  } cases[] = {{"100", "200", "150", 172.5}, {"100", "200", "100", 0}, {"100", "200", "200", 345},
               {"100", "100", "150", 0},     {"100", "200", "50", 0}};
  for (const auto& c : cases) {
    auto item = OVMarketsDetailPriceRangeItemView::viewWithTitle("5", nullptr, theme().mainColor);
    item->setModel(rangeWindow(c.min, c.max, c.current));
    EXPECT_DOUBLE_EQ(item->markerOffset(), c.marker) << c.min << ".." << c.max << " at " << c.current;
  }
  auto item = OVMarketsDetailPriceRangeItemView::viewWithTitle("5", nullptr, theme().mainColor);
  item->setModel(rangeWindow("1.10000", "1.123456789", "1.11"));
  EXPECT_EQ(item->minLabel->text(), "1.1");
  EXPECT_EQ(item->maxLabel->text(), "1.123457");
}

TEST_F(SymbolBlocks, QuotesStretchTheRangesAndAMissingLowWaitsForAPrice) {
  auto block = OVMarketsDetailPriceRangeView::init();
  auto m = payload("1.1");
  m->u_priceRiseFallList = {rangeWindow("", "1.2", "1.15"), rangeWindow("1.0", "1.2", "1.15"), rangeWindow("1.0", "1.2", "1.15")};
  block->setModel(m);
  EXPECT_EQ(block->five_minutes->minLabel->text(), "") << "never drawn as a 0 low";
  EXPECT_EQ(block->currentPriceLabel->text(), "1.15");
  EXPECT_EQ(hexOf(block->currentPriceLabel->textColor()), hexOf(theme().increasePriceTextColor));
  block->socket_onReceivedLatestQuotation(marketQuote("EURUSD", "1.31", "1.3"));
  EXPECT_EQ(block->five_minutes->minLabel->text(), "1.3") << "the first price sets the low";
  EXPECT_EQ(block->today->maxLabel->text(), "1.3");
  EXPECT_DOUBLE_EQ(block->today->markerOffset(), 345) << "at the right end";
  block->socket_onReceivedLatestQuotation(marketQuote("GBPUSD", "9", "9"));
  EXPECT_EQ(block->today->maxLabel->text(), "1.3");
  // The minute refresh rebuilds the short windows; today keeps what the ticks made of it.
  block->updateRecentWindows({rangeWindow("1.25", "1.28", "1.26"), rangeWindow("1.2", "1.3", "1.26"), rangeWindow("0", "9", "1")});
  EXPECT_EQ(block->five_minutes->maxLabel->text(), "1.28");
  EXPECT_EQ(block->today->maxLabel->text(), "1.3");
  EXPECT_TRUE(ui::renderViewToPng(*block, renderPath("symbol-blocks-range-fixture.png").string(), 2));
}

// Positions ---

std::shared_ptr<OVTradePositionModel> position(const char* profit) {
  auto p = std::make_shared<OVTradePositionModel>();
  p->symbol = "EURUSD", p->volume = "0.10", p->direction = "BUY", p->profit = profit, p->tradeOpen = true;
  p->openPrice = "1.08500", p->currentPrice = "1.08620", p->u_priceCompareResult = 1;
  return p;
}

TEST_F(SymbolBlocks, ThePositionsBlockCountsOrdersAndTintsTheTotal) {
  auto m = payload("1");
  m->u_tradingHoldPositionList = {position("10"), position("5")};
  auto order = std::make_shared<OVTradePendingModel>();
  order->symbol = "EURUSD", order->volume = "0.01", order->direction = "SELL";
  m->u_tradingPendingList = {order};
  auto block = OVMarketsDetailPositionView::initWithModel(m);
  EXPECT_EQ(block->topLabel->text(), "EURUSD (3)");
  EXPECT_EQ(block->segment->titleForSegment(0), OVLocalizedString("Trade_Position") + " (2)");
  EXPECT_EQ(block->segment->titleForSegment(1), OVLocalizedString("Trade_Pending") + " (1)");
  EXPECT_EQ(block->type, 1);
  ASSERT_TRUE(block->gradientLayer);
  EXPECT_EQ(hexOf(block->topPriceLabel->textColor()), hexOf(theme().increasePriceTextColor))
      << "a gain is written in the rise colour's text tone";
  m->u_tradingHoldPositionList[0]->profit = "-5";
  block->updateModel(m);
  EXPECT_EQ(block->type, 0) << "a zero total";
  EXPECT_EQ(hexOf(block->topPriceLabel->textColor()), hexOf(theme().titleColor));
  EXPECT_EQ(block->frame().size, (ui::Size{375, 332}));
  block->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*block, renderPath("symbol-blocks-positions-fixture.png").string(), 2));
}

TEST_F(SymbolBlocks, APositionRowShowsItsMoveAndAPendingRowWaitsForItsOrder) {
  auto row = ui::ReusableView::create<OVMarketsDetailPositionListCell>(ui::TableViewCellStyle::Default,
                                                                      OVMarketsDetailPositionListCell::cellID());
  // As on the Trade tab: the symbol's decimals, the move coloured by what it did to the position.
  const struct {
    const char* side;
    const char* open;
    const char* profit;
    const char* written;
    bool moveGains;
  } rows[] = {{"BUY", "1.085", "0", "1.08500 ", true}, {"SELL", "1.085", "-1.20", "1.08500 ", false}};
  for (const auto& c : rows) {
    SCOPED_TRACE(c.side);
    auto p = position(c.profit);
    p->direction = c.side, p->openPrice = c.open, p->priceScale = 5;
    row->setModel(p);
    const auto& price = *row->priceLabel->attributedText();
    EXPECT_EQ(price.string().substr(0, 8), c.written);
    EXPECT_EQ(price.string().substr(price.length() - 7), "1.08620");
    EXPECT_EQ(hexOf(*price.attributesAt(price.length() - 1).foregroundColor),
              hexOf(c.moveGains ? theme().increasePriceTextColor : theme().decreasePriceTextColor));
    EXPECT_EQ(hexOf(row->profitLabel->textColor()),
              hexOf(c.moveGains ? theme().increasePriceTextColor : theme().decreasePriceTextColor))
        << "zero in the rise colour's tone";
  }
  row->setModel(position("0"));
  EXPECT_EQ(hexOf(row->sideLabel->backgroundColor()), hexOf(theme().increasePriceColor));
  EXPECT_NEAR(row->sideLabel->backgroundColor().alpha, 0.1, 1e-9);
  bool closed = false;
  row->closeBlock = [&] { closed = true; };
  row->closeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_TRUE(closed);

  auto pending = ui::ReusableView::create<OVMarketsDetailPendingListCell>(ui::TableViewCellStyle::Default,
                                                                         OVMarketsDetailPendingListCell::cellID());
  EXPECT_EQ(pending->pendingPriceView->titleLabel()->text(), "--");
  EXPECT_EQ(pending->currentPriceView->titleLabel()->text(), "--");
  auto order = std::make_shared<OVTradePendingModel>();
  order->pendingPrice = "1.2", order->currentPrice = "1.1";
  pending->setModel(order);
  EXPECT_EQ(hexOf(pending->currentPriceView->titleLabel()->textColor()), hexOf(OVMarketsUtil::textColorWithRise(0))) << "no move yet";
}

}  // namespace
