#pragma once
// Shared set-up of the live room's tests against the simulated back end: a fresh signed-in
// viewer per test (the back end keeps each viewer's watch time, claims and quiz), a watch-time
// record held still, and the room opened through its route. Test thread (the main thread).

#include "ScreenFlowFixture.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "LIVE/VC/OVLiveStreamingViewController.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <string>

namespace resttest {

class LiveRoomTest : public ScreenFlowTest {
 protected:
  void SetUp() override {
    ScreenFlowTest::SetUp();
    mobile = "81-1397" + std::to_string(1000000 + next++);
    registerAndLogIn(mobile);
  }
  // The viewer's watched time of the live record 7, which then stays still.
  void watch(std::int64_t seconds) {
    control().call("POST", "/__sim/live/watch",
                   boost::json::serialize(boost::json::object{
                       {"mobile", mobile}, {"recordId", 7}, {"watchMs", seconds * 1000}, {"frozen", "true"}}));
  }
  // The room of `record` once its detail and progress have answered.
  std::shared_ptr<OVLiveStreamingViewController> openRoom(std::int64_t record = 7) {
    EXPECT_TRUE(OVRouter::openURLString("vuvuz://orv/app/living?recordId=" + std::to_string(record)));
    auto room = waitForTop<OVLiveStreamingViewController>();
    if (!room || !waitFor([&] { return room->detailModel && !ov_existingPageLoadView(*room->view()); })) return nullptr;
    window->layoutIfNeeded();
    return room;
  }

  std::string mobile;
  static inline int next = 0;
};

}  // namespace resttest
