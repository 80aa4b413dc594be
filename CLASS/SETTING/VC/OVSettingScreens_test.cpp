// The settings screen, the notification menu and switch pages and the about-us screen where no
// answer of the back end is needed (the REST base points at a closed port): rows, taps, the
// keep-awake switch, the permission banner and the header. Flows with answers are in the
// integration tests (tests/integration/SettingAccountDeletion_test.cpp).
#include "SETTING/VC/OVApplicationAboutUsViewController.h"
#include "SETTING/VC/OVApplicationNoticeEmailSettingViewController.h"
#include "SETTING/VC/OVApplicationNoticePushSettingViewController.h"
#include "SETTING/VC/OVApplicationNoticeSettingViewController.h"
#include "SETTING/VC/OVApplicationSettingController.h"
#include "SETTING/VW/OVApplicationNoticeSettingTipView.h"

#include "COMMON/POPUP/OVPopup.h"
#include "COMMON/ROOT/OVApplicationNavigationController.h"
#include "COMMON/ROWITEM/OVItemCells.h"
#include "COMMON/ROWITEM/OVRowItem.h"
#include "BASE/OVApplicationBaseViewController.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "ACCOUNT/ML/OVTradeCapitalModel.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "Notifications/HeadlessNotificationCenter.h"
#include "RUNINFO/OVApplicationScreenBrightManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Lists/TableView.h"
#include "UIKit/Text/MarqueeLabel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/Switch.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "USER/ME/VC/OVApplicationEmailEditController.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/WEBVIEW/OVBrowerController.h"
#include "SETTING/VC/SettingScreenFixture.h"
#include "support/ControllerTesting.h"
#include "support/ListedPopups.h"
#include "support/TemporaryDataRoot.h"
#include "support/TradeAccounts.h"

#include "Foundation/RunLoop.h"
#include "Foundation/WorkInFlight.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

using testsupport::account;
using Settings = OVApplicationSettingController;

class SettingScreens : public testsupport::SettingScreenFixture {
 protected:
  SettingScreens() : SettingScreenFixture({{"Living_About_Teacher", "About %@"}}) {
    notifications::UserNotificationCenter::setFactory({});
    showStack();
  }
  ~SettingScreens() override {
    testsupport::clearListedPopups();
    navigation->popToRootViewController(false);
    settle();
    OVTradeAccountManager::shardManager().accountList.clear();
    OVApplicationScreenBrightManager::sharedManager().endNotifing();
    notifications::UserNotificationCenter::setFactory({});
  }
  static void signIn(const char* email = "a@b.c") {
    OVCustomerManager::sharedManager().onUpdateToken(boost::json::value("t0ken"));
    auto user = std::make_shared<OVCustomerModel>();
    user->email = email;
    user->mobile = "81-13800000001";
    OVCustomerManager::sharedManager().updateUserInfo(user);
  }
  static OVTradeAccountModel live(const char* id, bool underReview = false) { return account(id, "LIVE", underReview); }
  static void tapRow(OVApplicationBaseTableViewController& screen, int64_t row, int64_t section = 0) {
    screen.didSelectRowAtIndexPath(*screen.tableView(), ui::IndexPath::forRow(row, section));
  }
  static ui::TableViewCellPtr cell(OVApplicationBaseTableViewController& screen, int64_t row, int64_t section = 0) {
    return screen.cellForRowAtIndexPath(*screen.tableView(), ui::IndexPath::forRow(row, section));
  }
  // Presses the alert's action titled `title`, as a tap on its button does.
  static void press(const OVPopup& popup, const std::string& title) {
    for (const auto& a : popup.actions())
      if (a->title() == title) return a->press();
    ADD_FAILURE() << "no action " << title;
  }
  static int64_t indexOf(const Settings& screen, int64_t type) {
    const auto types = screen.rowTypes();
    return std::find(types.begin(), types.end(), type) - types.begin();
  }
};

// Settings ----------------------------------------------------------------------------------------

