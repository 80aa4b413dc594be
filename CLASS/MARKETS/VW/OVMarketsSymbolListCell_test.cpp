#include "MARKETS/VW/OVMarketsSymbolListCell.h"

#include "HOME/VW/OVHomeQuickTranscationView.h"
#include "MARKETS/VW/OVMarketsLineView.h"
#include "MARKETS/VW/QuoteRowTesting.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "support/ScopedDefaultTimeZone.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

namespace {

using namespace quoterowtest;
using Cell = OVMarketsSymbolListCell;

class ClassicRowTest : public RowTest {};

// EURUSD with a quote time of 14:05:09 UTC on 2024-01-02, ticked once: ask up, bid down.
std::shared_ptr<OVMarketsSymbolModel> ticked(bool open = true) {
  auto m = symbol(R"({"symbolCode":"EURUSD","desc":"Euro vs US Dollar","ask":"1.08532","bid":"1.08520",
                      "tickSize":"0.00001","yc":"1.08000","priceScale":5,"t":1704204309000})");
  m->syncAsk("1.08540", "1.08510", open);
  return m;
}

ui::Color textColorOf(const OVEdgeLabel& cell) {
  return cell.attributedText() ? cell.attributedText()->attributesAt(0).foregroundColor.value_or(cell.textColor())
                               : cell.textColor();
}

TEST_F(ClassicRowTest, ColouredCellsFollowEachSidesMoveAndGreyWhileClosed) {
  struct Case {
    const char* name;
    std::shared_ptr<OVMarketsSymbolModel> model;
    ui::Color ask, bid;
    bool closedMark, middle;
  };
  // White prices sit on the side colours darkened only as far as white needs to read.
  const auto fill = [](const ui::Color& c) { return OVApplicationThemeManager::fillUnderWhiteText(c); };
  const ui::Color grey = fill(hex("BEBEBE"));
  const Case cases[] = {
      {"ask up, bid down", ticked(), fill(theme().increasePriceColor), fill(theme().decreasePriceColor), false, true},
      {"no move yet", symbol(R"({"symbolCode":"EURUSD","ask":"1.1","bid":"1.0","tradeOpen":true})"), grey, grey, false,
       true},
      {"closed market", ticked(false), grey, grey, true, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto row = makeRow<Cell>();
    row->setSymbolModel(c.model);
    EXPECT_EQ(row->askLabel->backgroundColor(), c.ask);
    EXPECT_EQ(row->bidLabel->backgroundColor(), c.bid);
    EXPECT_EQ(!row->aImageView->isHidden(), c.closedMark);
    EXPECT_EQ(!row->lineView->isHidden(), c.middle) << "update-time mode shows the line while open";
    EXPECT_TRUE(row->riseFallL->isHidden());
    EXPECT_FALSE(row->descLabel->isHidden()) << "the second line still shows";
    EXPECT_EQ(textColorOf(*row->askLabel), ui::Color::whiteColor());
  }
}

TEST_F(ClassicRowTest, PricesReadRightAfterAColourToggleWithoutATick) {
  auto row = makeRow<Cell>();
  row->setSymbolModel(ticked());
  change([](auto& s) { s.showColor = false; });
  EXPECT_EQ(textColorOf(*row->askLabel), theme().increasePriceTextColor) << "rise and fall text tones on the plain row";
  EXPECT_EQ(textColorOf(*row->bidLabel), theme().decreasePriceTextColor);
  EXPECT_EQ(row->askLabel->backgroundColor(), ui::Color::clear());
  change([](auto& s) { s.showColor = true; });
  EXPECT_EQ(textColorOf(*row->askLabel), ui::Color::whiteColor());
  EXPECT_EQ(row->askLabel->backgroundColor(), OVApplicationThemeManager::fillUnderWhiteText(theme().increasePriceColor));
}

TEST_F(ClassicRowTest, SettingsChooseTheMiddleFigureSecondLineAndDayRange) {
  struct Case {
    const char* name;
    bool desc, time, price, spread;
    bool line, change, second;
    const char* secondText;
    double askTop;
  };
  const Case cases[] = {
      {"update time", false, true, true, true, true, false, true, "10:05:09\u00a0PM", 10},
      {"description", true, false, true, true, false, true, true, "Euro vs US Dollar", 10},
      {"neither, no day range", false, false, false, false, false, false, false, nullptr, 15},
  };
  testsupport::ScopedDefaultTimeZone zone("Asia/Shanghai");
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto row = makeRow<Cell>();
    row->setSymbolModel(ticked());
    change([&](auto& s) {
      s.showDesc = c.desc;
      s.showUpdateTime = c.time;
      s.showPrice = c.price;
      s.showSpread = c.spread;
    });
    row->setSymbolModel(ticked());
    EXPECT_EQ(!row->lineView->isHidden(), c.line);
    EXPECT_EQ(!row->riseFallL->isHidden(), c.change);
    EXPECT_EQ(!row->descLabel->isHidden(), c.second);
    if (c.secondText) {
      EXPECT_EQ(row->descLabel->text(), c.secondText);
    }
    if (c.change) {
      EXPECT_EQ(row->riseFallL->text(), ticked()->u_amplitude());
    }
    EXPECT_EQ(!row->spreadL->isHidden(), c.spread);
    EXPECT_EQ(row->spreadL->text(), "30");
    EXPECT_EQ(!row->maxPriceL->isHidden(), c.price);
    EXPECT_EQ(!row->minPriceL->isHidden(), c.price);
    EXPECT_DOUBLE_EQ(row->askLabel->frame().minY(), c.askTop) << "the price group sits 5 higher with the day range";
    EXPECT_DOUBLE_EQ(row->bidLabel->frame().minY(), c.askTop);
  }
}

