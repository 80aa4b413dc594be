// The landscape chart and the floating symbol windows against the simulated back end: the chart
// turned to landscape from the portrait page and the period handed back on close; EURUSD and
// XAUUSD floated as the demo user, ticking, reopened from their bubble, gone at log-out and back
// at the next log-in (another user keeps a list of their own). Screens rendered to PNG
// ($VUVUZ_RENDER_DIR).
#include "DemoPositionsFixture.h"

#include "CHART/Model/KLineData.h"
#include "CHART/StockChart/Charts/KLineChart.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "COMPONENT/CHART/OVChartContainerView.h"
#include "COMPONENT/CHART/OVKlineTypeView.h"
#include "FLOATING/MANAGER/OVSuspendBallManager.h"
#include "FLOATING/ML/OVSuspendBallModel.h"
#include "FLOATING/VW/OVSuspendBallView.h"
#include "Foundation/URLPatternRegistry.h"
#include "Foundation/UserDefaults.h"
#include "MARKETS/ML/OVMarketsSymbolDetailModel.h"
#include "MARKETS/ML/OVMarketsSymbolInfoModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VC/OVMarketsDetailController.h"
#include "MARKETS/VC/OVMarketsDetailPagerController.h"
#include "MARKETS/VC/OVMarketsIndicatorSettingController.h"
#include "MARKETS/VC/OVMarketsLandscapeDetailController.h"
#include "MARKETS/VW/OVNewLandscapeDetailHeader.h"
#include "LAUNCH/NEWBIE/ZUDNewNewbieController.h"
#include "Services/KitJournal.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Audit/ScreenAudit.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Gestures/TouchWidening.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/ROUTER/OVRouterClassList.h"
#include "support/RenderPath.h"

#include <gtest/gtest.h>

namespace {

using resttest::DemoPositionsTest;

class FloatingWindowsEndToEnd : public DemoPositionsTest {
 protected:
  void SetUp() override {
    DemoPositionsTest::SetUp();
    OVSetLocalizedStringsStandIn({});
    foundation::URLPatternRegistry::shared().removeAllForTesting();
    OVRouterRegisterClasses();
    OVRouter::doRegisterAllDefaultConfigRouters();
    // The first-visit guide would hold the presentation slot.
    foundation::UserDefaults::standardUserDefaults().setBool(true, kQuotationFirstAppearKey);
    // The application's stacks stand in portrait only, so a landscape screen turns them back.
    nav_ = std::make_shared<OVApplicationNavigationController>(root_);
    showAndSignIn();
  }
  void TearDown() override {
    manager.reset();
    DemoPositionsTest::TearDown();
  }
  std::shared_ptr<OVMarketsDetailPagerController> open(const std::string& code) {
    EXPECT_TRUE(OVRouter::openURLString("vuvuz://orv/quotation/detail?symbolCode=" + code));
    auto screen = std::dynamic_pointer_cast<OVMarketsDetailPagerController>(nav_->topViewController());
    EXPECT_TRUE(screen);
    if (!screen) return nullptr;
    EXPECT_TRUE(waitFor([&] { return screen->dataView && screen->vipView; }));
    EXPECT_TRUE(waitFor([&] { return screen->chart->symbolDetailNewModel != nullptr; }));
    settle();
    return screen;
  }
  // As the more menu's floating-window item does it: add, then shrink the page into its bubble.
  void floatPage(const std::shared_ptr<OVMarketsDetailPagerController>& page) {
    manager->addSuspendBall(*page->chart->symbolModel(), page);
    manager->currentSuspendBallView = manager->floatingWindowViewWithSymbolCode(page->chart->symbolModel()->symbolCode);
    manager->popAnimation(*nav_);
    nav_->setDelegate({});
    EXPECT_TRUE(waitFor([&] { return !nav_->isTransitioning(); }));
    settle();
  }
  std::vector<std::string> codes() const {
    std::vector<std::string> list;
    for (const auto& m : manager->floatingWindowModels) list.push_back(m->symbolCode);
    return list;
  }
  void shot(const std::string& name) {
    window_->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath(name).string(), 2)) << name;
  }
  std::shared_ptr<OVSuspendBallManager> manager;
};