TEST_F(SettingScreens, SettingsRowsFollowTheSessionAndALiveAccountWithAnIdNotUnderReview) {
  struct Case {
    const char* name;
    bool signedIn;
    std::vector<OVTradeAccountModel> list;
    std::vector<int64_t> rows;
  };
  const std::vector<int64_t> nine = {Settings::kUserRow,   Settings::kPasswordRow,     Settings::kLanguageRow,
                                     Settings::kScreenBrightRow, Settings::kQuotationRow, Settings::kTradeRow,
                                     Settings::kNotifyRow, Settings::kVersionRow,      Settings::kAboutRow};
  auto ten = nine;
  ten.insert(ten.begin() + 7, Settings::kMT5Row);
  const Case cases[] = {
      {"signed out",
       false,
       {},
       {Settings::kLanguageRow, Settings::kScreenBrightRow, Settings::kQuotationRow, Settings::kServiceRow,
        Settings::kVersionRow, Settings::kAboutRow}},
      {"no account", true, {}, nine},
      {"demo only", true, {account("D1", "DEMO")}, nine},
      {"live under review", true, {live("L1", true)}, nine},
      {"live without id", true, {live("")}, nine},
      {"usable live", true, {account("D1", "DEMO"), live("L1")}, ten},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    OVCustomerManager::sharedManager().reloadForTesting();
    if (c.signedIn) signIn();
    OVTradeAccountManager::shardManager().accountList = c.list;
    auto screen = push(std::make_shared<Settings>());
    EXPECT_EQ(screen->rowTypes(), c.rows);
    const bool hasLogout = std::any_of(screen->view()->subviews().begin(), screen->view()->subviews().end(),
                                       [&](const ui::ViewPtr& v) { return v == screen->logoutButton(); });
    EXPECT_EQ(hasLogout, c.signedIn);
    navigation->popToRootViewController(false);
    settle();
  }
}

TEST_F(SettingScreens, TheAboutRowNamesTheApplicationAndOnlyFourRowsHaveADisclosure) {
  auto screen = push(std::make_shared<Settings>());
  const auto about = cell(*screen, indexOf(*screen, Settings::kAboutRow));
  EXPECT_EQ(about->textLabel()->text(), "About vuvuz");
  EXPECT_EQ(about->detailTextLabel()->text(), "Setting_About_Tips");
  EXPECT_EQ(about->accessoryType(), ui::TableViewCellAccessoryType::DisclosureIndicator);
  EXPECT_EQ(cell(*screen, indexOf(*screen, Settings::kLanguageRow))->accessoryType(), ui::TableViewCellAccessoryType::None);
  EXPECT_EQ(cell(*screen, indexOf(*screen, Settings::kQuotationRow))->accessoryType(),
            ui::TableViewCellAccessoryType::DisclosureIndicator);
}

TEST_F(SettingScreens, TheKeepAwakeSwitchStoresItsChoiceSetsTheIdleTimerAndSurvivesARestart) {
  auto& application = ui::Application::sharedApplication();
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  auto screen = push(std::make_shared<Settings>());
  auto row = std::dynamic_pointer_cast<OVItemSwitchCell>(cell(*screen, indexOf(*screen, Settings::kScreenBrightRow)));
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->aSwitch->isOn()) << "a fresh install keeps the screen awake";
  row->aSwitch->sendActionsForControlEvents(ui::ControlEventTouchUpInside);  // the user's tap
  EXPECT_EQ(defaults.stringForKey("k_Setting_ScreenBright"), std::optional<std::string>("DISABLE"));
  EXPECT_FALSE(application.isIdleTimerDisabled());
  row->aSwitch->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_EQ(defaults.stringForKey("k_Setting_ScreenBright"), std::optional<std::string>("ENABLE"));
  EXPECT_TRUE(application.isIdleTimerDisabled());
  application.setIdleTimerDisabled(false);
  EXPECT_TRUE(application.isIdleTimerDisabled()) << "the watch sets it back";
  row->aSwitch->sendActionsForControlEvents(ui::ControlEventTouchUpInside);

  foundation::UserDefaults::resetStandardUserDefaults();  // a restart reads the file again
  EXPECT_EQ(foundation::UserDefaults::standardUserDefaults().stringForKey("k_Setting_ScreenBright"),
            std::optional<std::string>("DISABLE"));
  navigation->popToRootViewController(false);
  settle();
  auto again = push(std::make_shared<Settings>());
  auto fresh = std::dynamic_pointer_cast<OVItemSwitchCell>(cell(*again, indexOf(*again, Settings::kScreenBrightRow)));
  EXPECT_FALSE(fresh->aSwitch->isOn());
}

