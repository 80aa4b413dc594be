// The two charts fed from the simulated back end's EURUSD bars and day line: the K-line chart
// with 500 bars (an older page fetched by cursor when the user pulls past the left edge), live
// quotes from the back end's topic merged into the newest bar, the time-share chart, the
// indicator picker and the indicator settings screen, each rendered to PNG ($VUVUZ_RENDER_DIR
// when set) for a person to look at.
#include "RestFixture.h"

#include "CHART/KZGraphics/GUtils/NSArray+KZGraphics.h"
#include "CHART/KZGraphics/Renderer/KZStringRenderer.h"
#include "CHART/Model/KLineData.h"
#include "CHART/Model/TimeModel.h"
#include "CHART/StockChart/Charts/KLineChart.h"
#include "CHART/StockChart/Charts/KLineSettingManager/KLineSettingManager.h"
#include "CHART/StockChart/Charts/MinuteChart.h"
#include "CHART/StockChart/QueryView/CrissCrossQueryView.h"
#include "COMPONENT/CHART/OVChartIndexTable.h"
#include "MARKETS/API/OVMarketsNetwork.h"
#include "MARKETS/VC/OVMarketsIndicatorSettingController.h"
#include "Network/ManualReachability.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/NSBundle+Language.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"
#include "support/RenderPath.h"

#include <algorithm>
#include <boost/describe/class.hpp>

#include <filesystem>

struct OVTimeShareReply : OVApplicationBaseModel {
  std::int64_t minute1Count = 0;
  std::vector<std::shared_ptr<TimeModel>> selectKlineCacheSubList;
};
BOOST_DESCRIBE_STRUCT(OVTimeShareReply, (OVApplicationBaseModel), (minute1Count, selectKlineCacheSubList))

namespace {

struct EURUSDQuotes : OVMarketsWebSocketDelegate {
  std::vector<OVLatestMarketModel> quotes;
  void socket_onReceivedLatestQuotation(const OVLatestMarketModel& model) override {
    if (model.s == "EURUSD") quotes.push_back(model);
  }
};

class StockChartsTest : public resttest::RestTest {
 protected:
  std::vector<std::string> simArguments() const override { return {"--tick-ms", "10"}; }

  void SetUp() override {
    RestTest::SetUp();
    previousMaker_ = net::Reachability::setMaker([] { return std::make_shared<net::ManualReachability>(true); });
    ::setenv("VUVUZ_SOCKET_URL", sim_->wsBase().c_str(), 1);
    OVApplicationRunInfo::sharedManager().reloadForTesting();
  }
  void TearDown() override {
    socket_.reset();
    window.reset();
    ::unsetenv("VUVUZ_SOCKET_URL");
    OVApplicationRunInfo::sharedManager().reloadForTesting();
    net::Reachability::setMaker(previousMaker_);
    RestTest::TearDown();
  }

  // One page of 200 bars, the newest first page without a cursor, older ones before `cursor`.
  KLineBars page(double cursor) {
    const OVResponse r = answer([&](OVCompletionClosure done) {
      return OVMarketsNetwork::getKLineWithSymbolCode(std::string("EURUSD"), std::string("H1"), cursor,
                                                      OVModelClass::of<KLineData>(), done);
    });
    EXPECT_EQ(r.responseCode, 200) << r.responseMessage;
    return r.models<KLineData>();
  }

  std::shared_ptr<KLineChart> chartWith(const KLineBars& bars) {
    auto chart = KLineChart::create({0, 0, 375, 300});
    chart->setBackgroundColor(ui::Color::whiteColor());
    chart->setKLineArray(bars, 0);
    chart->updateChart(true);
    chart->scrollChartToRightAnimated(false);
    return chart;
  }

