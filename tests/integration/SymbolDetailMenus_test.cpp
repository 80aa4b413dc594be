// The symbol detail screen's more menu, switch-symbol drawer, coach mark and share against the
// simulated back end: the sheet's items per page kind, the floating-window item, the per-symbol
// subscriptions and their alerts, the drawer's search, tap and pick, and the poster after the
// invite link. The menu and the drawer are rendered to PNG ($VUVUZ_RENDER_DIR).
#include "SymbolDetailFixture.h"
#include "CHART/StockChart/Charts/MinuteChart.h"
#include "COMPONENT/CHART/OVChartContainerView.h"

#include "CATEGORY/NSString+TextSize.h"
#include "CHART/StockChart/Charts/MinuteChart.h"
#include "COMPONENT/CHART/OVChartContainerView.h"
#include "COMMON/POPUP/OVBottomSheetPopup.h"
#include "COMMON/POPUP/OVBottomSheetPopupModel.h"
#include "FOLLOW/VC/OVMasterFollowController.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "HOME/VC/OVHomeAnalyzeController.h"
#include "HOME/VW/OVAnalyzeSubscribeAlert.h"
#include "MARKETS/MANAGER/OVMarketsManager.h"
#include "FLOATING/MANAGER/OVSuspendBallManager.h"
#include "FLOATING/ML/OVSuspendBallModel.h"
#include "MARKETS/ML/OVMarketsCategorySymbolModel.h"
#include "MARKETS/ML/OVMarketsSymbolDetailModel.h"
#include "MARKETS/ML/OVMarketsSymbolDetailNewModel.h"
#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VC/OVMarketsDetailController.h"
#include "MARKETS/VW/OVMarketsChangeCategoryCell.h"
#include "MARKETS/VW/OVMarketsChangeCell.h"
#include "MARKETS/VW/OVMarketsChangeView.h"
#include "MARKETS/VW/OVMarketsDetailDataView.h"
#include "MARKETS/VW/OVMarketsShareView.h"
#include "MARKETS/VW/OVMarketsTrackingFluctuationListCell.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "CATEGORY/UIButton+Common.h"
#include "COMPONENT/CHART/OVChartContainerView.h"
#include "CHART/StockChart/Charts/MinuteChart.h"
#include "INVITE/API/OVApplicationInviteNetService.h"
#include "INVITE/ML/OVApplicationInviterDataModel.h"
#include "Photos/PhotoLibrary.h"
#include "SHARE/VC/OVApplicationShareSnapViewController.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/QRCodeReader.h"
#include "UIKit/Drawing/ImageSource.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/PagerView.h"
#include "UIKit/Views/ProgressHUD.h"
#include "UIKit/Views/TextField.h"
#include "USER/LOGIN/VC/OVApplicationLogInController.h"
#include "USER/MANAGER/OVCustomerManager.h"

#include <chrono>
#include <limits>

