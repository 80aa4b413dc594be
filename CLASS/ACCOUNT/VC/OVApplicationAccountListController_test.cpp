// The trading-account chooser and the two outcome sheets on the manual clock, with the trading-
// account manager's accounts set by hand and the REST base on a closed port: what the rows say,
// where going back leads, and what closing each sheet runs.
#include "ACCOUNT/VC/OVApplicationAccountListController.h"

#include "ACCOUNT/VW/OVApplicationAccountListCell.h"
#include "ACCOUNT/VW/OVTradeActiveLiveReviewSheetView.h"
#include "ACCOUNT/VW/OVTradeOpenDemoFinishedSheetView.h"
#include "BASE/OVApplicationBaseViewController.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/NSBundle+Language.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ControllerTesting.h"
#include "support/CutLabels.h"
#include "support/ListedPopups.h"
#include "support/RouteRecorder.h"
#include "support/TemporaryDataRoot.h"
#include "support/TradeAccounts.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using testsupport::account;
using testsupport::reviewing;

class AccountChooser : public testsupport::ControllerTest {
 protected:
  AccountChooser() {
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    OVApplicationRunInfo::sharedManager().reloadForTesting();
    OVCustomerManager::sharedManager().reloadForTesting();
    testsupport::clearListedPopups();
    m().accountList.clear();
    first = std::make_shared<OVApplicationBaseViewController>();
    navigation = std::make_shared<OVApplicationNavigationController>(first);
    show(navigation);
  }
  ~AccountChooser() override {
    testsupport::clearListedPopups();
    m().accountList.clear();
    OVCustomerManager::sharedManager().reloadForTesting();
    ::unsetenv("VUVUZ_FRONT_DOMAIN");
  }
  static OVTradeAccountManager& m() { return OVTradeAccountManager::shardManager(); }

  std::shared_ptr<OVApplicationAccountListController> pushChooser() {
    auto chooser = std::make_shared<OVApplicationAccountListController>();
    chooser->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(chooser, false);
    settle();
    // Its own refreshes fail at the closed port; what a case sets must outlive them.
    foundation::RunLoop::main().runFor(0.2);
    chooser->view()->layoutIfNeeded();
    return chooser;
  }
  static std::string buttonTitle(OVApplicationAccountListController& chooser, int64_t row) {
    auto cell = std::dynamic_pointer_cast<OVApplicationAccountListCell>(
        chooser.cellForRowAtIndexPath(*chooser.tableView(), {0, row}));
    return cell ? cell->checkButton()->currentTitle().value_or("") : std::string("(no row)");
  }
  void finishTransitions() {
    settle();
    advance(1);
    settle();
  }

  testsupport::TemporaryDataRoot dataRoot;
  testsupport::RouteRecorder routes{{"vuvuz://orv/app/service", "vuvuz://orv/app/login"}};
  ui::ViewControllerPtr first;
  std::shared_ptr<ui::NavigationController> navigation;
};

