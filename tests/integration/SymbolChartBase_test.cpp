// The symbol chart page base against the simulated back end: the latest price, the chart of the
// selected period and the symbol's payloads; live quotes growing the current bar and opening the
// next at the hour; older pages; quick period switches and switching to time-share while bars
// load; reloads around a lost network that keep the bars. Each chart is rendered to PNG
// ($VUVUZ_RENDER_DIR).
#include "RestFixture.h"

#include "CHART/Model/KLineData.h"
#include "CHART/Model/TimeModel.h"
#include "CHART/StockChart/Charts/KLineChart.h"
#include "CHART/StockChart/Charts/MinuteChart.h"
#include "COMPONENT/CHART/OVChartContainerView.h"
#include "COMPONENT/CHART/OVKlineTypeView.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/ML/OVMarketsSymbolDetailNewModel.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VC/OVBaseMarketsDetailController.h"
#include "Network/ManualReachability.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/ActivityIndicatorView.h"
#include "UIKit/Views/ScrollView.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"
#include "support/ChartBars.h"
#include "support/TradeAccounts.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>

namespace {

using resttest::RestTest;

// A page as the symbol pages build on the base: its own container of a style, the period
// reports and pulls wired to the loads, and every hook written down.
class ProbeChartPage : public OVBaseMarketsDetailController {
 public:
  ProbeChartPage(const std::string& code, const std::string& desc) : OVBaseMarketsDetailController(code, desc) {}

  void setupView() override {
    note("setupView");
    auto types = style == 0 ? OVKLineTypeModel::defaultLineTypeArray() : std::vector<OVKLineTypeModel>{};
    if (style != 0) {
      types = OVKLineTypeModel::defaultLineTypeArray();
      types.insert(types.begin(), OVKLineTypeModel::timeTypeModel());
    }
    chartContentView = OVChartContainerView::initWithFrame({0, 0, 375, 370}, types, style);
    view()->addSubview(chartContentView);
    auto weak = foundation::weakSelf(this);
    chartContentView->itemClickedBlock = [weak](OVChartContainerView&, const OVKLineTypeModel& m) {
      if (auto page = weak.lock()) page->updateKline(m.code, 0);
    };
    chartContentView->lineChart()->RefreshBlock = [weak] {
      if (auto page = weak.lock()) page->refreshMoreKlineData();
    };
  }
  void viewDidLoad() override {
    OVBaseMarketsDetailController::viewDidLoad();
    updateKline(chartContentView->timeView()->selectedTimeViewModel()->code, 0);
    getMTSymbolInfoOnCompletionBlock(nullptr);
  }
  void startPageLoading() override { note("startPageLoading"); }
  void stopPageLoading() override { note("stopPageLoading"); }
  void onSymbolAskBidDidChanged() override { note("onSymbolAskBidDidChanged"); }
  void onSymbolInfoChanged() override {
    note("onSymbolInfoChanged");
    if (const auto day = symbolDetailModel()) chartContentView->setPreClosePrice(day->c);
    if (const auto info = symbolInfo()) chartContentView->setQuotationDecimalPlaces(info->priceScale);
    chartContentView->minuteChart()->drawChart();
  }
  void onSymbolDetailChanged() override { note("onSymbolDetailChanged"); }
  void onReceivedLatestQuotation(const OVLatestMarketModel& q) override { note("onReceivedLatestQuotation " + q.b); }