  net::Reachability::Maker previousMaker_;
  std::unique_ptr<OVMarketsSocket> socket_;
  std::shared_ptr<ui::Window> window;
};

TEST_F(StockChartsTest, KLineChartPagesOlderBarsFollowsLiveQuotesAndRenders) {
  KLineBars bars = page(0);
  ASSERT_EQ(bars.size(), 200u);
  for (int i = 0; i < 2; ++i) {
    KLineBars older = page(bars.front()->time);
    ASSERT_FALSE(older.empty());
    older.insert(older.end(), bars.begin(), bars.end());
    bars = std::move(older);
  }
  bars.erase(bars.begin(), bars.end() - 500);
  ASSERT_EQ(bars.size(), 500u);
  KLineBars shown(bars.begin() + 200, bars.end());  // the chart starts with the newest 300

  auto chart = chartWith(shown);
  chart->setOpenPrice(shown.front()->openPrice);
  EXPECT_GT(chart->scrollView()->contentOffset().x, 0);
  // Pulling past the left edge fetches the page before the oldest bar, by cursor.
  chart->RefreshBlock = [&, weak = std::weak_ptr<KLineChart>(chart)] {
    auto c = weak.lock();
    KLineBars older(bars.begin(), bars.begin() + 200);
    const KLineBars fetched = page(shown.front()->time);
    ASSERT_EQ(fetched.size(), 200u);
    EXPECT_EQ(fetched.back()->time, older.back()->time) << "the page ends right before the oldest bar shown";
    KLineBars all = fetched;
    all.insert(all.end(), shown.begin(), shown.end());
    c->setKLineArray(all, 0);
    c->updateChart(true);
    c->endLoadingState();
    c->scrollChartToPrecentPosition(200.0 / 500, false);
  };
  chart->scrollView()->setContentOffset({-45, 0}, false);
  chart->scrollView()->setContentOffset({0, 0}, false);
  ASSERT_EQ(chart->kLineArray().size(), 500u);
  EXPECT_EQ(control().requests("/market/kLine").size(), 4u);

  // 100 live quotes merged into the newest bar, as the chart area does.
  auto feed = std::make_shared<EURUSDQuotes>();
  socket_ = std::make_unique<OVMarketsSocket>();
  socket_->addDelegate(feed);
  socket_->connect();
  ASSERT_TRUE(foundation::RunLoop::main().runUntil([&] { return feed->quotes.size() >= 100; }, 60)) << feed->quotes.size();
  const auto last = chart->kLineArray().back();
  // Whatever the market did in these ticks, the bar must span exactly its old range and the bids.
  double highest = kzDoubleValue(last->highestPrice), lowest = kzDoubleValue(last->lowestPrice);
  const std::string closeBefore = last->closePrice;
  const auto maBefore = (*chart->kLineIndexLayer()->datas()).back();
  for (std::size_t i = 0; i < 100; ++i) {
    const std::string& bid = feed->quotes[i].b;
    highest = std::max(highest, kzDoubleValue(bid));
    lowest = std::min(lowest, kzDoubleValue(bid));
    last->closePrice = bid;
    if (kzDoubleValue(bid) > kzDoubleValue(last->highestPrice)) last->highestPrice = bid;
    if (kzDoubleValue(bid) < kzDoubleValue(last->lowestPrice)) last->lowestPrice = bid;
    chart->setKLineArray(chart->kLineArray(), 0);
    chart->updateChart(true);
  }
  EXPECT_DOUBLE_EQ(kzDoubleValue(last->highestPrice), highest);
  EXPECT_DOUBLE_EQ(kzDoubleValue(last->lowestPrice), lowest);
  const auto maAfter = (*chart->kLineIndexLayer()->datas()).back();
  if (kzDoubleValue(feed->quotes[99].b) != kzDoubleValue(closeBefore)) {
    EXPECT_NE(maAfter, maBefore) << "the indicators follow the newest bar's close";
  }
  // The latest-price tag shows only while that price lies in the visible window; the newest bar
  // holds it once in view, whatever bars the back end made up.
  chart->scrollChartToRightAnimated(false);
  EXPECT_EQ(chart->latestPriceStringRender()->string, feed->quotes[99].b);

  // Pictures: MA over MACD with the cross-hair up, then BOLL over KDJ, each beside the picker.
  auto screen = std::make_shared<ui::View>(ui::Rect{0, 0, 435, 300});
  screen->setBackgroundColor(ui::Color::whiteColor());
  screen->addSubview(chart);
  auto picker = OVChartIndexTable::create({375, 0, 60, 300});
  picker->setKChart(chart);
  screen->addSubview(picker);
  picker->reloadData();
  chart->longPressViewOnGesturer(ui::GestureRecognizerState::Began, {200, 80});
  screen->layoutIfNeeded();
  EXPECT_FALSE(chart->queryPriceView()->isHidden());
  EXPECT_TRUE(ui::renderViewToPng(*screen, renderPath("kline-ma-macd-crosshair.png").string(), 2));
  chart->longPressViewOnGesturer(ui::GestureRecognizerState::Ended, {200, 80});
  chart->p_hiddenQueryLayer();
  picker->didSelectRowAtIndexPath(*picker, {0, 2});
  picker->didSelectRowAtIndexPath(*picker, {1, 1});
  EXPECT_EQ(chart->kLineIndexIndexName(), "BOLL");
  EXPECT_EQ(chart->volumIndexIndexName(), "KDJ");
  screen->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*screen, renderPath("kline-boll-kdj-picker.png").string(), 2));
}

