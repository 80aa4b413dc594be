#include "integration/LaunchFixture.h"

#include "CATEGORY/NSString+Base64.h"
#include "Notifications/HeadlessNotificationCenter.h"
#include "Services/ServiceKits.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

namespace {

using notifications::PresentationOptionAlert;
using notifications::PresentationOptionBadge;
using notifications::PresentationOptionNone;
using resttest::LaunchTest;

constexpr uint32_t kBanner = PresentationOptionBadge | PresentationOptionAlert;

const std::string kAlert = "vuvuz://orv/market/alarm/detail?jsonParam=%7B%22symbolCode%22%3A%22XAUUSD%22%7D";
const std::string kDeposit = "vuvuz://orv/deposit/arrived?cashBonus=10";
std::string chatLink(const std::string& chatId) {
  return "vuvuz://orv/app/im/chat/detail?jsonParam=" +
         mx_stringByURLEncode(boost::json::serialize(boost::json::object{{"chatId", chatId}, {"content", "hi"}}));
}

boost::json::object payload(const std::string& link, const std::string& title = "Gold", const std::string& body = "2400") {
  return {{"aps", {{"alert", {{"title", title}, {"body", body}}}, {"link", link}}}};
}

class Notifications : public LaunchTest {
 protected:
  void SetUp() override {
    LaunchTest::SetUp();
    start();
    settle();
    ui::Application::sharedApplication().becomeActive();
    // The application's routes stay registered; these record what the router opened.
    routes.emplace(std::vector<std::string>{"vuvuz://orv/market/alarm/detail", "vuvuz://orv/deposit/arrived",
                                            "vuvuz://orv/app/im/chat/detail", "vuvuz://orv/app/browser",
                                            "vuvuz://orv/app/main", "vuvuz://orv/quotation/detail"});
    centre().clearRecords();
  }