  void note(const std::string& what) { journal.push_back(what); }
  size_t count(const std::string& what) const { return size_t(std::count(journal.begin(), journal.end(), what)); }
  std::vector<std::string> journal;
  static inline uint64_t style = 2;
};

class SymbolChartBaseSim : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    OVSetLocalizedStringsStandIn({{"Net_Error", "Network error"}, {"Deal_Time", "Time"}});
    ui::Application::sharedApplication().resetForTesting();
    previousMaker_ = net::Reachability::setMaker([r = reachability_] { return r; });
    ProbeChartPage::style = 2;
  }
  void TearDown() override {
    page.reset();
    OVTradeAccountManager::shardManager().reset();
    net::Reachability::setMaker(previousMaker_);
    ui::Application::sharedApplication().resetForTesting();
    foundation::RunLoop::main().runPending();
    RestTest::TearDown();
  }

  std::shared_ptr<ProbeChartPage> open(const std::string& code = "EURUSD") {
    page = OVBaseMarketsDetailController::instanceWithParms<ProbeChartPage>({{"symbolCode", code}, {"desc", "Euro"}});
    page->view()->setFrame({0, 0, 375, 370});
    page->loadViewIfNeeded();
    page->chartContentView->layoutIfNeeded();
    EXPECT_TRUE(waitFor([&] { return page->count("onSymbolDetailChanged") == 1 && !page->todaykLineTask; }));
    return page;
  }
  KLineChart& chart() { return *page->chartContentView->lineChart(); }
  const std::vector<std::shared_ptr<KLineData>>& bars() { return chart().kLineArray(); }
  void select(const std::string& code) { page->chartContentView->timeView()->changeQrnKLineViewsTimeModeOfTheCode(code); }
  bool chartLoaded() { return !page->kLineTask && !page->todaykLineTask; }
  void loadHours() {
    select("MINUTE60");
    ASSERT_TRUE(waitFor([&] { return chartLoaded() && bars().size() == 200; }));
  }
  static std::string quote(const std::string& code, double t, const std::string& bid) {
    char body[160];
    std::snprintf(body, sizeof body, R"({"s":"%s","t":%.0f,"a":"%s","b":"%s"})", code.c_str(), t, bid.c_str(), bid.c_str());
    return body;
  }
  static void push(const std::string& body) { OVMarketsSocket::sharedInstance().p_onReceivedQuotationBody(body); }
  double scrollFraction() {
    auto& scroll = *chart().scrollView();
    const double width = scroll.contentSize().width - scroll.bounds().width() + scroll.contentInset().right;
    return width > 0 ? scroll.contentOffset().x / width : 0;
  }
  void render(const std::string& name) {
    const char* dir = std::getenv("VUVUZ_RENDER_DIR");
    if (!dir) return;
    page->chartContentView->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*page->chartContentView, std::string(dir) + "/" + name + ".png"));
  }

  std::shared_ptr<net::ManualReachability> reachability_ = std::make_shared<net::ManualReachability>(true);
  net::Reachability::Maker previousMaker_;
  std::shared_ptr<ProbeChartPage> page;
};

TEST_F(SymbolChartBaseSim, LoadsThePriceTheChartAndBothPayloadsThenRunsTheHooksInOrder) {
  logIn();
  OVTradeAccountManager::shardManager().reset();
  OVTradeAccountManager::shardManager().accountList = {testsupport::account("D10001", "DEMO")};
  open();
  const auto price = lastRequest("/market/symbol/price");
  EXPECT_EQ(price.at("params").at("symbolCodeList"), "EURUSD");
  EXPECT_EQ(lastRequest("/market/timeSharingDiagram").at("params").at("symbolCode"), "EURUSD");
  EXPECT_EQ(lastRequest("/market/symbol/newDetail").at("params").at("symbolCode"), "EURUSD");
  EXPECT_EQ(lastRequest("/trade/query/holdingAndPending").at("params").at("symbol"), "EURUSD");
  EXPECT_TRUE(control().requests("/market/kLine").empty()) << "the page opens on the time-share line";

  ASSERT_TRUE(waitFor([&] { return page->count("onSymbolAskBidDidChanged") == 1; }));
  EXPECT_EQ(page->journal.front(), "setupView");
  auto at = [&](const std::string& what) { return std::find(page->journal.begin(), page->journal.end(), what) - page->journal.begin(); };
  EXPECT_LT(at("startPageLoading"), at("stopPageLoading"));
  EXPECT_EQ(at("stopPageLoading") + 1, at("onSymbolInfoChanged"));
  EXPECT_EQ(at("onSymbolInfoChanged") + 1, at("onSymbolDetailChanged"));

  EXPECT_FALSE(page->symbolModel()->bid.empty());
  EXPECT_EQ(page->symbolModel()->desc, "Euro vs US Dollar") << "the answer's description replaces the link's";
  ASSERT_TRUE(page->symbolDetailNewModel);
  EXPECT_EQ(page->symbolDetailNewModel->symbolCode, "EURUSD");
  ASSERT_TRUE(page->holdingAndPendingModel) << "the signed-in user's positions and orders";
  EXPECT_EQ(page->symbolDetailNewModel->u_data_count(), int64_t(page->holdingAndPendingModel->u_tradingHoldPositionList.size() +
                                                                page->holdingAndPendingModel->u_tradingPendingList.size()));
  ASSERT_TRUE(page->symbolDetailModel());
  EXPECT_FALSE(page->chartContentView->minuteChart()->objTimeAry().empty());
  EXPECT_EQ(page->chartContentView->minuteChartTotalCount(), 1440);
  EXPECT_FALSE(page->indicatorView()->isAnimating());
  render("symbol-chart-base-timeshare");
}