TEST_F(FloatingWindowsEndToEnd, TheLandscapeChartOpensOnTheCallersPeriodAndHandsTheNewOneBack) {
  auto page = open("EURUSD");
  ASSERT_TRUE(page);
  auto portrait = page->chart->chartContentView;
  portrait->timeView()->titleViewDidSelectItemAtIndex(1);  // M1
  ASSERT_EQ(portrait->timeView()->selectedTimeViewModel()->code, "MINUTE1");
  page->chart->p_onHorizonAction();
  auto landscape = std::dynamic_pointer_cast<OVMarketsLandscapeDetailController>(page->presentedViewController());
  ASSERT_TRUE(landscape);
  EXPECT_EQ(ui::Screen::mainScreen().orientation(), ui::InterfaceOrientation::LandscapeRight);
  EXPECT_EQ(landscape->chartContentView->timeView()->selectIndex(), 0) << "the time-share tab carries MINUTE1 too";
  EXPECT_TRUE(waitFor([&] { return landscape->symbolInfo() != nullptr; }));
  EXPECT_TRUE(waitFor([&] { return !landscape->headerView->open->price.empty(); }))
      << (landscape->symbolDetailModel() ? "detail o=" + landscape->symbolDetailModel()->o : std::string("no detail"))
      << " loaded=" << landscape->isViewLoaded() << " header=" << bool(landscape->headerView);
  settle();
  EXPECT_EQ(landscape->headerView->titleL->text(), "EURUSD");
  EXPECT_FALSE(landscape->headerView->changeImageView->isHidden()) << "no open price: the symbol may switch";
  // The price axis shows the contract's decimals, not the chart's default of six.
  ASSERT_TRUE(landscape->symbolInfo());
  EXPECT_EQ(landscape->symbolInfo()->priceScale, 5);
  EXPECT_EQ(landscape->chartContentView->quotationDecimalPlaces(), 5);
  shot("landscape-chart-eurusd.png");

  // Saving the indicator settings from here logs one edit for this symbol.
  KitJournal::clear();
  landscape->p_openIndicatorSetting();
  auto settingsNav = std::dynamic_pointer_cast<ui::NavigationController>(landscape->presentedViewController());
  ASSERT_TRUE(settingsNav);
  auto settings = std::dynamic_pointer_cast<OVMarketsIndicatorSettingController>(settingsNav->topViewController());
  ASSERT_TRUE(settings && settings->saveBlock);
  settings->saveBlock();
  size_t edits = 0;
  for (const auto& line : KitJournal::lines())
    if (line.rfind("attribution.event edit_kline_indicate ", 0) == 0 && line.find("EURUSD") != std::string::npos) ++edits;
  EXPECT_EQ(edits, 1u);
  settingsNav->dismissViewController(false);
  settle();
  ASSERT_EQ(page->presentedViewController(), landscape);
  ASSERT_EQ(landscape->presentedViewController(), nullptr);

  // Portrait on 4H, landscape switched to 1D, closed: the portrait takes 1D and draws its newest bars.
  portrait->timeView()->titleViewDidSelectItemAtIndex(6);
  ASSERT_EQ(portrait->timeView()->selectedTimeViewModel()->code, "HOUR4");
  landscape->chartContentView->timeView()->titleViewDidSelectItemAtIndex(7);
  ASSERT_EQ(landscape->chartContentView->timeView()->selectedTimeViewModel()->code, "DAY");
  control().clearRequests();
  landscape->headerView->closeB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  settle();
  EXPECT_EQ(page->presentedViewController(), nullptr);
  EXPECT_EQ(ui::Screen::mainScreen().orientation(), ui::InterfaceOrientation::Portrait);
  EXPECT_EQ(portrait->timeView()->selectedTimeViewModel()->code, "DAY");
  EXPECT_TRUE(waitFor([&] { return !page->chart->kLineTask; }));
  const auto loads = control().requests("/market/kLine");
  ASSERT_FALSE(loads.empty());
  EXPECT_NE(boost::json::serialize(loads.back()).find("DAY"), std::string::npos) << "the newest load is 1D's";
}

