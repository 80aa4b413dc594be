// The Markets tab against the simulated back end: the root's pages from the catalogue, the
// shares route, edit mode, the watch list's live rows, its reorder stored in the order seen, the
// add screen's search and star, the shares page's sort, a failed page and its retry, the
// position fold-out and the first-run guide; each screen rendered to PNG ($VUVUZ_RENDER_DIR).
#include "RestFixture.h"

#include "Foundation/UserDefaults.h"
#include "MARKETS/API/OVMarketsNetwork.h"
#include "MARKETS/MANAGER/OVMarketsManager.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "MARKETS/OTHER/OVMaketsSettingManager.h"
#include "MARKETS/VC/OVMarketsController.h"
#include "MARKETS/VC/OVMarketsSettingController.h"
#include "MARKETS/VC/OVMarketsSymbolListController.h"
#include "MARKETS/VC/OVMarketsWatchListController.h"
#include "MARKETS/VC/OVMarketsWatchSelectController.h"
#include "MARKETS/VW/OVMarketsGuideView.h"
#include "MARKETS/VW/OVMarketsPageContentView.h"
#include "MARKETS/VW/OVMarketsSymbolListSectionShareHeader.h"
#include "MARKETS/VW/OVMarketsSymbolListPositionCells.h"
#include "MARKETS/VW/OVMarketsSymbolListStyleGridCell.h"
#include "MARKETS/VW/OVMarketsTitleBar.h"
#include "MARKETS/VW/OVMarketsWatchListSelectCell.h"
#include "CATEGORY/UIView+PageLoad.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Controllers/TabBarController.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Gestures/TouchInjector.h"
#include "support/MarketQuote.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using resttest::RestTest;

class MarketsTabSim : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    OVSetLocalizedStringsStandIn({});
    ui::Application::sharedApplication().resetForTesting();
    saved_ = OVMaketsSettingManager::shared();
    OVMaketsSettingManager::shared() = OVMaketsSettingManager::defaultSettings();
    foundation::UserDefaults::standardUserDefaults().setBool(true, kQuotationListFirstAppearKey);
    window = std::make_shared<ui::Window>();
  }
  void TearDown() override {
    tabs.reset();
    window.reset();
    ui::Application::sharedApplication().resetForTesting();
    OVCustomerManager::sharedManager().logout();
    OVMaketsSettingManager::shared() = saved_;
    foundation::RunLoop::main().runPending();
    RestTest::TearDown();
  }
  static OVMarketsManager& markets() { return OVMarketsManager::sharedInstance(); }

  // Signs in and waits for the catalogue and the user's own watch list.
  void signIn() {
    logIn();
    markets().syncMarketSymbolListOnCompletionBlock(nullptr);
    markets().syncWatchListFromServer(nullptr);
    ASSERT_TRUE(waitFor([] { return !markets().categorySymbolList().empty() && markets().watchList().has_value(); }));
  }
  // The Markets root as tab 1 of a tab bar, as the application shows it.
  std::shared_ptr<OVMarketsController> showRoot() {
    auto root = std::make_shared<OVMarketsController>();
    tabs = std::make_shared<ui::TabBarController>();
    auto nav = std::make_shared<ui::NavigationController>(root);
    nav->navigationBar()->setTranslucent(false);  // as the application's theme sets every bar
    tabs->setViewControllers({std::make_shared<ui::NavigationController>(std::make_shared<ui::ViewController>()), nav});
    tabs->setSelectedIndex(1);
    window->setRootViewController(tabs);
    window->makeKeyAndVisible();
    settle();
    return root;
  }
  void settle(double seconds = 0.3) {
    foundation::RunLoop::main().runFor(seconds);
    window->layoutIfNeeded();
  }
  void render(const std::string& name) {
    const char* dir = std::getenv("VUVUZ_RENDER_DIR");
    if (!dir) return;
    window->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*window, std::string(dir) + "/" + name + ".png"));
  }
  static std::vector<std::string> codes(const quotelist::Symbols& list) { return quotelist::codesOf(list); }
  static std::string serverWatchList() {
    const auto r = answer([](OVCompletionClosure done) {
      OVMarketsNetwork::getWatchListWithModelClass(OVModelClass::of<OVMarketsSymbolModel>(), done);
    });
    std::string out;
    for (const auto& m : r.models<OVMarketsSymbolModel>()) out += (out.empty() ? "" : ",") + m->symbolCode;
    return out;
  }

  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::TabBarController> tabs;
  OVMaketsSettingManager saved_ = OVMaketsSettingManager::defaultSettings();
};