TEST_F(SettingScreens, ConfirmingLogOutEndsTheSessionOnceAndLeaves) {
  signIn();
  auto screen = push(std::make_shared<Settings>());
  ASSERT_TRUE(OVCustomerManager::sharedManager().isLogin());
  int posts = 0;
  auto token = foundation::NotificationCenter::defaultCenter().addObserver(
      "kUserLoginStateChangeNotification", [&](const foundation::Notification&) { ++posts; });
  screen->logoutButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  settle();
  ASSERT_TRUE(OVCustomerManager::sharedManager().isLogin());
  auto alerts = testsupport::listedPopups<OVPopup>();
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0]->content(), "Setting_Logout_Alert_Conent");
  press(*alerts[0], "Setting_Logout_Alert_Btn_Cancel");  // cancel changes nothing
  EXPECT_TRUE(OVCustomerManager::sharedManager().isLogin());
  press(*alerts[0], "Setting_Logout_Alert_Btn_Confirm");
  settle();
  EXPECT_FALSE(OVCustomerManager::sharedManager().isLogin());
  EXPECT_EQ(posts, 1);
  EXPECT_EQ(navigation->topViewController(), root);
}

// Notifications -----------------------------------------------------------------------------------

TEST_F(SettingScreens, TheEmailRowLeadsAUserWithoutAnAddressToTheBindingScreen) {
  for (const char* email : {"", "a@b.c"}) {
    SCOPED_TRACE(email);
    signIn(email);
    auto menu = push(std::make_shared<OVApplicationNoticeSettingViewController>());
    ASSERT_EQ(menu->rows().size(), 2u);
    tapRow(*menu, 1);
    settle();
    if (*email) {
      EXPECT_TRUE(std::dynamic_pointer_cast<OVApplicationNoticeEmailSettingViewController>(navigation->topViewController()));
    } else {
      auto bind = std::dynamic_pointer_cast<OVApplicationEmailEditController>(navigation->topViewController());
      ASSERT_TRUE(bind);
      EXPECT_TRUE(bind->hidesBottomBarWhenPushed());
    }
    navigation->popToRootViewController(false);
    settle();
  }
  auto menu = push(std::make_shared<OVApplicationNoticeSettingViewController>());
  tapRow(*menu, 0);
  settle();
  EXPECT_TRUE(std::dynamic_pointer_cast<OVApplicationNoticePushSettingViewController>(navigation->topViewController()));
}

TEST_F(SettingScreens, ThePushPageHasSevenSwitchesInFourSectionsAndTheEmailPageFiveInOne) {
  auto push7 = push(std::make_shared<OVApplicationNoticePushSettingViewController>());
  std::vector<size_t> sizes;
  for (const auto& s : push7->sections()) sizes.push_back(s.datas.size());
  EXPECT_EQ(sizes, (std::vector<size_t>{2, 2, 1, 2}));
  EXPECT_EQ(push7->sections()[0].title, "Tab_Markets");
  ASSERT_TRUE(push7->results());
  EXPECT_EQ(push7->results()->size(), 8u) << "types 200 to 207";
  EXPECT_FALSE(push7->enableForType(207));
  EXPECT_FALSE(push7->enableForType(199));
  EXPECT_EQ(push7->heightForHeaderInSection(*push7->tableView(), 0), std::optional<double>(30));
  auto email = push(std::make_shared<OVApplicationNoticeEmailSettingViewController>());
  ASSERT_EQ(email->sections().size(), 1u);
  EXPECT_EQ(email->sections()[0].datas.size(), 5u);
  EXPECT_EQ(email->sections()[0].datas[4]->type, 304);
}

