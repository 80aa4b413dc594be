// The market-movers rows, header and row model without a back end.
#include "HOME/VW/OVHomeQuickTranscationView.h"
#include "MARKETS/ML/OVMarketsCategoryModel.h"
#include "MARKETS/ML/OVMarketsTrackingListModel.h"
#include "MARKETS/ML/OVMarketsTrackingTypeModel.h"
#include "MARKETS/OTHER/OVMarketsTrackingManager.h"
#include "MARKETS/VW/OVMarketsLineView.h"
#include "MARKETS/VW/OVMarketsTrackingFluctuationListCell.h"
#include "MARKETS/VW/OVMarketsTrackingHeaderView.h"
#include "MARKETS/VW/OVMarketsTrackingUpDownListCell.h"
#include "MARKETS/VW/QuoteRowTesting.h"
#include "CATEGORY/NSString+TextSize.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"
#include "support/RouteRecorder.h"
#include "support/ScopedDefaultTimeZone.h"
#include "support/TouchDriver.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using namespace quoterowtest;

std::shared_ptr<OVMarketsTrackingListModel> row(const std::string& json) {
  auto model = foundation::modelFromJsonText<OVMarketsTrackingListModel>(json);
  return std::make_shared<OVMarketsTrackingListModel>(model.value_or(OVMarketsTrackingListModel{}));
}

class MoversTest : public RowTest {
 protected:
  void SetUp() override {
    RowTest::SetUp();
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    OVCustomerManager::sharedManager().reloadForTesting();
    OVSetLocalizedStringsStandIn({{"Symbol_Rapid_Rise", "Rapid rise"}, {"Symbol_Rapid_Fall", "Rapid fall"},
                                  {"Market_Bid", "Bid"}, {"Market_Ask", "Ask"}, {"Days_Count", "%@ {one:day|other:days}"},
                                  {"Symbol_Update_At", "Updated %@"}});
  }
  void TearDown() override {
    OVSetLocalizedStringsStandIn({});
    OVCustomerManager::sharedManager().reloadForTesting();
    ::unsetenv("VUVUZ_FRONT_DOMAIN");
    RowTest::TearDown();
  }
};