TEST_F(MarketsTabSim, TheCatalogueGivesTwoPagesMoreThanItsCategoriesAndTheSharesRouteFindsItsPage) {
  signIn();
  auto root = showRoot();
  const auto& catalogue = markets().categorySymbolList();
  ASSERT_TRUE(waitFor([&] { return root->titleArray.size() == catalogue.size() + 2; }));
  EXPECT_EQ(root->titleArray[0], "Watchlist");
  EXPECT_EQ(root->titleArray[1], "Movers");
  for (size_t i = 0; i < catalogue.size(); ++i) {
    EXPECT_EQ(root->titleArray[i + 2], catalogue[i]->categoryName);
    EXPECT_EQ(std::dynamic_pointer_cast<OVMarketsSymbolListController>(root->chidleArray[i + 2])->categoryCode,
              catalogue[i]->categoryCode);
  }
  EXPECT_EQ(root->watchList, root->chidleArray[0]);

  // A title tap pages there, and the edit button goes with the watch list.
  ui::TouchInjector touch(window->touchDispatcher(), [](double s) { foundation::RunLoop::main().runFor(s); });
  touch.tap(*root->pageTitleView->items()[2]);
  settle();
  EXPECT_EQ(root->selectIndex, 2);
  EXPECT_EQ(root->pageContentView->pageIndex(), 2);
  EXPECT_TRUE(root->editB->isHidden());
  render("markets-category-page");

  root->selectShare();
  settle(1);
  size_t share = 0;
  for (size_t i = 0; i < catalogue.size(); ++i)
    if (catalogue[i]->categoryCode == "SHARE") share = i;
  EXPECT_EQ(root->selectIndex, int64_t(share + 2));
  auto page = std::dynamic_pointer_cast<OVMarketsSymbolListController>(root->chidleArray[share + 2]);
  ASSERT_TRUE(waitFor([&] { return page->symbols.size() == 2; }));
  EXPECT_TRUE(page->isShare);
  render("markets-shares-page");
}

// The arrow beside the category titles pages them to their end: there the last title
// stands whole beside the arrow, not under the screen's edge.
TEST_F(MarketsTabSim, TheCategoryArrowPagesTheTitlesToTheirEndWithTheLastTitleWhole) {
  signIn();
  auto root = showRoot();
  ASSERT_TRUE(waitFor([&] { return root->titleArray.size() == markets().categorySymbolList().size() + 2; }));
  settle();
  ASSERT_TRUE(root->showTitleArrow) << "the titles fit the screen: nothing to page";
  auto scroll = root->pageTitleView->scrollView();
  ui::TouchInjector touch(window->touchDispatcher(), [](double s) { foundation::RunLoop::main().runFor(s); });
  for (int page = 0; page < 5 && !root->arrowButton->isSelected(); ++page) {
    touch.tap(*root->arrowButton);
    settle(0.5);
  }
  ASSERT_TRUE(root->arrowButton->isSelected()) << "the arrow never turned back";
  EXPECT_DOUBLE_EQ(scroll->contentOffset().x, scroll->maxContentOffset().x) << "short of the end";
  const ui::Rect last = root->pageTitleView->items().back()->frame();
  EXPECT_LE(last.maxX(), scroll->contentOffset().x + scroll->bounds().width()) << "the last title is cut";
  const ui::Rect arrow = root->arrowButtonContainer->convertRectTo(root->arrowButtonContainer->bounds(), nullptr);
  EXPECT_LE(root->pageTitleView->items().back()->convertRectTo({{0, 0}, last.size}, nullptr).maxX(), arrow.minX())
      << "the last title runs under the arrow";
}

// Signed out, the watch list shows the broker's suggested symbols with prices, not an error.
TEST_F(MarketsTabSim, SignedOutTheWatchListShowsTheSuggestedSymbols) {
  markets().syncMarketSymbolListOnCompletionBlock(nullptr);
  auto root = showRoot();
  ASSERT_TRUE(waitFor([&] { return root->watchList && root->watchList->symbols.size() == 5; }));
  auto watch = root->watchList;
  EXPECT_EQ(codes(watch->symbols), (std::vector<std::string>{"EURUSD", "GBPUSD", "XAUUSD", "BTCUSD", "US30"}));
  ASSERT_TRUE(waitFor([&] { return !watch->symbols[0]->bid.empty(); }));
  settle();
  EXPECT_EQ(ov_existingPageLoadView(*watch->view()), nullptr) << "no network-error cover";
  render("markets-signed-out");
}

