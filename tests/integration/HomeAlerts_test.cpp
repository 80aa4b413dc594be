// The start-up popup queue against the simulated back end: its order, one popup at a time, the
// forced update that stops it for good, the reminder's back-off, and the show-once flags.
#include "RestFixture.h"

#include "CATEGORY/OVDateFormatter.h"
#include "COMMON/POPUP/OVPopup.h"
#include "Foundation/Date.h"
#include "Foundation/UserDefaults.h"
#include "HOME/OTHER/OVHomeAlertManager.h"
#include "HOME/VW/OVHomeWelcomeAlert.h"
#include "LEADERBOARD/VW/OVApplicationsProfitBecomeAlert.h"
#include "LEADERBOARD/VW/OVMasterBecomeAlert.h"
#include "Notifications/HeadlessNotificationCenter.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Drawing/Render.h"
#include "UTIL/VERSION/OVApplicationVersionAlertView.h"
#include "support/ManualClock.h"
#include "support/RenderPath.h"

#include <gtest/gtest.h>

#include <chrono>
#include <typeinfo>

namespace {

using resttest::RestTest;
namespace json = boost::json;
using notifications::AuthorizationStatus;

class HomeAlerts : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    ui::Application::sharedApplication().resetForTesting();
    ui::Application::sharedApplication().setURLHandler(urls);
    notifications::UserNotificationCenter::setFactory({});
    manager().resetForTesting();
    window = std::make_shared<ui::Window>();
    host = std::make_shared<ui::ViewController>();
    window->setRootViewController(host);
    window->makeKeyAndVisible();
    manager().setParentViewController(host);
    // Nothing due unless a test asks: the newest version, notifications allowed, no picture.
    setVersions("1.0.0", "1.0.0");
    setNotifications(AuthorizationStatus::Authorized);
    control().fault({{"path", "/front/common/banner"}, {"data", json::array{}}});
  }
  void TearDown() override {
    testsupport::clearListedPopups();
    manager().resetForTesting();
    host.reset();
    window.reset();
    ui::Application::sharedApplication().resetForTesting();
    RestTest::TearDown();
  }
  static OVHomeAlertManager& manager() { return OVHomeAlertManager::sharedManager(); }
  // Signed in with the user record in place, so ranking identifiers name the user.
  static void signIn() {
    logIn();
    ASSERT_TRUE(waitFor([] { return OVCustomerManager::sharedManager().user() != nullptr; }));
  }
  static void setVersions(const char* current, const char* minimum) {
    control().fault({{"path", "/front/common/update"},
                     {"data", json::object{{"currentVersion", current}, {"minVersion", minimum}, {"info", "notes"}, {"url", ""}}}});
  }
  static void setNotifications(AuthorizationStatus status) {
    notifications::HeadlessNotificationCenter::current()->setAuthorizationStatus(status);
  }
  // The popup on screen once the queue has settled, or none.
  std::shared_ptr<OVBasePopup> showing(double seconds = 0.5) {
    foundation::RunLoop::main().runUntil([] { return false; }, seconds);
    auto shown = testsupport::listedPopups<OVBasePopup>();
    return shown.empty() ? nullptr : shown.front();
  }
  // Waits for the next popup to appear.
  std::shared_ptr<OVBasePopup> next() {
    std::shared_ptr<OVBasePopup> popup;
    waitFor([&] {
      auto shown = testsupport::listedPopups<OVBasePopup>();
      if (!shown.empty()) popup = shown.front();
      return popup != nullptr;
    });
    return popup;
  }
  void close(const std::shared_ptr<OVBasePopup>& popup) {
    popup->ov_dismissPopup();
    ASSERT_TRUE(waitFor([&] {
      auto shown = testsupport::listedPopups<OVBasePopup>();
      return std::find(shown.begin(), shown.end(), popup) == shown.end();
    }));
  }
  static bool listed(const std::shared_ptr<OVBasePopup>& popup) {
    auto shown = testsupport::listedPopups<OVBasePopup>();
    return std::find(shown.begin(), shown.end(), popup) != shown.end();
  }
  static std::string kindOf(const std::shared_ptr<OVBasePopup>& popup) {
    if (auto version = std::dynamic_pointer_cast<OVApplicationVersionAlertView>(popup))
      return version->disableClose ? "forced update" : "optional update";
    if (std::dynamic_pointer_cast<OVMasterBecomeAlert>(popup)) return "master";
    if (std::dynamic_pointer_cast<OVApplicationsProfitBecomeAlert>(popup)) return "profit";
    if (std::dynamic_pointer_cast<OVHomeWelcomeAlert>(popup)) return "picture";
    if (std::dynamic_pointer_cast<OVPopup>(popup)) return "reminder";
    return popup ? "other" : "none";
  }
  // The reminder's button with this title.
  static std::shared_ptr<ui::Button> button(const OVPopup& popup, const std::string& title) {
    for (const auto& b : popup.buttons())
      if (b->titleForState(ui::ControlStateNormal) == OVLocalizedString(title)) return b;
    return nullptr;
  }
  static json::value reminderRecord() {
    return foundation::UserDefaults::standardUserDefaults().jsonForKey(kNotificationInfoKey).value_or(nullptr);
  }

  std::shared_ptr<ui::RecordingURLHandler> urls = std::make_shared<ui::RecordingURLHandler>();
  std::shared_ptr<ui::Window> window;
  std::shared_ptr<ui::ViewController> host;
};

