// The live column subscription against the simulated back end: the log-in gate, the tip on a
// subscription, none on an unsubscription, a refusal that changes nothing, and the stored state
// the record detail then reports.
#include "ScreenFlowFixture.h"

#include "LIVE/API/OVLiveStreamingNetService.h"
#include "LIVE/OVLiveStreamingManager.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "support/ListedPopups.h"

#include <gtest/gtest.h>

namespace {

using resttest::ScreenFlowTest;

class LiveSubscription : public ScreenFlowTest {
 protected:
  void SetUp() override {
    ScreenFlowTest::SetUp();
    routes.emplace(std::vector<std::string>{"vuvuz://orv/app/login"});
  }
  // Subscribes or unsubscribes and waits for the completion; a refusal never completes, so
  // then it waits for the request and lets its answer land.
  bool order(std::int64_t column, bool flag, bool expectCompletion = true) {
    bool completed = false;
    OVLiveStreamingManager::subscribeWithId(column, flag, [&] { completed = true; });
    if (expectCompletion) return waitFor([&] { return completed; });
    waitFor([&] { return !control().requests("/live/orderColumn").empty(); });
    foundation::RunLoop::main().runFor(0.5);
    return completed;
  }
  bool subscribedTo(std::int64_t record) {
    auto detail = answer([&](auto done) {
      OVLiveStreamingNetService::recordDetailWithModelClass(std::nullopt, record, done);
    });
    return detail.responseData.as_object().at("subscribeFlag").as_bool();
  }
  bool hudGone() {
    auto hud = ui::ProgressHUD::forView(*first->view());
    return !hud || hud->isHidden();
  }
};

TEST_F(LiveSubscription, LoggedOutOpensTheLogInRouteAndSendsNothing) {
  bool completed = false;
  OVLiveStreamingManager::subscribeWithId(4, true, [&] { completed = true; });
  foundation::RunLoop::main().runFor(0.3);
  EXPECT_EQ(routes->opened, std::vector<std::string>{"vuvuz://orv/app/login"});
  EXPECT_TRUE(control().requests("/live/orderColumn").empty());
  EXPECT_FALSE(completed);
}

TEST_F(LiveSubscription, SubscribingShowsTheTipFirstAndIsStored) {
  logIn();
  ASSERT_TRUE(order(4, true));
  auto popups = testsupport::listedPopups<OVPopup>();
  ASSERT_EQ(popups.size(), 1u);
  EXPECT_EQ(popups.front()->content(), OVLocalizedString("Living_Subscribe_Tip"));
  EXPECT_EQ(lastRequest("/live/orderColumn").at("params").at("orderFlag"), "1");
  EXPECT_EQ(lastRequest("/live/orderColumn").at("params").at("columnId"), "4");
  EXPECT_TRUE(subscribedTo(8));
  testsupport::clearListedPopups();

  ASSERT_TRUE(order(4, false)) << "unsubscribing completes";
  EXPECT_TRUE(testsupport::listedPopups<OVPopup>().empty()) << "without a tip";
  EXPECT_FALSE(subscribedTo(8));
  EXPECT_TRUE(hudGone());
}

TEST_F(LiveSubscription, ARefusalShowsNothingAndDoesNotComplete) {
  logIn();
  EXPECT_FALSE(order(99, true, false));
  EXPECT_TRUE(testsupport::listedPopups<OVPopup>().empty());
  EXPECT_TRUE(hudGone());
}

}  // namespace