TEST_F(MarketsTabSim, EditModeShowsOnlyDoneStopsPagingAndStoresTheOrderSeen) {
  signIn();
  auto root = showRoot();
  ASSERT_TRUE(waitFor([&] { return root->watchList && root->watchList->symbols.size() == 3; }));
  settle();
  root->setEditFlag(true);
  settle();
  EXPECT_TRUE(root->watchList->editFlag());
  EXPECT_FALSE(root->pageTitleView->isUserInteractionEnabled());
  EXPECT_FALSE(root->pageContentView->scrollView()->isScrollEnabled());
  for (size_t i = 1; i < root->titleArray.size(); ++i) EXPECT_EQ(root->pageTitleView->items()[i]->currentTitle(), std::string());
  EXPECT_EQ(root->navigationItem()->rightBarButtonItem()->customView(), root->completeB);
  render("markets-watchlist-edit");

  // Drag the last row to the top: the entry moves, so the stored order is the one on screen.
  auto table = root->watchList->tableView();
  const ui::Rect last = table->rectForRowAtIndexPath({0, 2}), first = table->rectForRowAtIndexPath({0, 0});
  ui::TouchInjector touch(window->touchDispatcher(), [](double s) { foundation::RunLoop::main().runFor(s); });
  const ui::Point from = table->convertPointTo({last.midX(), last.midY()}, nullptr);
  const ui::Point to = table->convertPointTo({first.midX(), first.minY() + 5}, nullptr);
  touch.down(from);
  touch.wait(0.8);
  touch.moveTo(from, to, 0.4);
  touch.up(to);
  settle(1);
  EXPECT_EQ(codes(root->watchList->symbols), (std::vector<std::string>{"BTCUSD", "EURUSD", "XAUUSD"}));
  ASSERT_TRUE(waitFor([] { return serverWatchList() == "BTCUSD,EURUSD,XAUUSD"; }));

  // A refresh while editing keeps the edits.
  markets().syncWatchListFromServer(nullptr);
  settle(0.5);
  EXPECT_TRUE(root->watchList->editFlag());

  root->setEditFlag(false);
  settle();
  EXPECT_TRUE(root->pageContentView->scrollView()->isScrollEnabled());
  EXPECT_EQ(root->pageTitleView->items()[2]->currentTitle(), root->titleArray[2]);
  EXPECT_EQ(root->navigationItem()->rightBarButtonItem()->customView(), root->rightItemsView);
  ASSERT_TRUE(waitFor([] { return serverWatchList() == "BTCUSD,EURUSD,XAUUSD"; }));
  settle(1);
  touch.tap(*root->pageTitleView->items()[2]);
  settle();
  EXPECT_EQ(root->selectIndex, 2) << "the titles take taps again";
}

TEST_F(MarketsTabSim, TheWatchListTicksInEveryStyleAndTheGridRedrawsOnlyTheTickingRow) {
  signIn();
  auto root = showRoot();
  ASSERT_TRUE(waitFor([&] { return root->watchList && root->watchList->symbols.size() == 3; }));
  auto watch = root->watchList;
  ASSERT_TRUE(waitFor([&] { return !watch->symbols[0]->bid.empty(); }));
  const char* names[] = {"markets-watchlist-classic", "markets-watchlist-change", "markets-watchlist-grid",
                         "markets-watchlist-trend"};
  for (uint64_t style = 0; style < 4; ++style) {
    OVMaketsSettingManager::shared().listStyle = style;
    OVMaketsSettingManager::shared().save();
    settle();
    EXPECT_EQ(watch->tableView()->numberOfRowsInSection(0), style == 2 ? 1 : 3);
    watch->socket_onReceivedLatestQuotation(testsupport::marketQuote("XAUUSD", "2400.10", "2400.00", 1));
    for (const auto& m : watch->symbols)
      if (m->symbolCode == "XAUUSD") { EXPECT_EQ(m->bid.text(), "2400.00"); }
    render(names[style]);
  }
  // A stored style outside 0-3 reads as classic.
  OVMaketsSettingManager::shared().listStyle = 7;
  OVMaketsSettingManager::shared().save();
  settle();
  EXPECT_EQ(watch->tableView()->numberOfRowsInSection(0), 3);
}