TEST_F(MoversTest, TheRowModelNormalisesQuotesAndReadsOnlyUpAsARise) {
  struct Case {
    const char* json;
    bool rise;
    const char* bid;
    const char* preClose;
  } cases[] = {
      {R"({"direction":"UP","bidPrice":"1.234560000","preClose":"1.10500"})", true, "1.23456", "1.105"},
      {R"({"direction":"up","bidPrice":"1.2345678"})", false, "1.234568", "0"},
      {R"({"direction":"DOWN"})", false, "0", "0"},
      {R"({})", false, "0", "0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto m = row(c.json);
    EXPECT_EQ(m->u_direction, c.rise);
    EXPECT_EQ(m->bidPrice, c.bid);
    EXPECT_EQ(m->preClose, c.preClose);
  }
  auto points = row(R"({"diagramList":[{"c":"1.1","t":1},{"c":"1.2","t":2}]})");
  ASSERT_EQ(points->u_diagramList.size(), 2u);
  EXPECT_EQ(points->u_diagramList[1].c, "1.2");
}

TEST_F(MoversTest, TheCatalogueNamesFiveTypesAndUnknownOnesGetNoTitles) {
  struct Case {
    const char* type;
    std::uint64_t number;
    std::vector<std::string> titles;
  } cases[] = {
      {"VOLUME_TOP", 3, {"Symbol", "Symobol_Trend", "Symbol_Volume"}},
      {"CONTINUE_RISE_FALL", 4, {"Symbol", "", "Symbol_Volume | Deal_Setting_RiseFall"}},
      {"rise_top", 5, {"", "", ""}},
      {"", 5, {"", "", ""}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type);
    EXPECT_EQ(OVMarketsTrackingManager::typeWithString(c.type), c.number);
    EXPECT_EQ(OVMarketsTrackingManager::headerTitlesWithType(c.number), c.titles);
  }
  // The timeline's date is the day it is read, not the day the process started.
  auto& manager = OVMarketsTrackingManager::sharedManager();
  manager.reloadForTesting();
  testsupport::ScopedDefaultTimeZone utc(foundation::TimeZone::utc());
  const std::string today = OVMarketsTrackingManager::headerTitlesWithType(0)[0];
  advance(86400);
  EXPECT_NE(OVMarketsTrackingManager::headerTitlesWithType(0)[0], today);
  EXPECT_EQ(OVMarketsTrackingManager::headerTitlesWithType(0)[0].rfind("Updated ", 0), 0u);
}

TEST_F(MoversTest, AFluctuationRowShowsTheMoveInItsDirectionsColour) {
  struct Case {
    const char* json;
    const char* text;
    const char* size;
    bool rise;
  } cases[] = {
      {R"({"symbol":"EURUSD","direction":"UP","volatilityPercent":"0.0105"})", "Rapid rise", "1.05%", true},
      {R"({"symbol":"EURUSD","direction":"DOWN","volatilityPercent":"0.0105"})", "Rapid fall", "1.05%", false},
      {R"({"symbol":"EURUSD","direction":"UP","volatilityPercent":"12.345"})", "Rapid rise", "1,234.50%", true},
      {R"({"symbol":"EURUSD","direction":"DOWN","volatilityPercent":"-0.01234"})", "Rapid fall", "-1.23%", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.json);
    auto cell = makeRow<OVMarketsTrackingFluctuationListCell>();
    cell->setModel(row(c.json));
    const ui::Color colour = c.rise ? theme().increasePriceColor : theme().decreasePriceColor;
    const ui::Color text = c.rise ? theme().increasePriceTextColor : theme().decreasePriceTextColor;
    EXPECT_EQ(cell->contentLabel->text(), c.text);
    EXPECT_EQ(cell->chgLabel->text(), c.size);
    EXPECT_EQ(cell->chgLabel->textColor(), text) << "words on the white row take the text tone";
    EXPECT_EQ(cell->contentLabel->textColor(), text);
    EXPECT_EQ(cell->cycleInView->backgroundColor(), colour);
    EXPECT_EQ(cell->cycleOutView->backgroundColor(), colour.withAlpha(0.1));
  }
  testsupport::ScopedDefaultTimeZone tokyo(*foundation::TimeZone::fromIdentifier("Asia/Tokyo"));
  auto first = makeRow<OVMarketsTrackingFluctuationListCell>();
  first->setModel(row(R"({"createTime":0})"));
  EXPECT_EQ(first->timeLabel->text(), "1/1/1970\n9:00:00\u00a0AM");
  // Neither line breaks again in the column: each keeps to the label's width.
  first->layoutIfNeeded();
  const double width = first->timeLabel->bounds().width();
  ASSERT_GT(width, 0);
  for (const char* line : {"1/1/1970", "9:00:00\u00a0AM"})
    EXPECT_LE(mx_sizeWithFont(line, first->timeLabel->font()).width, width) << line;
  EXPECT_LE(first->timeLabel->sizeThatFits({width, 0}).height,
            2 * mx_sizeWithFont("9", first->timeLabel->font()).height + 1) << "two lines";
}

TEST_F(MoversTest, TheBellFollowsAnnouncementsOfItsOwnSymbolOnly) {
  auto cell = makeRow<OVMarketsTrackingFluctuationListCell>();
  auto model = row(R"({"symbol":"XAUUSD","subscribeStatus":false})");
  cell->setModel(model);
  auto& center = foundation::NotificationCenter::defaultCenter();
  struct Case {
    boost::json::object info;
    bool bell;
  } cases[] = {
      {{{"symbolCode", "EURUSD"}, {"status", true}}, false},
      {{{"status", true}}, false},
      {{{"symbolCode", "XAUUSD"}, {"status", true}}, true},
      {{{"symbolCode", "XAUUSD"}, {"status", false}}, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(boost::json::serialize(c.info));
    center.post(kMarketFluctuationSubscribeStatedChangedNotification, {}, c.info);
    EXPECT_EQ(cell->subscribeButton->isSelected(), c.bell);
    EXPECT_EQ(model->subscribeStatus, c.bell);
  }
}

TEST_F(MoversTest, LoggedOutABellTapOpensTheLogInAndTheBellStays) {
  testsupport::RouteRecorder routes({"vuvuz://orv/app/login"});
  auto cell = makeRow<OVMarketsTrackingFluctuationListCell>();
  auto model = row(R"({"symbol":"XAUUSD"})");
  cell->setModel(model);
  cell->subscribeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(routes.opened, (std::vector<std::string>{"vuvuz://orv/app/login"}));
  EXPECT_FALSE(cell->subscribeButton->isSelected());
  EXPECT_FALSE(model->subscribeStatus);
}

TEST_F(MoversTest, TheTimelinesSegmentsFollowThePlaceOfTheRow) {
  auto cell = makeRow<OVMarketsTrackingFluctuationListCell>();
  for (auto [top, bottom] : {std::pair{false, true}, std::pair{true, false}, std::pair{false, false}}) {
    cell->handleTopLine(top);
    cell->handleBottomLine(bottom);
    EXPECT_EQ(!cell->line->isHidden(), top);
    EXPECT_EQ(!cell->bottomLine->isHidden(), bottom);
  }
}

TEST_F(MoversTest, RankingRowsShowTheirRightColumnAndTickOnlyForTheirSymbol) {
  auto rise = makeRow<OVMarketsTrackingUpDownListCell>();
  auto model = row(R"({"symbol":"EURUSD","direction":"UP","volatilityPercent":"0.1","bidPrice":"1.1","askPrice":"1.2",
                       "diagramList":[{"c":"1.1"},{"c":"1.3"}]})");
  rise->setModel(model);
  EXPECT_EQ(rise->chgLabel->text(), "10.00%");
  EXPECT_EQ(rise->chgLabel->textColor(), theme().increasePriceTextColor);
  EXPECT_EQ(rise->priceLabel->text(), "Bid: 1.1 / Ask: 1.2");
  EXPECT_EQ(rise->lineView->values.size(), 2u);

  struct Tick {
    const char* symbol;
    const char* text;
  } ticks[] = {{"GBPUSD", "Bid: 1.1 / Ask: 1.2"}, {"EURUSD", "Bid: 1.15000 / Ask: 1.25000"}};
  for (const auto& t : ticks) {
    SCOPED_TRACE(t.symbol);
    OVMarketsSocket::sharedInstance().p_onReceivedQuotationBody(std::string(R"({"s":")") + t.symbol +
                                                                R"(","t":1,"a":"1.25000","b":"1.15000"})");
    EXPECT_EQ(rise->priceLabel->text(), t.text);
  }
  EXPECT_EQ(model->bidPrice, "1.15000") << "the quote is kept in the list's model, as received";
  EXPECT_EQ(rise->chgLabel->text(), "10.00%") << "quotes leave the move alone";

  auto volume = makeRow<OVMarketsTrackingTradeVolumeListCell>();
  volume->setModel(row(R"({"symbol":"EURUSD","direction":"DOWN","totalVolume":"1234567.891"})"));
  EXPECT_EQ(volume->chgLabel->text(), "1,234,567.891");
  EXPECT_EQ(volume->chgLabel->textColor(), theme().mainTextColor);
  EXPECT_TRUE(volume->lineView->isHidden());

  auto days = makeRow<OVMarketsTrackingContinueListCell>();
  days->setModel(row(R"({"symbol":"EURUSD","direction":"DOWN","volatilityPercent":"0.02","continueDays":0})"));
  EXPECT_EQ(days->daysLabel->text(), "0 days");
  EXPECT_EQ(days->daysLabel->textColor(), theme().decreasePriceTextColor);
  EXPECT_EQ(days->chgLabel->text(), "2.00%");

  auto reused = row(R"({"symbol":"GBPUSD"})");
  rise->setModel(reused);
  EXPECT_TRUE(rise->lineView->values.empty()) << "a reused row without points shows no line";
}