namespace {

using resttest::SymbolDetailScreen;

class SymbolDetailMenus : public SymbolDetailScreen {
 protected:
  void SetUp() override {
    SymbolDetailScreen::SetUp();
    clearWindows();
    testsupport::clearListedPopups();
  }
  void TearDown() override {
    clearWindows();
    testsupport::clearListedPopups();
    SymbolDetailScreen::TearDown();
  }
  static void clearWindows() {
    auto& manager = OVSuspendBallManager::sharedManager();
    while (!manager.floatingWindowModels.empty()) manager.deleteSuspendBall(manager.floatingWindowModels.front()->symbolCode);
  }
  // Opens the page's more menu and waits for its sheet.
  static std::shared_ptr<OVBottomSheetPopup> openMenu(OVBaseMarketsDetailController& page) {
    testsupport::clearListedPopups();
    page.onMoreAction();
    EXPECT_TRUE(waitFor([] { return !testsupport::listedPopups<OVBottomSheetPopup>().empty(); }));
    auto sheets = testsupport::listedPopups<OVBottomSheetPopup>();
    return sheets.empty() ? nullptr : sheets.back();
  }
  void closeSheet(const std::shared_ptr<OVBottomSheetPopup>& sheet) {
    bool gone = false;
    sheet->ov_dismissPopup([&] { gone = true; });
    waitFor([&] { return gone; }, 2);
    settle();
  }
  // What a tap on a plain row does: the sheet closes, then the item's action runs.
  void choose(const std::shared_ptr<OVBottomSheetPopup>& sheet, size_t index) {
    bool ran = false;
    auto action = sheet->actions.at(index)->selectBlock;
    sheet->ov_dismissPopup([&, action] {
      action();
      ran = true;
    });
    EXPECT_TRUE(waitFor([&] { return ran; }));
    settle();
  }
  static std::vector<std::string> titles(const OVBottomSheetPopup& sheet) {
    std::vector<std::string> out;
    for (const auto& item : sheet.actions) out.push_back(item->title);
    return out;
  }
  static OVApplicationBottomSheetSwitchModel& switchItem(const OVBottomSheetPopup& sheet, size_t index) {
    return dynamic_cast<OVApplicationBottomSheetSwitchModel&>(*sheet.actions.at(index));
  }
  bool loginShown() const {
    return std::dynamic_pointer_cast<OVApplicationLogInController>(nav_->topViewController()) ||
           nav_->presentedViewController();
  }
  static bool setPushSwitch(bool on) {
    // The application makes the switch list at start-up.
    OVSwitchManager::sharedManager();
    if (!waitFor([] { return OVSwitchManager::modelForType(201) != nullptr; })) return false;
    bool done = false;
    OVSwitchManager::updateSwitchForType(201, on, [&](bool) { done = true; });
    return waitFor([&] { return done; }) && OVSwitchManager::switchForType(201) == on;
  }
  static OVMarketsSymbolModel quote(const std::string& code) {
    OVMarketsSymbolModel q;
    q.symbolCode = code;
    q.bid = "1";
    return q;
  }
  void waitCatalogue() {
    auto& markets = OVMarketsManager::sharedInstance();
    markets.reset();
    ASSERT_TRUE(waitFor([&] { return markets.watchList().has_value() && !markets.categorySymbolList().empty(); }));
  }
};

TEST_F(SymbolDetailMenus, TheMenuOffersShareOnlyOnTheChartPageAndNamesTheFloatingWindowItem) {
  auto screen = openByLink("EURUSD");
  ASSERT_TRUE(screen);
  auto sheet = openMenu(*screen->chart);
  ASSERT_TRUE(sheet);
  EXPECT_EQ(sheet->title, "More");
  EXPECT_EQ(titles(*sheet),
            (std::vector<std::string>{"Floating window", "Analysis", "Fluctuation alerts", "Summary", "Share"}));
  waitFor([] { return false; }, 0.6);  // the sheet has risen
  settle();
  shot(screen, "symbol-detail-more-menu.png");
  ASSERT_TRUE(waitFor([&] {
    sheet->ov_dismissPopup();
    return nav_->topViewController() == screen && !screen->chart->presentedViewController();
  }));

  OVSuspendBallManager::sharedManager().addSuspendBall(quote("EURUSD"), nullptr);
  auto other = OVBaseMarketsDetailController::instanceWithParms({{"symbolCode", "EURUSD"}});
  auto four = openMenu(*other);
  ASSERT_TRUE(four);
  EXPECT_EQ(titles(*four),
            (std::vector<std::string>{"Close floating window", "Analysis", "Fluctuation alerts", "Summary"}));
}

TEST_F(SymbolDetailMenus, TheFloatItemPopsThePageOnlyIntoAWindowTheManagerHolds) {
  auto& manager = OVSuspendBallManager::sharedManager();
  auto screen = openByLink("EURUSD");
  ASSERT_TRUE(screen);
  auto sheet = openMenu(*screen->chart);
  ASSERT_TRUE(sheet);
  choose(sheet, 0);
  ASSERT_TRUE(manager.judgeHasSymbolWithCode("EURUSD"));
  const auto& record = *manager.floatingWindowModels.back();
  EXPECT_EQ(record.targetViewController, screen);
  EXPECT_EQ(record.yc, screen->chart->symbolDetailModel()->c) << "the bubble's tint needs the previous close";
  EXPECT_FALSE(record.yc.empty());
  EXPECT_EQ(manager.currentSuspendBallView.lock(), manager.floatingWindowViewWithSymbolCode("EURUSD"));
  ASSERT_TRUE(waitFor([&] { return nav_->topViewController() != screen; })) << "into its window";

  // A refused sixth window keeps the page.
  for (const char* code : {"GBPUSD", "USDJPY", "AUDUSD", "USDCAD"}) manager.addSuspendBall(quote(code), nullptr);
  ASSERT_EQ(manager.floatingWindowModels.size(), 5u);
  auto gold = openByLink("XAUUSD");
  ASSERT_TRUE(gold);
  auto full = openMenu(*gold->chart);
  ASSERT_TRUE(full);
  choose(full, 0);
  waitFor([] { return false; }, 0.4);
  EXPECT_FALSE(manager.judgeHasSymbolWithCode("XAUUSD"));
  EXPECT_EQ(nav_->topViewController(), gold);

  // Closing a window pops the page and removes the window 0.35 s later.
  manager.deleteSuspendBall("GBPUSD");
  manager.addSuspendBall(quote("XAUUSD"), gold);
  auto closing = openMenu(*gold->chart);
  ASSERT_TRUE(closing);
  EXPECT_EQ(closing->actions.front()->title, "Close floating window");
  closing->ov_dismissPopup(closing->actions.front()->selectBlock);
  ASSERT_TRUE(waitFor([&] { return nav_->topViewController() != gold; }));
  EXPECT_TRUE(manager.judgeHasSymbolWithCode("XAUUSD")) << "not yet";
  ASSERT_TRUE(waitFor([&] { return !manager.judgeHasSymbolWithCode("XAUUSD"); }));
  EXPECT_NE(nav_->topViewController(), gold);

  // Logged out, the item asks for log-in and floats nothing.
  manager.deleteSuspendBall("EURUSD");  // else the link brings back the page its window keeps
  // The shrink and its fade outlast the removal: a push waits for the transition to end.
  ASSERT_TRUE(waitFor([&] { return !nav_->isTransitioning(); }));
  auto euro = openByLink("EURUSD");
  ASSERT_TRUE(euro);
  OVCustomerManager::sharedManager().logout();
  settle();
  auto out = openMenu(*euro->chart);
  ASSERT_TRUE(out);
  choose(out, 0);
  EXPECT_FALSE(manager.judgeHasSymbolWithCode("EURUSD"));
  EXPECT_TRUE(loginShown());
}

TEST_F(SymbolDetailMenus, TheSwitchesChangeTheSymbolsSubscriptionsAndAlertWhenPushesAreOff) {
  auto screen = openByLink("EURUSD");
  ASSERT_TRUE(screen);
  auto& page = *screen->chart;
  const auto hudUp = [&] {
    auto hud = ui::ProgressHUD::forView(*page.view());
    return hud && !hud->isHidden();
  };
  // Without the user's switch list nothing would answer the push switch's update: no HUD waits for it.
  if (!OVSwitchManager::modelForType(201)) {
    page.p_openSystemFulctuation();
    EXPECT_FALSE(hudUp());
  }
  struct Case {
    const char* type;
    bool on;
    bool pushesOn;
    bool fluctuationNote;
    bool pushAlert;
    bool subscribePopup;
  };
  const Case cases[] = {
      {"MARKET_FLUCTUATION", false, false, true, false, false},
      {"MARKET_FLUCTUATION", true, false, true, true, false},
      {"MARKET_FLUCTUATION", true, true, true, false, false},
      {"NEWS_ANALYSIS", true, true, false, false, true},
      {"NEWS_ANALYSIS", false, true, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.type) + (c.on ? " on" : " off") + (c.pushesOn ? ", pushes on" : ", pushes off"));
    ASSERT_TRUE(setPushSwitch(c.pushesOn));
    testsupport::clearListedPopups();
    std::optional<bool> noted;
    auto token = foundation::NotificationCenter::defaultCenter().addObserver(
        kMarketFluctuationSubscribeStatedChangedNotification, [&](const foundation::Notification& n) {
          EXPECT_EQ(n.userInfo.at("symbolCode").as_string(), "EURUSD");
          noted = n.userInfo.at("status").as_bool();
        });
    bool ended = false;
    page.updateSymbolSubscribeStatus(c.on, c.type, [&] { ended = true; });
    ASSERT_TRUE(waitFor([&] { return ended; }));
    settle();
    EXPECT_EQ(noted.has_value(), c.fluctuationNote);
    if (noted) { EXPECT_EQ(*noted, c.on); }
    const auto alerts = testsupport::listedPopups<OVPopup>();
    EXPECT_EQ(!alerts.empty(), c.pushAlert);
    EXPECT_EQ(!testsupport::listedPopups<OVAnalyzeSubscribeAlert>().empty(), c.subscribePopup);
    EXPECT_FALSE(hudUp()) << "the loading HUD ends";
    if (!alerts.empty()) {
      EXPECT_EQ(alerts.front()->content(), OVLocalizedString("Market_Fluctuation_Close_Tip"));
      control().clearRequests();
      for (const auto& action : alerts.front()->actions())
        if (action->title() == OVLocalizedString("Deal_Warning_Open")) action->press();
      ASSERT_TRUE(waitFor([&] { return OVSwitchManager::switchForType(201); }));
      EXPECT_FALSE(control().requests("/common/switch/updateSwitch").empty());
      ASSERT_TRUE(waitFor([&] {
        auto hud = ui::ProgressHUD::forView(*page.view());
        return hud && hud->label()->text() == "Successful";
      }));
    }
  }