TEST_F(HomeAlerts, FivePopupsInOrderEachAfterThePreviousOneClosed) {
  signIn();
  setNotifications(AuthorizationStatus::Denied);
  control().clearFaults();  // the back end's own promotional picture
  setVersions("9.0", "0.1");
  manager().checkAll();
  for (const char* expected : {"optional update", "reminder", "master", "profit", "picture"}) {
    auto popup = next();
    ASSERT_NE(popup, nullptr) << expected;
    EXPECT_EQ(kindOf(popup), expected);
    EXPECT_EQ(testsupport::listedPopups<OVBasePopup>().size(), 1u) << "one at a time: " << expected;
    EXPECT_EQ(popup->controller, host) << "shown over the Home screen";
    close(popup);
  }
  EXPECT_EQ(showing(), nullptr);
  EXPECT_EQ(manager().queue()->operationCount(), 0u);
}

TEST_F(HomeAlerts, BelowTheLowestVersionOnlyTheForcedAlertShowsEver) {
  signIn();
  setVersions("9.0", "9.0");
  setNotifications(AuthorizationStatus::Denied);
  manager().checkAll();
  auto forced = next();
  EXPECT_EQ(kindOf(forced), "forced update");
  EXPECT_EQ(showing(1.0), forced);
  EXPECT_EQ(testsupport::listedPopups<OVBasePopup>().size(), 1u) << "the optional alert behind it never shows";
  EXPECT_TRUE(control().requests("/follow/master/masterEject").empty()) << "the later checks never run";
  EXPECT_TRUE(control().requests("/follow/master/profitRankingPopup").empty());
}

TEST_F(HomeAlerts, ACancelledReminderWaitsTwoMinutesThenFourAndAllowingForgetsIt) {
  testsupport::ScopedManualClock clock;
  setNotifications(AuthorizationStatus::Denied);
  const double start = foundation::Date::now().secondsSince1970();
  auto cancelReminder = [&] {
    manager().check(OVHomeAlertManager::Notification);
    auto popup = std::dynamic_pointer_cast<OVPopup>(next());
    ASSERT_NE(popup, nullptr);
    auto cancel = button(*popup, "Setting_Logout_Alert_Btn_Cancel");
    ASSERT_NE(cancel, nullptr);
    cancel->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    clock.advance(1);
    ASSERT_TRUE(waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); }));
  };
  cancelReminder();
  ASSERT_TRUE(reminderRecord().is_object());
  EXPECT_EQ(reminderRecord().at("count"), "1");
  char stamp[64];
  std::snprintf(stamp, sizeof stamp, "%f", start);
  EXPECT_EQ(reminderRecord().at("timeStamp"), stamp) << "the time of the check, not of the tap";

  clock.advance(100);
  manager().check(OVHomeAlertManager::Notification);
  EXPECT_EQ(showing(), nullptr) << "not due within 120 s";
  clock.advance(30);
  cancelReminder();
  EXPECT_EQ(reminderRecord().at("count"), "2");

  clock.advance(241);
  setNotifications(AuthorizationStatus::Authorized);
  manager().check(OVHomeAlertManager::Notification);
  EXPECT_EQ(showing(), nullptr);
  EXPECT_TRUE(reminderRecord().is_null()) << "allowed notifications forget the back-off";
}

TEST_F(HomeAlerts, ConfirmOpensTheSettingsPageAndStoresNothing) {
  setNotifications(AuthorizationStatus::Denied);
  manager().check(OVHomeAlertManager::Notification);
  auto popup = std::dynamic_pointer_cast<OVPopup>(next());
  ASSERT_NE(popup, nullptr);
  auto confirm = button(*popup, "Setting_Logout_Alert_Btn_Confirm");
  ASSERT_NE(confirm, nullptr);
  confirm->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([this] { return !urls->openedURLs().empty(); }));
  EXPECT_EQ(urls->openedURLs().back().url, kOpenSettingsURLString);
  EXPECT_TRUE(reminderRecord().is_null());
}