TEST_F(MoversTest, ARowWritesItsTwoQuotesAtOneNumberOfDecimalsAndGroupsTheVolume) {
  struct Quotes {
    const char* json;
    const char* text;
  } quotes[] = {
      {R"("bidPrice":"1.08520","askPrice":"1.08532")", "Bid: 1.08520 / Ask: 1.08532"},
      {R"("bidPrice":"151.230","askPrice":"151.244")", "Bid: 151.230 / Ask: 151.244"},
      {R"("bidPrice":"1.08500","askPrice":"1.08510","diagramList":[{"c":"1.08520"}])", "Bid: 1.08500 / Ask: 1.08510"},
      {R"("bidPrice":"39120","askPrice":"39128")", "Bid: 39120 / Ask: 39128"},
      {R"("diagramList":[{"c":"1.2"}])", "Bid: 0.0 / Ask: 0.0"},
  };
  auto rise = makeRow<OVMarketsTrackingUpDownListCell>();
  for (const auto& q : quotes) {
    SCOPED_TRACE(q.json);
    rise->setModel(row(std::string(R"({"symbol":"EURUSD","direction":"UP",)") + q.json + "}"));
    EXPECT_EQ(rise->priceLabel->text(), q.text);
  }

  struct Volume {
    const char* sent;
    const char* shown;
  } volumes[] = {{"781347", "781,347"}, {"999", "999"}, {"1500.25", "1,500.25"}, {"n/a", "n/a"}, {"", ""}};
  auto volume = makeRow<OVMarketsTrackingTradeVolumeListCell>();
  for (const auto& v : volumes) {
    SCOPED_TRACE(v.sent);
    volume->setModel(row(std::string(R"({"symbol":"EURUSD","totalVolume":")") + v.sent + R"("})"));
    EXPECT_EQ(volume->chgLabel->text(), v.shown);
  }
}

TEST_F(MoversTest, ALongPressOnARiseOpensTheBuyTicket) {
  auto rise = makeRow<OVMarketsTrackingUpDownListCell>();
  rise->setModel(row(R"({"symbol":"EURUSD","direction":"UP","volatilityPercent":"0.1"})"));
  testsupport::TouchDriver finger(rise, clock());
  finger.longPress(*rise->symbolLabel);
  const auto tickets = testsupport::listedPopups<OVHomeQuickTranscationView>();
  ASSERT_EQ(tickets.size(), 1u);
  EXPECT_EQ(tickets[0]->symbolModel->symbolCode, "EURUSD");
  EXPECT_EQ(tickets[0]->submitModel->side, 0);
}

TEST_F(MoversTest, TheHeaderShowsChipsOnlyForRiseAndFall) {
  auto header = OVMarketsTrackingHeaderView::create();
  std::vector<std::string> told;
  header->block = [&](const std::string& type) { told.push_back(type); };
  auto category = [](const char* code, const char* name) {
    auto c = std::make_shared<OVMarketsCategoryModel>();
    c->categoryCode = code;
    c->categoryName = name;
    return c;
  };
  header->setCategoryDataSource({category("FOREX", "Forex"), category("METALS", "Metals")});
  EXPECT_EQ(header->currentCategory()->categoryCode, "FOREX");
  EXPECT_FALSE(header->infoView->isHidden()) << "the information icon belongs to the timeline";

  struct Case {
    int64_t tab;
    bool chips;
    double height;
  } cases[] = {{2, true, 128}, {3, false, 92}, {1, true, 128}, {0, false, 92}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.tab);
    header->p_selectTab(c.tab);
    EXPECT_EQ(!header->collection->isHidden(), c.chips);
    EXPECT_EQ(header->frame().height(), c.height);
    EXPECT_EQ(header->infoView->isHidden(), c.tab != 0);
    if (c.tab == 2) header->p_selectChip(1);
    EXPECT_EQ(header->currentCategory()->categoryCode, "METALS") << "the chosen chip stays";
  }
  EXPECT_EQ(told, (std::vector<std::string>{"FALL_TOP", "VOLUME_TOP", "RISE_TOP", "MARKET_FLUCTUATION"}));
  EXPECT_EQ(OVMarketsTrackingHeaderCategoryCell::itemSize(category("X", "").get()).width, 30);

  header->handleMarketVolatilityDotHidden(false);
  EXPECT_TRUE(header->isDotShown());
  header->handleMarketVolatilityDotHidden(true);
  EXPECT_FALSE(header->isDotShown());
}