TEST_F(ClassicRowTest, TheSpreadBadgeSitsBetweenThePriceCellsAndStaysReadable) {
  struct Case {
    const char* name;
    const char* json;
    const char* spread;
  };
  const Case cases[] = {
      {"one digit", R"({"symbolCode":"EURUSD","ask":"1.08523","bid":"1.08517","tickSize":"0.00001","tradeOpen":true})", "6"},
      {"four digits", R"({"symbolCode":"BTCUSD","ask":"67148.64","bid":"67136.14","tickSize":"0.01","tradeOpen":true})",
       "1250"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto row = makeRow<Cell>();
    row->setSymbolModel(symbol(c.json));
    row->layoutIfNeeded();
    ASSERT_EQ(row->spreadL->text(), c.spread);
    const ui::Rect badge = row->spreadL->frame(), ask = row->askLabel->frame(), bid = row->bidLabel->frame();
    EXPECT_LE(bid.maxX(), badge.minX()) << "the badge hides no digit of the bid";
    EXPECT_LE(badge.maxX(), ask.minX()) << "nor of the ask";
    EXPECT_GE(row->spreadL->actualScaleFactor(), 0.9) << "the figure keeps near its own size";
  }
}

TEST_F(ClassicRowTest, QuoteTimeInTheDeviceZoneAndDashesWithoutOne) {
  auto row = makeRow<Cell>();
  {
    testsupport::ScopedDefaultTimeZone zone("UTC");
    row->setSymbolModel(ticked());
    EXPECT_EQ(row->descLabel->text(), "2:05:09\u00a0PM");
  }
  {
    testsupport::ScopedDefaultTimeZone zone("Asia/Shanghai");
    row->setSymbolModel(ticked());
    EXPECT_EQ(row->descLabel->text(), "10:05:09\u00a0PM");
    row->setSymbolModel(symbol(R"({"symbolCode":"XAUUSD","ask":"2320.5","bid":"2320.1"})"));
    EXPECT_EQ(row->descLabel->text(), "--") << "no quote time is never the epoch";
  }
}

TEST_F(ClassicRowTest, AReusedRowShowsOnlyTheNewSymbol) {
  auto row = makeRow<Cell>();
  row->setSymbolModel(ticked());
  EXPECT_EQ(row->maxPriceL->text(), OVLocalizedString("Deal_Setting_Max") + " 1.08510");
  row->setSymbolModel(symbol(R"({"symbolCode":"US30","ask":"38925.3","bid":"38925.0","tradeOpen":false})"));
  EXPECT_EQ(row->nameLabel->text(), "US30");
  EXPECT_TRUE(row->spreadL->isHidden()) << "no tick size, no spread";
  EXPECT_EQ(row->maxPriceL->text(), OVLocalizedString("Deal_Setting_Max") + " --");
  EXPECT_FALSE(row->aImageView->isHidden());
  row->setSymbolModel(nullptr);
  EXPECT_EQ(row->nameLabel->text(), "US30") << "no model changes nothing";
}

TEST_F(ClassicRowTest, PriceTapsReportTheSideAndALongPressOpensTheSellTicket) {
  auto row = makeRow<Cell>();
  row->setSymbolModel(ticked());
  std::vector<int64_t> sides;
  row->setOnSideTapBlock([&](int64_t side) { sides.push_back(side); });
  testsupport::TouchDriver finger(row, clock());
  finger.tap(*row->askLabel);
  finger.tap(*row->bidLabel);
  EXPECT_EQ(sides, (std::vector<int64_t>{0, 1}));

  finger.longPress(*row->nameLabel);
  const auto tickets = testsupport::listedPopups<OVHomeQuickTranscationView>();
  ASSERT_EQ(tickets.size(), 1u);
  EXPECT_EQ(tickets[0]->symbolModel->symbolCode, "EURUSD");
  EXPECT_EQ(tickets[0]->submitModel->side, 1);
  EXPECT_EQ(tickets[0]->submitModel->lots, "0.01");
  EXPECT_FALSE(tickets[0]->submitModel->isPending);
  EXPECT_EQ(sides.size(), 2u) << "the long press is no tap";
}

}  // namespace