TEST_F(StockChartsTest, TimeShareChartDrawsTheDayLine) {
  const OVResponse r = answer([&](OVCompletionClosure done) {
    return OVMarketsNetwork::getTimeSharingDiagramWithSymbolCode(std::string("EURUSD"), OVModelClass::of<OVTimeShareReply>(), done);
  });
  ASSERT_EQ(r.responseCode, 200) << r.responseMessage;
  const auto reply = r.model<OVTimeShareReply>();
  ASSERT_TRUE(reply);
  ASSERT_FALSE(reply->selectKlineCacheSubList.empty());
  auto chart = MinuteChart::create({0, 0, 375, 220});
  chart->setBackgroundColor(ui::Color::whiteColor());
  chart->setMinuteTimeArray(reply->selectKlineCacheSubList, reply->minute1Count);
  chart->setPreClosePrice(reply->selectKlineCacheSubList.front()->price);
  chart->quotationDecimalPlaces = 5;
  chart->drawChart();
  EXPECT_FALSE(chart->latestPriceLabel()->isHidden());
  EXPECT_EQ(chart->latestPriceLabel()->text(), reply->selectKlineCacheSubList.back()->price);
  const auto& bottom = chart->bottomTitleArray();
  ASSERT_EQ(bottom.size(), 7u);
  EXPECT_EQ(bottom[0], reply->selectKlineCacheSubList.front()->kzTimeString());
  chart->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*chart, renderPath("timeshare-eurusd.png").string(), 2));
  chart->longPressViewOnGesturer(ui::GestureRecognizerState::Began, {180, 60});
  EXPECT_TRUE(ui::renderViewToPng(*chart, renderPath("timeshare-eurusd-crosshair.png").string(), 2));
}

TEST_F(StockChartsTest, IndicatorSettingsScreenRenders) {
  OVSetLocalizedStringsStandIn({});
  const auto languageBefore = BundleEx::attachedLanguage();
  BundleEx::setLanguage(std::string("en"));
  ui::Application::sharedApplication().resetForTesting();
  ui::Screen::setMainScreen({});
  window = std::make_shared<ui::Window>();
  auto screen = std::make_shared<OVMarketsIndicatorSettingController>();
  auto navigation = std::make_shared<ui::NavigationController>(screen);
  window->setRootViewController(navigation);
  window->makeKeyAndVisible();
  window->layoutIfNeeded();
  ASSERT_EQ(screen->leftDataSource().size(), 6u);
  EXPECT_TRUE(ui::renderViewToPng(*window, renderPath("indicator-settings-ma.png").string(), 2));
  screen->didSelectRowAtIndexPath(*screen->leftTable(), {0, 3});
  window->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*window, renderPath("indicator-settings-macd.png").string(), 2));
  BundleEx::setLanguage(languageBefore);
}

}  // namespace