TEST_F(MoversTest, TheChipRowDrawsTheCategoriesAndATapChoosesOne) {
  auto header = OVMarketsTrackingHeaderView::create();
  std::vector<std::string> chosen;
  header->categoryBlock = [&](const std::string& code) { chosen.push_back(code); };
  std::vector<std::shared_ptr<OVMarketsCategoryModel>> categories;
  for (const char* name : {"Forex", "Metals", "Indices"}) {
    categories.push_back(std::make_shared<OVMarketsCategoryModel>());
    categories.back()->categoryCode = std::string(name) + "-code";
    categories.back()->categoryName = name;
  }
  header->setCategoryDataSource(categories);
  header->p_selectTab(1);
  header->layoutIfNeeded();
  header->collection->layoutIfNeeded();

  auto cells = header->collection->visibleCells();
  ASSERT_EQ(cells.size(), 3u) << "every category has its chip";
  std::shared_ptr<OVMarketsTrackingHeaderCategoryCell> metals;
  for (const auto& cell : cells) {
    auto chip = std::dynamic_pointer_cast<OVMarketsTrackingHeaderCategoryCell>(cell);
    ASSERT_TRUE(chip);
    EXPECT_EQ(chip->selectedFlag(), chip->label->text() == "Forex") << chip->label->text();
    if (chip->label->text() == "Metals") metals = chip;
  }
  ASSERT_TRUE(metals);
  testsupport::TouchDriver finger(header, clock());
  finger.tap(*metals);
  EXPECT_EQ(chosen, (std::vector<std::string>{"Metals-code"}));
  EXPECT_EQ(header->currentCategory()->categoryName, "Metals");
}

}  // namespace