  // The next opening reads what the server now holds; a failed read keeps the last states.
  page.updateSymbolSubscribeStatus(true, "MARKET_FLUCTUATION", nullptr);
  ASSERT_TRUE(waitFor([&] { return lastRequest("/common/switch/updateSymbolSwitch").size() > 0; }));
  waitFor([] { return false; }, 0.3);
  auto sheet = openMenu(page);
  ASSERT_TRUE(sheet);
  EXPECT_TRUE(switchItem(*sheet, 2).on);
  EXPECT_FALSE(switchItem(*sheet, 1).on);
  closeSheet(sheet);
  control().fault({{"path", "/common/switch/getSymbolSwitch"}, {"code", 500}});
  auto stale = openMenu(page);
  ASSERT_TRUE(stale) << "the menu opens even when the read fails";
  EXPECT_TRUE(switchItem(*stale, 2).on);
  closeSheet(stale);
  control().clearFaults();

  // Logged out, a flip closes the sheet and asks for log-in without calling the server.
  OVCustomerManager::sharedManager().logout();
  settle();
  auto out = openMenu(page);
  ASSERT_TRUE(out);
  control().clearRequests();
  switchItem(*out, 2).switchChangeBlock(false);
  ASSERT_TRUE(waitFor([&] { return loginShown(); }));
  EXPECT_TRUE(control().requests("/common/switch/updateSymbolSwitch").empty());
}

