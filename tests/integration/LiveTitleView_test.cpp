// The host title view in a live room's navigation bar against the simulated back end: the
// subscribe button only for an announced broadcast, the log-in gate, the button that moves only
// on a 200 (with the tip on subscribing), and the host page the browser loads.
#include "ScreenFlowFixture.h"

#include "CATEGORY/UIView+PageLoad.h"
#include "LIVE/VC/OVLiveStreamingViewController.h"
#include "LIVE/VW/OVLiveStreamingTitleView.h"
#include "UTIL/H5/OVH5.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/WEBVIEW/OVBrowerController.h"

#include <gtest/gtest.h>

namespace {

using resttest::ScreenFlowTest;
constexpr const char* kOrder = "/live/orderColumn";

class LiveTitleView : public ScreenFlowTest {
 protected:
  std::shared_ptr<OVLiveStreamingTitleView> openRoom(std::int64_t record) {
    EXPECT_TRUE(OVRouter::openURLString("vuvuz://orv/app/living?recordId=" + std::to_string(record)));
    auto room = waitForTop<OVLiveStreamingViewController>();
    if (!room || !waitFor([&] { return room->titleView != nullptr && !ov_existingPageLoadView(*room->view()); }))
      return nullptr;
    window->layoutIfNeeded();
    return room->titleView;
  }
  void tapSubscribe(OVLiveStreamingTitleView& view) {
    view.subscribeButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  }
  // Waits until `count` requests reached the subscription and their answers landed.
  void waitForOrders(size_t count) {
    waitFor([&] { return control().requests(kOrder).size() >= count; });
    waitFor([&] {
      auto hud = ui::ProgressHUD::forView(*navigation->topViewController()->view());
      return !hud || hud->isHidden();
    });
  }
};

TEST_F(LiveTitleView, OnlyAnAnnouncedBroadcastOffersTheSubscription) {
  const std::pair<std::int64_t, bool> cases[] = {{7, false}, {8, true}, {9, false}};
  for (const auto& [record, shown] : cases) {
    auto view = openRoom(record);
    ASSERT_TRUE(view) << record;
    EXPECT_EQ(!view->subscribeButton->isHidden(), shown) << record;
    EXPECT_EQ(view->teacherNameLabel->text(), record == 8 ? "Leo Park" : "Mia Chen");
    EXPECT_EQ(view->frame().height(), 44);
    EXPECT_FALSE(view->aboutButton->currentTitle().value_or("").ends_with(">>")) << "a chevron, not typed arrows";
    EXPECT_TRUE(view->aboutButton->currentImage()) << "the chevron after the words";
    if (record == 8) shot("live-room-title-view");
    navigation->popViewController(false);
    foundation::RunLoop::main().runPending();
  }
}

TEST_F(LiveTitleView, LoggedOutTheButtonOpensTheLogInRoute) {
  auto view = openRoom(8);
  ASSERT_TRUE(view);
  routes.emplace(std::vector<std::string>{"vuvuz://orv/app/login"});
  tapSubscribe(*view);
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(routes->opened, std::vector<std::string>{"vuvuz://orv/app/login"});
  EXPECT_TRUE(control().requests(kOrder).empty());
  EXPECT_FALSE(view->subscribeButton->isSelected());
}

TEST_F(LiveTitleView, TheButtonFlipsOnlyWhenTheServerAgrees) {
  logIn();
  auto view = openRoom(8);
  ASSERT_TRUE(view);
  ASSERT_FALSE(view->subscribeButton->isSelected());
  const double width = view->subscribeButton->frame().width();

  control().fault({{"path", kOrder}, {"code", 500}});
  tapSubscribe(*view);
  waitForOrders(1);
  EXPECT_FALSE(view->subscribeButton->isSelected()) << "a refusal leaves it";
  control().clearFaults();

  tapSubscribe(*view);
  ASSERT_TRUE(waitFor([&] { return view->subscribeButton->isSelected(); }));
  auto tips = testsupport::listedPopups<OVPopup>();
  ASSERT_EQ(tips.size(), 1u);
  EXPECT_EQ(tips.front()->content(), OVLocalizedString("Living_Subscribe_Tip"));
  window->layoutIfNeeded();
  EXPECT_EQ(view->subscribeButton->frame().width(), width) << "the width stays in both states";
  EXPECT_FALSE(view->model->subscribeFlag) << "only the button shows the new state";
  testsupport::clearListedPopups();

  tapSubscribe(*view);
  ASSERT_TRUE(waitFor([&] { return !view->subscribeButton->isSelected(); }));
  EXPECT_TRUE(testsupport::listedPopups<OVPopup>().empty()) << "no tip on unsubscribing";
}

TEST_F(LiveTitleView, TheHostPageLoadsWithTheNameEncodedOnce) {
  control().fault({{"path", "/live/recordDetail"},
                   {"data", boost::json::object{{"id", 8}, {"columnId", 4}, {"status", "NOT_START"},
                                                {"liveTeacher", "a b&c"}, {"title", "Morning markets"}}}});
  auto view = openRoom(8);
  ASSERT_TRUE(view);
  view->aboutButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  auto browser = waitForTop<OVBrowerController>();
  ASSERT_TRUE(browser);
  ASSERT_TRUE(browser->url());
  EXPECT_EQ(*browser->url(), OVH5::liveTeacherDetailUrl("a b&c"));
  EXPECT_TRUE(browser->url()->ends_with("live-share#/teacherPublicity?teacher=a%20b%26c")) << *browser->url();
  EXPECT_TRUE(browser->url()->starts_with("http")) << "a loadable address";
}

TEST_F(LiveTitleView, WithoutAHostNameTheLinkDoesNothing) {
  control().fault({{"path", "/live/recordDetail"},
                   {"data", boost::json::object{{"id", 8}, {"status", "NOT_START"}, {"liveTeacher", ""}}}});
  auto view = openRoom(8);
  ASSERT_TRUE(view);
  auto room = navigation->topViewController();
  view->aboutButton->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(navigation->topViewController(), room);
}

}  // namespace