TEST_F(SymbolChartBaseSim, HourBarsGrowWithQuotesOpenAtTheHourAndPageBackwards) {
  open();
  loadHours();
  EXPECT_EQ(lastRequest("/market/kLine").at("params").at("type"), "MINUTE60");
  EXPECT_FALSE(lastRequest("/market/kLine").at("params").as_object().contains("cursor"));
  EXPECT_DOUBLE_EQ(scrollFraction(), 1) << "more bars than fit go to the newest";

  // An older page of 100 in front of the 200: the bars on screen stay in view.
  boost::json::array older;
  const double first = bars().front()->time;
  for (int i = 100; i >= 1; --i)
    older.push_back(boost::json::object{{"t", first - i * 3600000.0}, {"o", "1.08000"}, {"h", "1.09000"}, {"l", "1.07000"}, {"c", "1.08500"}, {"f", 5}});
  control().fault({{"path", "/market/kLine"}, {"data", older}});
  chart().RefreshBlock();
  ASSERT_TRUE(waitFor([&] { return chartLoaded() && bars().size() == 300; }));
  EXPECT_EQ(lastRequest("/market/kLine").at("params").at("cursor"), boost::json::value(std::to_string(static_cast<int64_t>(first))));
  EXPECT_DOUBLE_EQ(scrollFraction(), 100.0 / 300.0);
  EXPECT_EQ(bars().front()->time, first - 100 * 3600000.0);
  control().clearFaults();

  // A minute of quotes across the hour: the last bar grows, then the next one opens.
  const double B = bars().back()->time;
  const double t0 = B + 3600000 - 30000;
  std::string lastBefore;
  for (int i = 0; i < 100; ++i) {
    const double t = t0 + i * 600;
    const std::string bid = chartbars::price(1.0850 + 0.0001 * (i % 17));
    if (t < B + 3600000) lastBefore = bid;
    push(quote("EURUSD", t, bid));
  }
  ASSERT_EQ(bars().size(), 301u);
  EXPECT_EQ(bars().back()->time, B + 3600000);
  EXPECT_EQ(bars()[299]->closePrice, lastBefore);
  EXPECT_EQ(page->count("onReceivedLatestQuotation " + bars().back()->closePrice) >= 1, true);
  EXPECT_EQ(page->chartContentView->minuteChart()->objTimeAry().back()->time, B + 3600000)
      << "the hidden time-share line gets a point at the bar's opening";
  render("symbol-chart-base-h1-ticks");

  const auto journal = page->journal.size();
  const auto close = bars().back()->closePrice;
  push(quote("GBPUSD", B + 3600000 + 60000, "9.9999"));
  EXPECT_EQ(page->journal.size(), journal) << "another symbol's quote changes nothing";
  EXPECT_EQ(bars().back()->closePrice, close);

  // The day's high follows the bid only when the bid passes it.
  auto& day = *page->symbolDetailModel();
  const auto detailChanges = page->count("onSymbolDetailChanged");
  push(quote("EURUSD", B + 3600000 + 61000, day.h));
  EXPECT_EQ(page->count("onSymbolDetailChanged"), detailChanges);
  push(quote("EURUSD", B + 3600000 + 62000, "9.5"));
  EXPECT_EQ(day.h, "9.5");
  EXPECT_EQ(page->count("onSymbolDetailChanged"), detailChanges + 1);
}

TEST_F(SymbolChartBaseSim, QuickPeriodSwitchesDrawOnlyTheSecond) {
  open();
  control().fault({{"path", "/market/kLine"}, {"hold", true}});
  select("MINUTE60");
  select("DAY");
  EXPECT_TRUE(waitFor([&] {
    control().release("/market/kLine");
    return chartLoaded();
  }));
  ASSERT_GE(bars().size(), 2u);
  EXPECT_EQ(bars()[1]->time - bars()[0]->time, 86400000.0) << "the day bars, not the hour bars";
  EXPECT_EQ(chart().kStyle(), 1u);
  EXPECT_EQ(lastRequest("/market/kLine").at("params").at("type"), "DAY");
}