TEST_F(SymbolDetailMenus, TheDrawerWidthFollowsTheScreenAndItsSearchIgnoresCase) {
  struct Width {
    double side, panel;
  };
  for (const Width& w : {Width{320, 320.0 * 320 / 375}, Width{375, 320}, Width{414, 320}})
    EXPECT_DOUBLE_EQ(OVMarketsChangeView::panelWidth(false, w.side), w.panel) << w.side;
  EXPECT_NEAR(OVMarketsChangeView::panelWidth(false, 320), 273.07, 0.01);

  waitCatalogue();
  auto drawer = OVMarketsChangeView::viewWithSymbolCode("EURUSD", false, nullptr);
  EXPECT_TRUE(drawer->isHidden()) << "made hidden";
  // A code listed in two categories opens on the later one.
  auto first = std::make_shared<OVMarketsCategorySymbolModel>(), second = std::make_shared<OVMarketsCategorySymbolModel>();
  auto euro = std::make_shared<OVMarketsSymbolModel>(quote("EURUSD")), gold = std::make_shared<OVMarketsSymbolModel>(quote("XAUUSD"));
  first->categoryName = "FX", first->symbolList = {euro, gold};
  second->categoryName = "Watch", second->symbolList = {gold, euro};
  drawer->categories = {first, second};
  drawer->setFrame({0, 0, 375, 667});
  drawer->show("EURUSD");
  EXPECT_FALSE(drawer->isHidden());
  EXPECT_EQ(drawer->selectCategoryIndex, 1);
  EXPECT_EQ(drawer->selectSymbolIndex, 1);
  EXPECT_EQ(drawer->leftContainer->frame().minX(), 0) << "the first opening shows the panel in place";

  struct Search {
    const char* text;
    bool returnKey;
    size_t found;
    bool resultsShown;
  };
  for (const Search& s : {Search{"eur", false, 2, true}, Search{"eur", true, 2, true}, Search{"EURUSD", true, 2, true},
                          Search{"zzz", false, 0, true}, Search{"", false, 0, false}}) {
    SCOPED_TRACE(std::string(s.text) + (s.returnKey ? " + Search key" : ""));
    drawer->searchField->setText(s.text);
    if (s.returnKey)
      EXPECT_TRUE(drawer->textFieldShouldReturn(*drawer->searchField));
    else
      drawer->fieldValueChanged();
    EXPECT_EQ(drawer->resultTableView->isHidden(), !s.resultsShown);
    if (s.resultsShown) { EXPECT_EQ(drawer->results.size(), s.found); }
  }

  EXPECT_FALSE(drawer->shouldCloseForTapAt(drawer->leftContainerWidth)) << "a tap on the panel's edge";
  EXPECT_TRUE(drawer->shouldCloseForTapAt(drawer->leftContainerWidth + 1));
  drawer->hidden();
  ASSERT_TRUE(waitFor([&] { return drawer->isHidden(); }));
  EXPECT_EQ(drawer->leftContainer->frame().minX(), -drawer->leftContainerWidth);
}