// The platform answers the settings question on its own thread; the page hops back to the main one.
void landSettingsAnswer() {
  foundation::RunLoop::main().runUntil([] { return foundation::workInFlight() == 0; }, 10);
  foundation::RunLoop::main().runPending();
}

TEST_F(SettingScreens, TheBannerShowsOnlyWhileDeniedAndComesBackOnTheNextAppearance) {
  auto* centre = notifications::HeadlessNotificationCenter::current();
  ASSERT_NE(centre, nullptr);
  using S = notifications::AuthorizationStatus;
  struct Case {
    S status;
    bool banner;
  };
  for (const Case& c : {Case{S::NotDetermined, false}, Case{S::Authorized, false}, Case{S::Provisional, false},
                        Case{S::Denied, true}}) {
    centre->setAuthorizationStatus(c.status);
    auto page = push(std::make_shared<OVApplicationNoticePushSettingViewController>());
    landSettingsAnswer();
    auto banner = std::dynamic_pointer_cast<OVApplicationNoticeSettingTipView>(page->tableView()->tableHeaderView());
    EXPECT_EQ(banner != nullptr, c.banner) << int(c.status);
    if (banner) {
      EXPECT_EQ(banner->bounds().height(), 30);
      banner->closeB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
      EXPECT_EQ(page->tableView()->tableHeaderView(), nullptr) << "closing removes it at once";
      page->viewWillAppear(false);
      landSettingsAnswer();
      EXPECT_TRUE(std::dynamic_pointer_cast<OVApplicationNoticeSettingTipView>(page->tableView()->tableHeaderView()))
          << "it returns when the page appears again";
    }
    navigation->popToRootViewController(false);
    settle();
  }
}

TEST_F(SettingScreens, TheBannerOpensTheSystemSettingsWhileStillDenied) {
  auto* centre = notifications::HeadlessNotificationCenter::current();
  centre->setAuthorizationStatus(notifications::AuthorizationStatus::Denied);
  auto banner = OVApplicationNoticeSettingTipView::create();
  banner->openB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  auto& handler = static_cast<ui::RecordingURLHandler&>(ui::Application::sharedApplication().urlHandler());
  // The platform answers the settings question on its own thread, then the page hops back.
  foundation::RunLoop::main().runUntil([&] { return !handler.openedURLs().empty(); }, 10);
  ASSERT_EQ(handler.openedURLs().size(), 1u);
  EXPECT_EQ(handler.openedURLs()[0].url, ui::ApplicationOpenSettingsURLString);
  EXPECT_GT(banner->textL->frame().width(), 0);
  EXPECT_LT(banner->openB->frame().maxX(), banner->closeB->frame().minX());
}

// About us ----------------------------------------------------------------------------------------

TEST_F(SettingScreens, AboutUsHasSixRowsSignedOutAndTheRedDeletionRowSignedIn) {
  for (bool signedIn : {false, true}) {
    SCOPED_TRACE(signedIn);
    OVCustomerManager::sharedManager().reloadForTesting();
    if (signedIn) signIn();
    auto screen = push(std::make_shared<OVApplicationAboutUsViewController>());
    ASSERT_EQ(screen->rows().size(), signedIn ? 7u : 6u);
    EXPECT_EQ(screen->rows()[5]->title, "Vorka Plent");
    EXPECT_EQ(screen->tableView()->tableHeaderView()->bounds().height(), 187.5) << "half of 375";
    if (signedIn) {
      auto last = cell(*screen, 6);
      EXPECT_EQ(last->textLabel()->text(), "Setting_Write_Off");
      EXPECT_EQ(last->textLabel()->textColor(), OVApplicationThemeManager::sharedManager().redColor);
      EXPECT_EQ(last->accessoryType(), ui::TableViewCellAccessoryType::None);
    }
    EXPECT_EQ(cell(*screen, 0)->accessoryType(), ui::TableViewCellAccessoryType::DisclosureIndicator);
    navigation->popToRootViewController(false);
    settle();
  }
}