// Turned to landscape, the header's symbol switch and the period bar are each a whole touch
// target, on the time-share tab and on a candlestick period (whose indicator column shows).
TEST_F(FloatingWindowsEndToEnd, TheLandscapeChartsControlsAreWholeTouchTargets) {
  auto page = open("EURUSD");
  ASSERT_TRUE(page);
  page->chart->p_onHorizonAction();
  auto landscape = std::dynamic_pointer_cast<OVMarketsLandscapeDetailController>(page->presentedViewController());
  ASSERT_TRUE(landscape);
  EXPECT_TRUE(waitFor([&] { return !landscape->headerView->open->price.empty(); }));
  settle();
  // The code, its icon and the description under it all lead to the one switch.
  const auto& header = landscape->headerView;
  for (const ui::ViewPtr& part : {ui::ViewPtr(header->titleL), ui::ViewPtr(header->changeImageView), ui::ViewPtr(header->descL)}) {
    const ui::Rect r = part->convertRectTo(part->bounds(), window_.get());
    EXPECT_EQ(ui::touchHitTest(*window_, {r.midX(), r.midY()}), header->changeTapArea);
  }
  ui::AuditOptions options;
  options.kinds = {ui::AuditKind::TouchTarget};
  for (int64_t period : {0, 3}) {
    landscape->chartContentView->timeView()->titleViewDidSelectItemAtIndex(period);
    settle();
    window_->layoutIfNeeded();
    for (const auto& f : ui::auditScreen(*window_, options)) ADD_FAILURE() << "period " << period << ": " << ui::auditFindingLine(f);
  }
  landscape->headerView->closeB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  settle();
}

// The portrait page asked for 4H, then the landscape chart handed 1D back: whichever answer comes
// last, the page draws 1D's bars.
TEST_F(FloatingWindowsEndToEnd, AnOlderPeriodsLateAnswerIsNotDrawnOverTheOneHandedBack) {
  auto page = open("EURUSD");
  ASSERT_TRUE(page);
  auto portrait = page->chart->chartContentView;
  control().clearRequests();
  control().fault({{"path", "/market/kLine"}, {"hold", true}});
  portrait->timeView()->titleViewDidSelectItemAtIndex(6);
  ASSERT_EQ(portrait->timeView()->selectedTimeViewModel()->code, "HOUR4");
  ASSERT_TRUE(waitFor([&] { return control().requests("/market/kLine").size() == 1; }));
  page->chart->p_onHorizonAction();
  auto landscape = std::dynamic_pointer_cast<OVMarketsLandscapeDetailController>(page->presentedViewController());
  ASSERT_TRUE(landscape);
  settle();
  landscape->chartContentView->timeView()->titleViewDidSelectItemAtIndex(7);
  ASSERT_EQ(landscape->chartContentView->timeView()->selectedTimeViewModel()->code, "DAY");
  landscape->headerView->closeB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  settle();
  ASSERT_EQ(portrait->timeView()->selectedTimeViewModel()->code, "DAY");
  ASSERT_TRUE(waitFor([&] {
    for (const auto& request : control().requests("/market/kLine"))
      if (boost::json::serialize(request).find("DAY") != std::string::npos &&
          boost::json::serialize(request).find("EURUSD") != std::string::npos)
        return true;
    return false;
  }));
  control().clearFaults();
  // Newest first, then everything older.
  const auto held = control().requests("/market/kLine").size();
  ASSERT_EQ(control().releaseOne("/market/kLine", std::int64_t(held) - 1), 1);
  ASSERT_TRUE(waitFor([&] { return !page->chart->kLineTask; }));
  control().release("/market/kLine");
  waitFor([] { return false; }, 0.5);
  const auto& bars = portrait->lineChart()->kLineArray();
  ASSERT_GE(bars.size(), 2u);
  EXPECT_DOUBLE_EQ(bars[1]->time - bars[0]->time, 86400000.0) << "a day apart: 1D's bars";
}