TEST_F(SymbolDetailMenus, AnAnswerForTheSymbolSwitchedAwayFromChangesNothing) {
  waitCatalogue();
  auto screen = openByLink("EURUSD");
  ASSERT_TRUE(screen);
  auto pick = [&](const char* search, const char* code) {
    screen->p_selectSymbolAction();
    auto drawer = screen->changeView;
    ASSERT_TRUE(drawer);
    drawer->searchField->setText(search);
    drawer->fieldValueChanged();
    settle();
    ASSERT_FALSE(drawer->results.empty());
    ASSERT_EQ(drawer->results.front()->symbolCode, code);
    drawer->didSelectRowAtIndexPath(*drawer->resultTableView, {0, 0});
  };
  // Gold's details are held until EURUSD, picked again, has shown its own.
  const auto asked = control().requests("/market/symbol/newDetail").size();
  control().fault({{"path", "/market/symbol/newDetail"}, {"hold", true}});
  pick("xau", "XAUUSD");
  ASSERT_TRUE(waitFor([&] { return control().requests("/market/symbol/newDetail").size() > asked; }));
  control().fault({{"path", "/market/symbol/newDetail"}});
  pick("eur", "EURUSD");
  ASSERT_TRUE(waitFor([&] {
    return screen->chart->symbolDetailNewModel && screen->chart->symbolDetailNewModel->symbolCode == "EURUSD" &&
           control().requests("/market/symbol/newDetail").size() > asked + 1;
  }));
  ASSERT_TRUE(waitFor([&] { return screen->chart->symbolDetailNewModel->symbolTradeInfoDTO != nullptr; }));
  const auto digits = screen->chart->symbolDetailNewModel->symbolTradeInfoDTO->priceScale;
  control().call("POST", "/__sim/release", "{}");
  foundation::RunLoop::main().runUntil([] { return false; }, 0.3);
  EXPECT_EQ(screen->chart->symbolDetailNewModel->symbolCode, "EURUSD") << "gold's late answer is dropped";
  EXPECT_EQ(screen->chart->chartContentView->minuteChart()->quotationDecimalPlaces, digits);
}