TEST_F(AccountChooser, TheRowsTellTheStateOfEachKindAsTheManagerHoldsIt) {
  struct Case {
    const char* name;
    std::vector<OVTradeAccountModel> accounts;
    const char* demo;
    const char* live;
  } cases[] = {
      {"no accounts", {}, "AccountList_FreeOpen", "AccountList_FreeOpen"},
      {"a demo and a live account under review",
       {account("D1", "DEMO"), reviewing(account("L1", "LIVE"))},
       "AccountList_Opened",
       "Open_Account_UnderReviewTip"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto chooser = pushChooser();
    m().accountList = c.accounts;
    chooser->viewWillAppear(false);
    EXPECT_EQ(chooser->numberOfRowsInSection(*chooser->tableView(), 0), 2);
    EXPECT_EQ(buttonTitle(*chooser, 0), OVLocalizedString(c.demo));
    EXPECT_EQ(buttonTitle(*chooser, 1), OVLocalizedString(c.live));
    navigation->popToRootViewController(false);
    finishTransitions();
  }
}

TEST_F(AccountChooser, GoingOnTakesTheChooserOutOfTheStackButCustomerServiceKeepsIt) {
  auto chooser = pushChooser();
  // What the live row's opening pushes, or any later screen.
  navigation->pushViewController(std::make_shared<OVApplicationBaseViewController>(), false);
  finishTransitions();
  ASSERT_EQ(navigation->viewControllers().size(), 2u);
  EXPECT_EQ(navigation->viewControllers()[0], first) << "back from there returns below the chooser";

  navigation->popToRootViewController(false);
  finishTransitions();
  chooser = pushChooser();
  ASSERT_EQ(buttonTitle(*chooser, 1), OVLocalizedString("AccountList_FreeOpen"));
  chooser->helpButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(routes.opened, std::vector<std::string>{"vuvuz://orv/app/service"});
  navigation->pushViewController(std::make_shared<OVApplicationBaseViewController>(), false);  // the service page
  finishTransitions();
  ASSERT_EQ(navigation->viewControllers().size(), 3u) << "kept under customer service";
  m().accountList = {account("L1", "LIVE")};
  navigation->popViewController(false);
  finishTransitions();
  EXPECT_EQ(navigation->topViewController(), chooser);
  EXPECT_EQ(buttonTitle(*chooser, 1), OVLocalizedString("AccountList_Opened")) << "redrawn on coming back";
  EXPECT_FALSE(chooser->shouldKeep);
}

TEST_F(AccountChooser, TheDemoSheetReturnsToTheRootUnlessItsBannerLeadsOn) {
  auto chooser = pushChooser();
  int dismissed = 0;
  auto showSheet = [&] {
    auto sheet = OVBasePopup::create<OVTradeOpenDemoFinishedSheetView>();
    sheet->setOnDismissBlock([&] { ++dismissed; });
    sheet->ov_showSheetPopupOn(chooser);
    finishTransitions();
    return sheet;
  };
  auto sheet = showSheet();
  EXPECT_EQ(sheet->frame().width(), 375);
  EXPECT_EQ(sheet->liveBackgroundImageView->frame().width(), 335);
  sheet->closeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  finishTransitions();
  EXPECT_EQ(dismissed, 1);

  routes.opened.clear();
  sheet = showSheet();
  sheet->p_openLiveAction();
  finishTransitions();
  EXPECT_EQ(dismissed, 1) << "the banner replaced the return to the root";
  EXPECT_EQ(routes.opened, std::vector<std::string>{"vuvuz://orv/app/login"}) << "signed out: the log-in";
}

// The banner's two lines stay inside the orange banner on every phone width, wrapping (and in
// the longest languages shrinking a little) instead of running past its edges.
TEST_F(AccountChooser, TheDemoSheetBannerTextStaysInsideTheBanner) {
  for (const char* language : {"en", "de", "th", "ja"}) {
    BundleEx::setLanguage(std::string(language));
    for (const double width : {320.0, 375.0, 430.0}) {
      SCOPED_TRACE(std::string(language) + " at " + std::to_string(int(width)));
      ui::ScopedMainScreen screen({{width, 800}, 2, {20, 0, 0, 0}});
      auto sheet = OVBasePopup::create<OVTradeOpenDemoFinishedSheetView>();
      sheet->ov_showSheetPopupOn(first);
      finishTransitions();
      const ui::Rect banner = sheet->liveBackgroundImageView->bounds();
      const ui::Rect text = sheet->openLiveLabel->frame();
      EXPECT_EQ(banner.width(), width - 40);
      EXPECT_GE(text.minX(), banner.minX() + 8);
      EXPECT_LE(text.maxX(), banner.maxX() - 8);
      EXPECT_GE(text.minY(), banner.minY());
      EXPECT_LE(text.maxY(), banner.maxY());
      EXPECT_EQ(testsupport::cutLabels(*sheet->liveBackgroundImageView), std::vector<std::string>{});
      EXPECT_EQ(sheet->openLiveLabel->attributedText()->string(),
                OVLocalizedString("Open_LiveName") + "\n" + OVLocalizedString("Open_LiveTip"));
      sheet->ov_dismissPopup();
      finishTransitions();
    }
  }
  BundleEx::setLanguage(std::nullopt);
}

TEST_F(AccountChooser, TheReviewSheetKeepsTitleAndSubtitleInOneLabelAndRunsItsBlockOnce) {
  int dismissed = 0;
  OVTradeAccountManager::showOpenLiveReviewSheet([&] { ++dismissed; });
  finishTransitions();
  auto sheets = testsupport::listedPopups<OVTradeActiveLiveReviewSheetView>();
  ASSERT_EQ(sheets.size(), 1u);
  EXPECT_EQ(sheets[0]->titleLabel->text(),
            OVLocalizedString("Open_Review_Title") + "\n" + OVLocalizedString("Open_Review_SubTitle"));
  EXPECT_EQ(sheets[0]->frame().width(), 375);
  sheets[0]->confirmButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  finishTransitions();
  sheets[0]->ov_dismissPopup();
  finishTransitions();
  EXPECT_EQ(dismissed, 1);
}

}  // namespace