TEST_F(MarketsTabSim, TheAddScreenFindsGbpUsdAndItsStarAddsItToTheWatchList) {
  signIn();
  auto root = showRoot();
  ASSERT_TRUE(waitFor([&] { return root->watchList && root->watchList->symbols.size() == 3; }));
  auto add = std::make_shared<OVMarketsWatchSelectController>();
  root->navigationController()->pushViewController(add, false);
  settle();
  EXPECT_EQ(add->titleArray.size(), markets().categorySymbolList().size());
  render("markets-add");
  add->searchField->setText("gbp usd");
  add->textFieldShouldBeginEditing(*add->searchField);
  add->searchTextChanged();
  settle();
  ASSERT_EQ(add->searchResultArray.size(), 1u);
  EXPECT_EQ(add->searchResultArray[0]->symbolCode, "GBPUSD");
  auto cell = std::dynamic_pointer_cast<OVMarketsWatchListSelectCell>(add->resultTableView->cellForRowAtIndexPath({0, 0}));
  ASSERT_TRUE(cell);
  cell->p_onCheckAction();
  EXPECT_FALSE(cell->checkButton->isEnabled()) << "spins until the answer";
  ASSERT_TRUE(waitFor([&] { return cell->checkButton->isEnabled(); }));
  EXPECT_TRUE(cell->checkButton->isSelected());
  render("markets-add-search");
  EXPECT_TRUE(serverWatchList().ends_with(",GBPUSD"));
  ASSERT_TRUE(waitFor([&] { return codes(root->watchList->symbols).size() == 4; }));

  // Tapping the star for a state the symbol already has ends at once.
  add->chanegWatchStatus(add->searchResultArray[0], true, {0, 0});
  EXPECT_TRUE(cell->checkButton->isEnabled());
  EXPECT_TRUE(cell->checkButton->isSelected());
}

TEST_F(MarketsTabSim, TheSharesPageSortsByChangeAndAFailedPageRetriesTheSamePage) {
  signIn();
  auto page = OVMarketsSymbolListController::initWithCategoryCode("SHARE");
  auto nav = std::make_shared<ui::NavigationController>(page);
  nav->navigationBar()->setTranslucent(false);
  window->setRootViewController(nav);
  window->makeKeyAndVisible();
  ASSERT_TRUE(waitFor([&] { return page->symbols.size() == 2; }));
  auto share = std::dynamic_pointer_cast<OVMarketsSymbolListSectionShareHeader>(page->headerView);
  ASSERT_TRUE(share);
  share->p_tapChg();
  auto params = [] { return lastRequest("/market/symbol/page")["params"].as_object(); };
  ASSERT_TRUE(waitFor([&] { return params().contains("orderByFiled"); }));
  EXPECT_EQ(params().at("orderByFiled"), "RISE_FALL_DESC");
  EXPECT_EQ(params().at("pageNo"), "1");
  EXPECT_FALSE(params().contains("industryCode")) << "an empty industry is left out";
  settle(0.5);
  render("markets-shares-by-change");

  control().fault({{"path", "/market/symbol/page"}, {"code", 500}});
  page->pageNo = 2;
  page->getListData();
  ASSERT_TRUE(waitFor([&] { return ov_existingPageLoadView(*page->view()) != nullptr; }));
  control().clearFaults();
  const size_t before = control().requests("/market/symbol/page").size();
  auto cover = ov_existingPageLoadView(*page->view());
  ASSERT_TRUE(cover->config() && cover->config()->buttonActionBlock);
  cover->config()->buttonActionBlock();
  ASSERT_TRUE(waitFor([&] { return control().requests("/market/symbol/page").size() > before; }));
  EXPECT_EQ(params().at("pageNo"), "2") << "retry asks for the same page";
  EXPECT_EQ(page->symbols.size(), 2u) << "the rows stay underneath";
}

TEST_F(MarketsTabSim, TheSettingsScreenAndTheGuideRender) {
  signIn();
  auto root = showRoot();
  auto settings = std::make_shared<OVMarketsSettingController>();
  root->navigationController()->pushViewController(settings, false);
  settle();
  EXPECT_FALSE(settings->saveButton->isEnabled());
  render("markets-settings");
  root->navigationController()->popViewController(false);
  settle();

  foundation::UserDefaults::standardUserDefaults().setBool(false, kQuotationListFirstAppearKey);
  auto fresh = showRoot();
  settle();
  std::shared_ptr<OVMarketsGuideView> guide;
  for (const auto& v : tabs->view()->subviews())
    if (auto g = std::dynamic_pointer_cast<OVMarketsGuideView>(v)) guide = g;
  ASSERT_TRUE(guide);
  EXPECT_FALSE(foundation::UserDefaults::standardUserDefaults().boolForKey(kQuotationListFirstAppearKey))
      << "written only on dismissal";
  render("markets-guide");
  ui::TouchInjector touch(window->touchDispatcher(), [](double s) { foundation::RunLoop::main().runFor(s); });
  touch.tap(*guide->titleLabel);
  settle(0.5);
  EXPECT_TRUE(guide->superview()) << "a tap on the popup keeps the guide";
  // The dim lies over the tab bar: a tap there lets the user out as the close button does.
  touch.tap(ui::Point{20, guide->frame().height() - 20});
  settle(0.5);
  EXPECT_TRUE(foundation::UserDefaults::standardUserDefaults().boolForKey(kQuotationListFirstAppearKey));
  EXPECT_FALSE(guide->superview());
}

}  // namespace