TEST_F(SymbolDetailMenus, PickingFromTheDrawerSwitchesTheWholeScreen) {
  waitCatalogue();
  auto screen = openByLink("EURUSD");
  ASSERT_TRUE(screen);
  screen->p_selectSymbolAction();
  auto drawer = screen->changeView;
  ASSERT_TRUE(drawer);
  EXPECT_EQ(drawer->superview(), nav_->view()) << "over the navigation bar too";
  EXPECT_FALSE(drawer->isHidden());
  EXPECT_EQ(drawer->code, "EURUSD");
  drawer->searchField->setText("xau");
  drawer->fieldValueChanged();
  settle();
  shot(screen, "symbol-detail-drawer.png");
  ASSERT_FALSE(drawer->results.empty());
  ASSERT_EQ(drawer->results.front()->symbolCode, "XAUUSD");

  drawer->didSelectRowAtIndexPath(*drawer->resultTableView, {0, 0});
  EXPECT_EQ(screen->titleLabel->text(), "XAUUSD");
  EXPECT_EQ(screen->follow->symbolCode(), "XAUUSD");
  EXPECT_TRUE(screen->follow->quotationFlag);
  EXPECT_EQ(screen->analyze->symbolCode(), "XAUUSD");
  ASSERT_TRUE(waitFor([&] {
    return screen->chart->symbolDetailNewModel && screen->chart->symbolDetailNewModel->symbolCode == "XAUUSD";
  }));
  EXPECT_EQ(screen->categoryView->selectedIndex(), 0) << "the selected tab stays";
  ASSERT_TRUE(waitFor([&] { return drawer->isHidden(); }));

  // A row's star follows the watch list at once; logged out it asks for log-in and stays.
  auto& markets = OVMarketsManager::sharedInstance();
  screen->p_selectSymbolAction();
  ASSERT_FALSE(drawer->isHidden());
  auto row = std::dynamic_pointer_cast<OVMarketsChangeCell>(
      drawer->cellForRowAtIndexPath(*drawer->symbolTableView, {0, drawer->selectSymbolIndex}));
  ASSERT_TRUE(row && row->model);
  const std::string code = row->model->symbolCode;
  const bool watched = markets.isWatchedWithSymbolCode(code);
  EXPECT_EQ(row->watchButton->isSelected(), watched);
  row->watchButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(markets.isWatchedWithSymbolCode(code), !watched);
  EXPECT_EQ(row->watchButton->isSelected(), !watched);
  row->watchButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(row->watchButton->isSelected(), watched);
  OVCustomerManager::sharedManager().logout();
  settle();
  row->watchButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  settle();
  EXPECT_EQ(row->watchButton->isSelected(), watched);
  EXPECT_TRUE(loginShown());
  drawer->hidden();
  ASSERT_TRUE(waitFor([&] { return drawer->isHidden(); }));

  // A floating window's re-sync reaches the screen by code alone.
  screen->resetSymbolCode("EURUSD");
  EXPECT_EQ(screen->titleLabel->text(), "EURUSD");
  EXPECT_EQ(screen->follow->symbolCode(), "EURUSD");
  ASSERT_TRUE(waitFor([&] {
    return screen->chart->symbolDetailNewModel && screen->chart->symbolDetailNewModel->symbolCode == "EURUSD";
  }));
}

TEST_F(SymbolDetailMenus, TheCoachMarkShowsOnTheFirstVisitOnly) {
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  defaults.setBool(false, kQuotationFirstAppearKey);
  auto first = openByLink("EURUSD");
  ASSERT_TRUE(first);
  ASSERT_TRUE(std::dynamic_pointer_cast<ZUDNewNewbieController>(nav_->presentedViewController()));
  EXPECT_TRUE(defaults.boolForKey(kQuotationFirstAppearKey)) << "kept for the next start too";
  nav_->dismissViewController(false);
  settle();
  nav_->popViewController(false);
  settle();
  auto again = openByLink("EURUSD");
  ASSERT_TRUE(again);
  EXPECT_FALSE(nav_->presentedViewController());
}

TEST_F(SymbolDetailMenus, ShareShowsThePosterHalfASecondAfterTheInviteLink) {
  auto screen = openByLink("EURUSD");
  ASSERT_TRUE(screen);
  control().fault({{"path", "/activity/invite/inviterData"}, {"code", 500}});
  screen->chart->shareAction();
  ASSERT_TRUE(waitFor([&] { return !control().requests("/activity/invite/inviterData").empty(); }));
  waitFor([] { return false; }, 0.8);
  EXPECT_FALSE(screen->chart->presentedViewController() || nav_->presentedViewController()) << "no link, no poster";
  EXPECT_FALSE(ui::ProgressHUD::forView(*screen->chart->view()) &&
               !ui::ProgressHUD::forView(*screen->chart->view())->isHidden());
  control().clearFaults();

  const auto presented = [&] {
    return std::dynamic_pointer_cast<OVApplicationShareSnapViewController>(nav_->presentedViewController());
  };
  const auto start = std::chrono::steady_clock::now();
  screen->chart->shareAction();
  ASSERT_TRUE(waitFor([&] { return bool(presented()); }));
  EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(500));
  EXPECT_TRUE(presented()->snapView);
}