TEST_F(HomeAlerts, ARankingResultQueuedTwiceShowsOnce) {
  signIn();
  manager().check(OVHomeAlertManager::Genius);
  manager().check(OVHomeAlertManager::Genius);
  manager().check(OVHomeAlertManager::Profit);
  auto master = next();
  EXPECT_EQ(kindOf(master), "master");
  ASSERT_TRUE(waitFor([] { return control().requests("/follow/master/profitRankingPopup").size() == 1; }));
  EXPECT_EQ(control().requests("/follow/master/masterEject").size(), 2u) << "both checks asked";
  close(master);
  auto profit = next();
  EXPECT_EQ(kindOf(profit), "profit") << "the second master result was already seen";
  close(profit);
  EXPECT_EQ(showing(), nullptr);
  // The demo user's week is last week (UTC, Monday first) of the back end, started moments ago.
  const std::int64_t day = 24LL * 3600 * 1000;
  const std::int64_t nowMs = std::chrono::duration_cast<std::chrono::milliseconds>(
                                 std::chrono::system_clock::now().time_since_epoch()).count();
  const std::int64_t midnight = nowMs / day * day;
  const std::int64_t monday = midnight - ((midnight / day + 3) % 7) * day - 7 * day;  // 1 Jan 1970 was a Thursday
  auto dayText = [](std::int64_t ms) { return OVDateFormatter("yyyyMMdd").stringFromDate(foundation::Date(double(ms) / 1000)); };
  const std::string week = "10001-WEEK-" + dayText(monday) + "-" + dayText(monday + 7 * day - 1);
  const auto flag = foundation::UserDefaults::standardUserDefaults().boolForKey(week);
  EXPECT_TRUE(flag) << "the built identifier of the demo user's week " << week;

  manager().check(OVHomeAlertManager::Genius);
  ASSERT_TRUE(waitFor([] { return control().requests("/follow/master/masterEject").size() == 3; }));
  EXPECT_EQ(showing(), nullptr) << "a flagged result queues nothing";
}

// The buttons of the two ranking popups close them as the user would; the queue still moves on.
TEST_F(HomeAlerts, RankingPopupsClosedByTheirButtonsLetTheNextOneShow) {
  signIn();
  control().clearFaults();  // the back end's own promotional picture
  manager().check(OVHomeAlertManager::Genius);
  manager().check(OVHomeAlertManager::Profit);
  manager().check(OVHomeAlertManager::RedPackage);
  auto master = std::dynamic_pointer_cast<OVMasterBecomeAlert>(next());
  ASSERT_EQ(kindOf(master), "master");
  master->confirmButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return !listed(master); }));
  auto profit = std::dynamic_pointer_cast<OVApplicationsProfitBecomeAlert>(next());
  ASSERT_NE(profit, nullptr) << "the master popup's button finished its operation";
  EXPECT_EQ(profit->model->ranking, "2");
  // Only a launch signed in asks for the profit place, so the tour cannot show it: drawn here.
  window->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*window, renderPath("home-profit-popup.png").string(), 2));
  profit->closeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  ASSERT_TRUE(waitFor([&] { return !listed(profit); }));
  auto picture = next();
  EXPECT_EQ(kindOf(picture), "picture");
  close(picture);
  EXPECT_EQ(showing(), nullptr);
  EXPECT_EQ(manager().queue()->operationCount(), 0u);
}

TEST_F(HomeAlerts, LoggedOutRankingChecksSendNothing) {
  manager().check(OVHomeAlertManager::Genius);
  manager().check(OVHomeAlertManager::Profit);
  manager().check(OVHomeAlertManager::Update);
  ASSERT_TRUE(waitFor([] { return !control().requests("/front/common/update").empty(); }));
  EXPECT_TRUE(control().requests("/follow/master/masterEject").empty());
  EXPECT_TRUE(control().requests("/follow/master/profitRankingPopup").empty());
}

TEST_F(HomeAlerts, AFailedPictureDownloadDoesNotBlockThePopupsBehindIt) {
  signIn();
  const std::string picture = sim_->httpBase() + "/files/home/PROMO-1.png";
  control().fault({{"path", "/front/common/banner"},
                   {"data", json::array{json::object{{"img", picture}, {"link", ""}}}}});
  control().fault({{"path", "/files/home/PROMO-1.png"}, {"drop", true}});
  manager().check(OVHomeAlertManager::RedPackage);
  manager().check(OVHomeAlertManager::Profit);
  EXPECT_EQ(kindOf(next()), "profit");
}

TEST_F(HomeAlerts, ThePictureOpensItsLinkAfterClosing) {
  const std::string picture = sim_->httpBase() + "/files/home/PROMO-1.png";
  control().fault({{"path", "/front/common/banner"},
                   {"data", json::array{json::object{{"img", picture}, {"link", "vuvuz://orv/app/service"}}}}});
  manager().check(OVHomeAlertManager::RedPackage);
  auto popup = std::dynamic_pointer_cast<OVHomeWelcomeAlert>(next());
  ASSERT_NE(popup, nullptr);
  popup->p_onTapImage();
  ASSERT_TRUE(waitFor([this] { return !routes->opened.empty(); }));
  EXPECT_EQ(routes->opened.back(), "vuvuz://orv/app/service");
  EXPECT_TRUE(waitFor([] { return manager().queue()->operationCount() == 0; })) << "the closing finished the popup";
}

}  // namespace