TEST_F(SymbolChartBaseSim, SwitchingToTimeShareWhileBarsLoadKeepsTheBars) {
  open();
  loadHours();
  control().fault({{"path", "/market/kLine"}, {"hold", true}});
  select("DAY");
  ASSERT_TRUE(waitFor([&] { return control().requests("/market/kLine").size() == 2; }));
  select("MINUTE1");
  EXPECT_FALSE(page->kLineTask) << "the time-share load forgets the bar load";
  ASSERT_TRUE(waitFor([&] { return !page->todaykLineTask; }));
  control().release("/market/kLine");
  foundation::RunLoop::main().runFor(0.2);
  EXPECT_EQ(bars().size(), 200u);
  EXPECT_EQ(bars()[1]->time - bars()[0]->time, 3600000.0);
  EXPECT_FALSE(page->indicatorView()->isAnimating());
}

TEST_F(SymbolChartBaseSim, ALostNetworkNeitherReloadsNorWipesTheBars) {
  open();
  reachability_->startNotifier();
  loadHours();
  const auto loads = control().requests("/market/kLine").size();

  reachability_->setReachable(false);
  foundation::NotificationCenter::defaultCenter().post(ui::UIApplicationDidBecomeActiveNotification);
  foundation::RunLoop::main().runFor(0.2);
  EXPECT_EQ(control().requests("/market/kLine").size(), loads) << "no reload while offline";

  control().fault({{"path", "/market/kLine"}, {"code", 500}});
  reachability_->setReachable(true);
  ASSERT_TRUE(waitFor([&] { return control().requests("/market/kLine").size() == loads + 1 && chartLoaded(); }));
  EXPECT_EQ(bars().size(), 200u) << "a failed reload keeps the bars";

  control().clearFaults();
  foundation::NotificationCenter::defaultCenter().post(ui::UIApplicationDidBecomeActiveNotification);
  ASSERT_TRUE(waitFor([&] { return control().requests("/market/kLine").size() == loads + 2 && chartLoaded(); }));
  EXPECT_EQ(bars().size(), 200u);

  // A switch that fails may leave an empty chart: those bars were of another period.
  control().fault({{"path", "/market/kLine"}, {"code", 500}});
  select("DAY");
  ASSERT_TRUE(waitFor([&] { return control().requests("/market/kLine").size() == loads + 3 && chartLoaded(); }));
  EXPECT_TRUE(bars().empty());
}

TEST_F(SymbolChartBaseSim, ASwitchToTheSameSymbolOrAnEmptyCodeSendsNothing) {
  open();
  select("MINUTE60");
  ASSERT_TRUE(waitFor([&] { return chartLoaded(); }));
  control().clearRequests();
  page->resetSymbolCode("EURUSD", "", "");
  foundation::RunLoop::main().runFor(0.2);
  EXPECT_TRUE(control().requests("").empty());

  page->resetSymbolCode("XAUUSD", "Gold", "DAY");
  ASSERT_TRUE(waitFor([&] { return chartLoaded() && !control().requests("/market/kLine").empty(); }));
  EXPECT_EQ(lastRequest("/market/kLine").at("params").at("type"), "DAY");
  EXPECT_EQ(lastRequest("/market/kLine").at("params").at("symbolCode"), "XAUUSD");
  EXPECT_EQ(page->symbolModel()->symbolCode, "XAUUSD");
  EXPECT_TRUE(control().requests("/market/symbol/newDetail").empty()) << "the base leaves the payloads to the page";

  auto blank = OVBaseMarketsDetailController::instanceWithParms<ProbeChartPage>({});
  bool ran = false;
  control().clearRequests();
  blank->getMTSymbolInfoWithLoading(true, [&] { ran = true; });
  EXPECT_TRUE(ran);
  EXPECT_EQ(blank->journal, std::vector<std::string>{"stopPageLoading"});
  blank->refreshMoreKlineData();
  foundation::RunLoop::main().runFor(0.1);
  EXPECT_TRUE(control().requests("").empty());
}

TEST_F(SymbolChartBaseSim, CompactAndLandscapeContainersRenderWithSimulatedBars) {
  for (const uint64_t style : {0u, 3u}) {
    ProbeChartPage::style = style;
    open();
    select(style == 0 ? "MINUTE15" : "MINUTE60");
    ASSERT_TRUE(waitFor([&] { return chartLoaded() && bars().size() == 200; }));
    if (style == 3) page->chartContentView->setFrame({0, 0, 812, 331});
    render("symbol-chart-base-style" + std::to_string(style));
    page.reset();
  }
}

}  // namespace