// The poster saved from the share screen carries the user's own invite link in its QR code.
TEST_F(SymbolDetailMenus, TheSavedChartPosterReadsTheUsersInviteLink) {
  const OVResponse inviter = answer([](OVCompletionClosure done) {
    return OVApplicationInviteNetService::getInviterDataWithModelClass(OVModelClass::of<OVApplicationInviterDataModel>(),
                                                                       done);
  });
  const auto model = inviter.model<OVApplicationInviterDataModel>();
  ASSERT_TRUE(model && !model->inviteAddress.empty());
  auto screen = openByLink("XAUUSD");
  ASSERT_TRUE(screen);
  photos::PhotoLibrary::reset();
  screen->chart->shareAction();
  std::shared_ptr<OVApplicationShareSnapViewController> snap;
  ASSERT_TRUE(waitFor([&] {
    snap = std::dynamic_pointer_cast<OVApplicationShareSnapViewController>(nav_->presentedViewController());
    return snap != nullptr;
  }));
  settle();
  shot(snap, "share-chart-poster.png");
  // The chart's picture is kept as PNG bytes and drawn from them: neither the screen nor the save
  // holds a decode of it.
  auto poster = std::dynamic_pointer_cast<OVMarketsShareView>(snap->snapView);
  ASSERT_TRUE(poster && poster->image);
  EXPECT_TRUE(poster->image->encodedBytes());
  const std::size_t chartBytes = std::size_t(poster->image->pixelWidth()) * std::size_t(poster->image->pixelHeight()) * 4;
  EXPECT_LT(ui::DecodedImageCache::shared().bytesHeld(), chartBytes);
  std::shared_ptr<ui::Button> save;
  for (const auto& b : snap->actionButtons)
    if (b->accessibilityLabel() == OVLocalizedString("Btn_Save")) save = b;
  ASSERT_TRUE(save);
  invoke(*save);
  ASSERT_TRUE(waitFor([] { return photos::PhotoLibrary::savedImages().size() == 1; }));
  EXPECT_LT(ui::DecodedImageCache::shared().bytesHeld(), chartBytes);
  const auto saved = photos::PhotoLibrary::savedImages().front();
  // The whole poster, to the pixel.
  EXPECT_NEAR(saved->size().width, snap->snapView->frame().width(), 1 / saved->scale());
  EXPECT_NEAR(saved->size().height, snap->snapView->frame().height(), 1 / saved->scale());
  EXPECT_EQ(testsupport::decodedQRCodes(saved), std::vector<std::string>{model->inviteAddress});
}

TEST_F(SymbolDetailMenus, TheHeaderShowsItsHoverLineOnceScrolledUnderTheTabs) {
  auto screen = openByLink("EURUSD");
  ASSERT_TRUE(screen);
  const double edge = screen->dataView->frame().height() - OVMarketsDetailPagerController::kHoverOffset;
  auto& main = *screen->pager->mainTableView();
  for (const double y : {0.0, edge - 1, edge, 0.0}) {
    main.setContentOffset({0, y});
    screen->pagerViewMainTableViewDidScroll(*screen->pager, main);
    EXPECT_EQ(!screen->dataView->hoverView->isHidden(), y >= edge) << y;
  }
}

TEST(SymbolDrawerCategoryCell, TheSelectedCategoryShowsItsDotAndTheSizeFollowsTheName) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto cell = ui::ReusableView::create<OVMarketsChangeCategoryCell>(ui::Rect{{0, 0}, {80, 24}});
  struct Case {
    const char* name;
    bool selected;
  };
  for (const Case& c : {Case{"Forex", true}, Case{"Indices", false}, Case{"", true}}) {
    auto model = std::make_shared<OVMarketsCategorySymbolModel>();
    model->categoryName = c.name;
    model->selectFlag = c.selected;
    cell->setNormalModel(model);
    EXPECT_EQ(cell->titleL->text(), c.name);
    EXPECT_EQ(cell->titleL->textColor(), c.selected ? theme.titleColor : theme.subTitleColor) << c.name;
    EXPECT_EQ(cell->dotView->isHidden(), !c.selected) << c.name;
    const auto size = OVMarketsChangeCategoryCell::calculateNormalSizeWithModel(*model);
    const double text = boundingRectWithfont(c.name, ui::Font::systemFont(13, ui::FontWeight::Medium), {std::numeric_limits<float>::max(), 24}).width;
    EXPECT_EQ(size.width, text + 1) << c.name;
    EXPECT_EQ(size.height, 24);
    if (!*c.name) { EXPECT_EQ(size.width, 1); }
  }
  cell->setNormalModel(nullptr);
  EXPECT_EQ(cell->titleL->text(), "") << "a missing model changes nothing";
}

}  // namespace