  // The routes opened, as the router was given them (the registry escapes them once more).
  std::vector<std::string> opened() const {
    std::vector<std::string> links;
    for (const auto& url : routes->opened) links.push_back(mx_stringByURLDecode(url).value_or(url));
    return links;
  }
  // Runs the main loop until the centre has delivered `count` notifications in all.
  bool deliveredCount(size_t count) {
    return waitFor([&] { return centre().deliveries().size() >= count; });
  }
};

TEST_F(Notifications, ServiceStartAsksForPermissionAndRegistersForRemoteNotifications) {
  // The launch's own requests were cleared with the records: start a second time to see them.
  start();
  settle();
  ASSERT_EQ(centre().authorizationRequests().size(), 1u);
  EXPECT_EQ(centre().authorizationRequests()[0], notifications::AuthorizationOptionBadge |
                                                     notifications::AuthorizationOptionSound |
                                                     notifications::AuthorizationOptionAlert);
  EXPECT_EQ(centre().delegate(), delegate);
  EXPECT_TRUE(ui::Application::sharedApplication().isRegisteredForRemoteNotifications());
}

TEST_F(Notifications, ForegroundPresentationFollowsTheLink) {
  struct Case {
    const char* name;
    boost::json::object payload;
    std::optional<uint32_t> remoteOptions;  // what the remote one is answered
    std::vector<std::string> openedAtOnce;
    bool repostedAsLocal;
  };
  const std::vector<Case> cases = {
      {"price alert: popup at once, local banner later", payload(kAlert), PresentationOptionNone, {kAlert}, true},
      {"deposit arrived: popup, no banner", payload(kDeposit), PresentationOptionNone, {kDeposit}, false},
      {"chat: no navigation, local banner later", payload(chatLink("77")), PresentationOptionNone, {}, true},
      {"another link is presented", payload("vuvuz://orv/app/main?tab=trade"), kBanner, {}, false},
      {"no link is presented", {{"aps", {{"alert", "plain text"}}}}, kBanner, {}, false},
      {"no aps is presented", {{"other", 1}}, kBanner, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    centre().clearRecords();
    routes->opened.clear();
    centre().deliverRemoteNotification(c.payload);
    ASSERT_EQ(centre().deliveries().size(), 1u);
    EXPECT_EQ(centre().deliveries()[0].presentationOptions, c.remoteOptions);
    EXPECT_EQ(opened(), c.openedAtOnce);
    if (!c.repostedAsLocal) {
      EXPECT_TRUE(centre().scheduledRequests().empty());
      continue;
    }
    ASSERT_TRUE(deliveredCount(2));
    const auto& local = centre().deliveries()[1];
    EXPECT_FALSE(local.notification.remote);
    EXPECT_EQ(local.notification.request.content.title, "Gold");
    EXPECT_EQ(local.notification.request.content.body, "2400");
    EXPECT_EQ(local.notification.request.timeInterval, 0.25);
    EXPECT_TRUE(local.notification.request.content.defaultSound);
    EXPECT_EQ(local.notification.request.content.userInfo.at("isLocal"), "1");
    EXPECT_EQ(local.presentationOptions, kBanner) << "the local copy is shown as a banner";
    EXPECT_EQ(opened(), c.openedAtOnce) << "the local copy opens nothing by itself";
  }
}

TEST_F(Notifications, TapsOpenTheLinkAndAPriceAlertOpensTheQuotationPage) {
  struct Case {
    const char* name;
    boost::json::object payload;
    std::vector<std::string> opened;
  };
  const std::vector<Case> cases = {
      {"price alert with a query gets &detailFlag=1", payload(kAlert), {kAlert + "&detailFlag=1"}},
      {"price alert without a query gets ?detailFlag=1",
       payload("vuvuz://orv/market/alarm/detail"),
       {"vuvuz://orv/market/alarm/detail?detailFlag=1"}},
      {"chat", payload(chatLink("5")), {chatLink("5")}},
      {"no link opens nothing", {{"aps", {{"alert", "x"}}}}, {}},
  };
  auto& application = ui::Application::sharedApplication();
  application.enterBackground();  // delivered on the lock screen, tapped there
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    centre().clearRecords();
    routes->opened.clear();
    centre().deliverRemoteNotification(c.payload);
    ASSERT_TRUE(centre().deliveries()[0].presented()) << "the system shows it in the background";
    EXPECT_TRUE(opened().empty());
    ASSERT_TRUE(centre().tapDelivery(0));
    EXPECT_EQ(opened(), c.opened);
  }
}

TEST_F(Notifications, TheLocalBannerOfAForegroundPriceAlertOpensTheQuotationPageOnTap) {
  centre().deliverRemoteNotification(payload(kAlert));
  ASSERT_TRUE(deliveredCount(2));
  routes->opened.clear();
  ASSERT_TRUE(centre().tapDelivery(1));
  EXPECT_EQ(opened(), std::vector<std::string>{kAlert + "&detailFlag=1"});
}

TEST_F(Notifications, TwoLocalNotificationsWithinAQuarterSecondAreBothDelivered) {
  AppDelegate::pushLocalNotificationWithName("A", "first", {{"aps", {{"link", kAlert}}}, {"isLocal", "1"}});
  AppDelegate::pushLocalNotificationWithName("B", "second", {{"aps", {{"link", chatLink("1")}}}, {"isLocal", "1"}});
  AppDelegate::pushLocalNotificationWithName("C", "third", {{"aps", {{"link", chatLink("2")}}}, {"isLocal", "1"}});
  ASSERT_TRUE(deliveredCount(3));
  std::vector<std::string> titles;
  for (const auto& d : centre().deliveries()) titles.push_back(d.notification.request.content.title);
  EXPECT_EQ(titles, (std::vector<std::string>{"A", "B", "C"}));
}

TEST_F(Notifications, ANewerMessageOfTheSameChatReplacesTheOlderBeforeItShows) {
  AppDelegate::pushLocalNotificationWithName("Ann", "first", {{"aps", {{"link", chatLink("9")}}}, {"isLocal", "1"}});
  AppDelegate::pushLocalNotificationWithName("Ann", "second", {{"aps", {{"link", chatLink("9")}}}, {"isLocal", "1"}});
  ASSERT_TRUE(deliveredCount(1));
  foundation::RunLoop::main().runFor(0.4);
  ASSERT_EQ(centre().deliveries().size(), 1u);
  EXPECT_EQ(centre().deliveries()[0].notification.request.content.body, "second");
}

TEST_F(Notifications, ARemoteNotificationHandedToTheApplicationOpensOnlyAChat) {
  struct Case {
    std::string link;
    std::vector<std::string> opened;
  };
  const std::vector<Case> cases = {{chatLink("3"), {chatLink("3")}}, {kAlert, {}}, {"", {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    routes->opened.clear();
    std::optional<ui::BackgroundFetchResult> result;
    ui::Application::sharedApplication().deliverRemoteNotification(
        c.link.empty() ? boost::json::object{{"aps", boost::json::object{}}} : payload(c.link),
        [&result](ui::BackgroundFetchResult r) { result = r; });
    EXPECT_EQ(result, ui::BackgroundFetchResult::NewData);
    EXPECT_EQ(opened(), c.opened);
  }
}

TEST_F(Notifications, LinksFromOutside) {
  auto& application = ui::Application::sharedApplication();
  KitJournal::clear();
  EXPECT_TRUE(application.handleOpenURL("otherapp://callback?x=1"));
  EXPECT_TRUE(opened().empty()) << "another scheme reaches only the kits";
  EXPECT_EQ(journalCount("appEvents.openURL otherapp://callback?x=1"), 1u);
  EXPECT_EQ(journalCount("attribution.openURL otherapp://callback?x=1"), 1u);

  EXPECT_TRUE(application.handleOpenURL("vuvuz://orv/app/main?tab=trade"));
  EXPECT_EQ(opened(), std::vector<std::string>{"vuvuz://orv/app/main?tab=trade"});
  EXPECT_EQ(journalCount("appEvents.openURL vuvuz://orv/app/main?tab=trade"), 1u);

  routes->opened.clear();
  EXPECT_TRUE(application.handleUserActivity({ui::NSUserActivityTypeBrowsingWeb, "https://a.b/c?x=1"}));
  ASSERT_EQ(opened().size(), 1u);
  EXPECT_EQ(opened()[0], "vuvuz://orv/app/browser?url=" + mx_stringByURLEncode("https://a.b/c?x=1"));
  EXPECT_EQ(journalCount("attribution.userActivity NSUserActivityTypeBrowsingWeb https://a.b/c?x=1"), 1u);

  routes->opened.clear();
  EXPECT_TRUE(application.handleUserActivity({"com.example.handoff", "https://a.b/c"}));
  EXPECT_TRUE(opened().empty()) << "only web browsing opens a page";
}

TEST_F(Notifications, ARegistrationTokenIsAnnouncedAndUploaded) {
  std::vector<boost::json::object> posted;
  auto token = foundation::NotificationCenter::defaultCenter().addObserver(
      "FCMToken", [&posted](const foundation::Notification& n) { posted.push_back(n.userInfo); });
  control().clearRequests();

  PushMessagingKit::receiveRegistrationToken(std::nullopt);
  PushMessagingKit::receiveRegistrationToken(std::string());
  EXPECT_TRUE(posted.empty()) << "no token: nothing posted, nothing sent";

  PushMessagingKit::receiveRegistrationToken(std::string("tok-1"));
  ASSERT_EQ(posted.size(), 1u);
  EXPECT_EQ(posted[0], (boost::json::object{{"token", "tok-1"}}));
  ASSERT_TRUE(waitFor([] { return !control().requests("/front/common/fcmToken").empty(); }));
  const auto requests = control().requests("/front/common/fcmToken");
  ASSERT_EQ(requests.size(), 1u);
  EXPECT_EQ(requests[0].at("method"), "PUT");
  EXPECT_EQ(requests[0].at("params").at("token"), "tok-1");
}

}  // namespace