TEST_F(SettingScreens, AboutUsOpensTheStoreAndTheBrowserPagesAsGiven) {
  auto screen = push(std::make_shared<OVApplicationAboutUsViewController>());
  tapRow(*screen, 0);
  settle();
  auto& handler = static_cast<ui::RecordingURLHandler&>(ui::Application::sharedApplication().urlHandler());
  ASSERT_EQ(handler.openedURLs().size(), 1u);
  EXPECT_EQ(handler.openedURLs()[0].url.rfind("itms-apps://", 0), 0u);
  EXPECT_NE(handler.openedURLs()[0].url.find("mt=8&action=write-review"), std::string::npos);

  tapRow(*screen, 1);
  settle();
  auto agreement = std::dynamic_pointer_cast<OVBrowerController>(navigation->topViewController());
  ASSERT_TRUE(agreement);
  EXPECT_EQ(agreement->title().value_or(""), "") << "the page's own title shows";
  navigation->popViewController(false);
  settle();
  tapRow(*screen, 2);
  settle();
  auto statement = std::dynamic_pointer_cast<OVBrowerController>(navigation->topViewController());
  ASSERT_TRUE(statement);
  EXPECT_EQ(statement->title().value_or(""), "AboutUs_Statement_iOS");
  EXPECT_EQ(statement->htmlString().value_or(""), "<font size=\"13\" color=\"black\">AboutUs_Statement_Content_iOS</font>");
}

// Account deletion -------------------------------------------------------------------------------

TEST_F(SettingScreens, TheDemoRouteIsForADemoCurrentAccountOrNoAccount) {
  struct Case {
    const char* name;
    std::vector<OVTradeAccountModel> list;
    bool demo;
  };
  const Case cases[] = {
      {"no trading account", {}, true},
      {"demo only", {account("D1", "DEMO")}, true},
      {"live under review and a usable demo", {account("D1", "DEMO"), live("L1", true)}, true},
      {"usable live", {account("D1", "DEMO"), live("L1")}, false},
      {"only a live account under review", {live("L1", true)}, false},
  };
  for (const auto& c : cases) {
    OVTradeAccountManager::shardManager().accountList = c.list;
    EXPECT_EQ(OVApplicationAboutUsViewController::p_takesDemoRoute(), c.demo) << c.name;
  }
}

TEST_F(SettingScreens, TheWithdrawableAmountIsTheSmallerOfBalanceAndFreeMarginLessCreditAfterRisk) {
  struct Case {
    const char *balance, *freeMargin, *credit, *risk, *available;
  };
  const Case cases[] = {
      {"100", "80", "10", "20", "50"},   // the smaller of 80 and 50
      {"100", "200", "0", "20", "80"},   // the balance bounds it
      {"10", "10", "0", "30", "0"},      // never below 0
      {"100", "80", "10", "", "70"},     // no risk amount counts as 0
  };
  auto capital = std::make_shared<OVTradeCapitalModel>();
  OVTradeAccountManager::shardManager().capitalModel = capital;
  for (const auto& c : cases) {
    capital->balance = c.balance;
    capital->freeMargin = c.freeMargin;
    capital->creadit = c.credit;
    EXPECT_EQ(OVMarketsUtil::compare(OVApplicationAboutUsViewController::p_calcuteAvaiableAmount(c.risk), c.available), 0)
        << c.balance << " " << c.freeMargin << " " << c.credit << " " << c.risk;
  }
  OVTradeAccountManager::shardManager().capitalModel.reset();

  using Key = std::optional<std::string>;
  EXPECT_EQ(OVApplicationAboutUsViewController::p_balanceAlertKey("25"), Key("Setting_Write_Off_Tip"));
  EXPECT_EQ(OVApplicationAboutUsViewController::p_balanceAlertKey("25.01"), Key("Setting_Write_Off_Balance_Tip"));
  EXPECT_EQ(OVApplicationAboutUsViewController::p_balanceAlertKey("0.01"), Key("Setting_Write_Off_Tip"));
  EXPECT_EQ(OVApplicationAboutUsViewController::p_balanceAlertKey("0"), std::nullopt);
}

}  // namespace
