#include "APP/AppDelegate.h"

#include "COMMON/ROOT/OVApplicationRootViewController.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/URLPatternRegistry.h"
#include "RUNINFO/OVApplicationIdentifiers.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "integration/LaunchFixture.h"
#include "Services/KitJournal.h"
#include "UIKit/Application/Application.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <algorithm>

namespace {

using resttest::LaunchTest;

class Launch : public LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    // As in a new process: no advertising id yet, whatever an earlier launch in this one stored.
    OVApplicationIdentifiers::shared().setIdfa("");
    idfaChanges = foundation::NotificationCenter::defaultCenter().addObserver(
        "kIDFADidChangeNotification", [this](const foundation::Notification&) { ++idfaPosts; });
  }
  void TearDown() override {
    idfaChanges.reset();
    LaunchTest::TearDown();
  }

  foundation::NotificationCenter::Token idfaChanges;
  int idfaPosts = 0;
};

TEST_F(Launch, StepsRunInOrderAndOnlyTheLaterEarlyLinkOpensOnceAfterTheRoutes) {
  start();
  auto& application = ui::Application::sharedApplication();
  application.handleOpenURL("vuvuz://orv/app/main?tab=trade");
  application.handleOpenURL("vuvuz://orv/app/main?tab=mine");
  EXPECT_EQ(delegate->toJumpUrl(), "vuvuz://orv/app/main?tab=mine");
  settle();

  const std::vector<std::string> expected = {
      "initAppsFlyer",
      "supportChat",
      "skeleton",
      "pushMessaging",
      "appEvents",
      "configuration",
      "window",
      "launchController",
      "handOver.root",
      "handOver.startService",
      "service.refreshToken",
      "service.marketsSocket",
      "service.marketsManager",
      "service.tradeAccountManager",
      "service.startApp",
      "service.router",
      "service.notifications",
      "service.share",
      "handOver.floatingWindows",
      "handOver.openPendingLink",
  };
  EXPECT_EQ(delegate->launchTrace(), expected);
  EXPECT_EQ(delegate->toJumpUrl(), "");
  auto root =
      std::dynamic_pointer_cast<OVApplicationRootViewController>(delegate->window()->rootViewController());
  ASSERT_NE(root, nullptr);
  EXPECT_EQ(root->selectedIndex(), 4u) << "the later link (Me) opened";
  EXPECT_TRUE(application.isRegisteredForRemoteNotifications());

  application.handleOpenURL("vuvuz://orv/app/main?tab=community");
  EXPECT_EQ(root->selectedIndex(), 3u) << "after the hand-over a link opens at once";
}

TEST_F(Launch, FirstActivationAsksForTrackingOnceAndALaterLaunchKeepsItOff) {
  start();
  settle();
  ui::Application::sharedApplication().becomeActive();
  settle();
  EXPECT_EQ(journalCount("tracking.request"), 1u);
  EXPECT_EQ(idfaPosts, 1);
  EXPECT_EQ(journalCount("appEvents.advertiserTracking on"), 0u) << "the headless answer is a refusal";

  ui::Application::sharedApplication().resignActive();
  ui::Application::sharedApplication().becomeActive();
  settle();
  EXPECT_EQ(journalCount("tracking.request"), 1u) << "asked once";

  KitJournal::clear();
  idfaPosts = 0;
  start();
  settle();
  ui::Application::sharedApplication().becomeActive();
  settle();
  EXPECT_EQ(journalCount("tracking.request"), 0u);
  EXPECT_EQ(journalCount("appEvents.advertiserTracking off"), 1u);
  EXPECT_EQ(journalCount("appEvents.advertiserTracking on"), 0u);
  EXPECT_EQ(idfaPosts, 0);
}

TEST_F(Launch, TheVeryFirstRequestCarriesTheVendorIdentifier) {
  start();
  settle();
  // The region request is the first the launch sends; the start-up report comes later.
  ASSERT_TRUE(waitFor([] {
    return !control().requests("/user/region").empty() && !control().requests("/front/common/start").empty();
  }));
  for (const char* path : {"/user/region", "/front/common/start"}) {
    const auto requests = control().requests(path);
    const auto general = boost::json::parse(requests.front().at("generalParam").as_string()).as_object();
    EXPECT_FALSE(general.at("idfv").as_string().empty()) << path;
    EXPECT_EQ(general.at("idfv").as_string(), OVApplicationIdentifiers::shared().idfv()) << path;
  }
}

}  // namespace