TEST_F(FloatingWindowsEndToEnd, BubblesTickReopenTheirScreenAndComeBackWithTheSameUser) {
  foundation::UserDefaults::standardUserDefaults().removeObjectForKey(OVSuspendBallManager::cacheKey());
  manager = OVSuspendBallManager::create(window_);
  auto eurusd = open("EURUSD");
  ASSERT_TRUE(eurusd);
  floatPage(eurusd);
  auto xauusd = open("XAUUSD");
  ASSERT_TRUE(xauusd);
  floatPage(xauusd);
  EXPECT_EQ(codes(), (std::vector<std::string>{"EURUSD", "XAUUSD"}));
  EXPECT_EQ(nav_->topViewController(), root_) << "both pages went into their bubbles";
  auto bubble = manager->floatingWindowViewWithSymbolCode("EURUSD");
  ASSERT_TRUE(bubble);
  EXPECT_EQ(bubble->alpha(), 1);
  OVLatestMarketModel tick;
  tick.s = "EURUSD", tick.a = "1.09010", tick.b = "1.09000";
  bubble->socket_onReceivedLatestQuotation(tick);
  EXPECT_EQ(bubble->contentL->text(), "EURUSD\n1.09000");
  shot("floating-windows-two.png");

  // The same screen comes back from its bubble.
  manager->currentSuspendBallView = bubble;
  nav_->setDelegate(manager->weakSelf());
  nav_->pushViewController(bubble->viewModel->targetViewController, true);
  nav_->setDelegate({});
  settle();
  EXPECT_EQ(nav_->topViewController(), eurusd);
  EXPECT_EQ(bubble->alpha(), 0);
  nav_->popViewController(false);
  settle();

  const auto stored = manager->floatingWindowModels;
  OVCustomerManager::sharedManager().logout();
  EXPECT_TRUE(waitFor([&] { return manager->floatingWindowViews.empty(); }));
  EXPECT_EQ(bubble->superview(), nullptr);

  logIn();
  EXPECT_TRUE(waitFor([&] { return manager->floatingWindowModels.size() == 2; }));
  EXPECT_EQ(codes(), (std::vector<std::string>{"EURUSD", "XAUUSD"}));
  for (size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(manager->floatingWindowModels[i]->frame, stored[i]->frame);
    EXPECT_EQ(manager->floatingWindowModels[i]->targetViewController, nullptr) << "screens are not kept across users";
  }
  // A restored bubble opens a new detail screen of its symbol, then keeps it.
  auto restored = manager->floatingWindowViewWithSymbolCode("EURUSD");
  ASSERT_TRUE(restored);
  ui::TapGestureRecognizer tap([](ui::GestureRecognizer&) {});
  restored->p_onTapAction(tap);
  EXPECT_EQ(nav_->delegate(), nullptr);
  auto reopened = std::dynamic_pointer_cast<OVMarketsDetailPagerController>(nav_->topViewController());
  ASSERT_TRUE(reopened);
  EXPECT_NE(reopened, eurusd);
  EXPECT_EQ(reopened->chart->symbolModel()->symbolCode, "EURUSD");
  EXPECT_EQ(restored->viewModel->targetViewController, reopened);
  settle();
  nav_->popViewController(false);
  settle();
  restored->p_onTapAction(tap);
  EXPECT_EQ(nav_->topViewController(), reopened) << "the second tap brings the same screen back";
  settle();
  nav_->popViewController(false);
  settle();

  // Another user keeps a list of their own; the first one's comes back with them.
  OVCustomerManager::sharedManager().logout();
  EXPECT_TRUE(waitFor([&] { return manager->floatingWindowViews.empty(); }));
  logIn("81-13800000002");
  EXPECT_TRUE(waitFor([&] { return OVCustomerManager::sharedManager().user() != nullptr; }));
  settle();
  EXPECT_TRUE(manager->floatingWindowModels.empty());
  EXPECT_NE(OVSuspendBallManager::cacheKey().find("kSuspendBallCacheKey_"), std::string::npos);
  OVCustomerManager::sharedManager().logout();
  EXPECT_TRUE(waitFor([&] { return !OVCustomerManager::sharedManager().isLogin(); }));
  logIn();
  EXPECT_TRUE(waitFor([&] { return manager->floatingWindowModels.size() == 2; }));
  // Leave the demo user's list empty for the other tests.
  for (const auto& code : codes()) manager->deleteSuspendBall(code);
}

}  // namespace
