// A fired price alert through the running application: a delivered notification in the
// foreground shows the popup and posts one local copy, a tap on the notification opens the
// symbol's page without a popup, the same link from outside opens the page at once, and "View
// details" opens it after the popup has gone. The popup is rendered to PNG.
#include "LaunchFixture.h"

#include "CATEGORY/NSString+Base64.h"
#include "Foundation/UserDefaults.h"
#include "LAUNCH/NEWBIE/ZUDNewNewbieController.h"
#include "MARKETS/VC/OVMarketsDetailPagerController.h"
#include "MARKETS/VW/OVMarketsWarningAlert.h"
#include "Notifications/HeadlessNotificationCenter.h"
#include "UIKit/Drawing/Render.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "support/ListedPopups.h"
#include "support/RenderPath.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace {

using resttest::LaunchTest;

std::string firedLink() {
  const boost::json::object event{{"bidPrice", "2401.10"}, {"askPrice", "2401.40"}, {"direction", "SELL"},
                                  {"compareOperator", "GE"},  {"price", "2400.00"},   {"time", 1766102340000.0},
                                  {"symbolCode", "XAUUSD"}};
  return "vuvuz://orv/market/alarm/detail?jsonParam=" + mx_stringByURLEncode(boost::json::serialize(event));
}

boost::json::object payload(const std::string& link) {
  return {{"aps", {{"alert", {{"title", "XAUUSD"}, {"body", "Bid at or above 2400.00"}}}, {"link", link}}}};
}

class PriceAlertFired : public LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    // The page's one-off coach mark would cover it; its own test clears the key.
    foundation::UserDefaults::standardUserDefaults().setBool(true, kQuotationFirstAppearKey);
    start();
    settle();
    ui::Application::sharedApplication().becomeActive();
    ASSERT_TRUE(waitFor([&] { return root() != nullptr; }));
    centre().clearRecords();
    testsupport::clearListedPopups();
  }
  void TearDown() override {
    for (const auto& popup : testsupport::listedPopups<OVBasePopup>()) popup->ov_dismissPopup();
    waitFor([] { return testsupport::listedPopups<OVBasePopup>().empty(); });
    testsupport::clearListedPopups();
    LaunchTest::TearDown();
  }
  static void pause(double seconds) { foundation::RunLoop::main().runUntil([] { return false; }, seconds); }
  static std::vector<std::shared_ptr<OVMarketsWarningAlert>> popups() {
    return testsupport::listedPopups<OVMarketsWarningAlert>();
  }
  static std::shared_ptr<OVMarketsDetailPagerController> detailPage() {
    return std::dynamic_pointer_cast<OVMarketsDetailPagerController>(OVRouter::currentViewController());
  }
};

TEST_F(PriceAlertFired, AForegroundNotificationShowsThePopupAndPostsOneLocalCopy) {
  centre().deliverRemoteNotification(payload(firedLink()));
  ASSERT_TRUE(waitFor([] { return popups().size() == 1; }));
  auto popup = popups().front();
  EXPECT_EQ(popup->titleL->text(), "XAUUSD");
  const std::string content = popup->contentL->attributedText()->string();
  EXPECT_NE(content.find("≥ 2400.00"), std::string::npos) << content;
  EXPECT_NE(content.find("2401.10"), std::string::npos);
  EXPECT_NE(content.find("2401.40"), std::string::npos);
  ASSERT_TRUE(waitFor([] { return centre().deliveries().size() == 2; }));
  const auto& local = centre().deliveries()[1].notification.request.content;
  EXPECT_EQ(local.userInfo.at("isLocal").as_string(), "1");
  EXPECT_EQ(local.title, "XAUUSD");
  EXPECT_EQ(centre().scheduledRequests().size(), 1u);
  EXPECT_EQ(popups().size(), 1u) << "the local copy shows a banner, no second popup";
  pause(0.5);
  delegate->window()->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*delegate->window(), renderPath("price-alert-fired-popup.png").string(), 2));
  EXPECT_EQ(popup->frame().size, (ui::Size{248, 295}));

  // "View details": the page opens once the popup has gone.
  popup->detailB->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
  EXPECT_FALSE(detailPage());
  ASSERT_TRUE(waitFor([] { return detailPage() != nullptr; }));
  EXPECT_TRUE(popups().empty());
}

TEST_F(PriceAlertFired, ATappedNotificationAndAnOutsideLinkOpenThePageWithoutAPopup) {
  centre().deliverRemoteNotification(payload(firedLink()));
  ASSERT_TRUE(waitFor([] { return popups().size() == 1; }));
  popups().front()->ov_dismissPopup();
  ASSERT_TRUE(waitFor([] { return popups().empty(); }));
  ASSERT_TRUE(centre().tapDelivery(0));
  ASSERT_TRUE(waitFor([] { return detailPage() != nullptr; }));
  pause(0.3);
  EXPECT_TRUE(popups().empty());
  auto page = detailPage();
  ASSERT_TRUE(page && page->navigationController());
  page->navigationController()->popViewController(false);
  settle();

  delegate->openURL(ui::Application::sharedApplication(), firedLink(), {});
  ASSERT_TRUE(waitFor([] { return detailPage() != nullptr; }));
  pause(0.3);
  EXPECT_TRUE(popups().empty()) << "a link from outside shows no popup";
}

}  // namespace
