#include "Notifications/HeadlessNotificationCenter.h"
#include "Notifications/NotificationText.h"

#include "Foundation/RunLoop.h"
#include "UIKit/Application/Application.h"
#include "support/FreshApplication.h"
#include "support/ManualClock.h"

#include <boost/json.hpp>
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace notifications;

// Answers every foreground question with `options` and keeps what it was asked.
class RecordingDelegate : public UserNotificationCenterDelegate {
 public:
  explicit RecordingDelegate(uint32_t options) : options_(options) {}
  void willPresentNotification(UserNotificationCenter&, const Notification& n,
                               std::function<void(uint32_t)> completion) override {
    asked.push_back(n);
    completion(options_);
  }
  void didReceiveNotificationResponse(UserNotificationCenter&, const NotificationResponse& r,
                                      std::function<void()> completion) override {
    opened.push_back(r);
    completion();
  }
  std::vector<Notification> asked;
  std::vector<NotificationResponse> opened;

 private:
  uint32_t options_;
};

class HeadlessNotifications : public testsupport::FreshApplicationTest {
 protected:
  HeadlessNotifications() {
    UserNotificationCenter::setFactory({});
    centre = HeadlessNotificationCenter::current();
    centre->setDelegate(delegate);
    ui::Application::sharedApplication().launch();
    ui::Application::sharedApplication().becomeActive();
  }
  ~HeadlessNotifications() override { UserNotificationCenter::setFactory({}); }

  static NotificationRequest request(std::string id, std::string title, double after = 0.25) {
    NotificationRequest r;
    r.identifier = std::move(id);
    r.content.title = std::move(title);
    r.timeInterval = after;
    return r;
  }

  testsupport::ScopedManualClock clock;
  std::shared_ptr<RecordingDelegate> delegate =
      std::make_shared<RecordingDelegate>(PresentationOptionAlert | PresentationOptionBadge);
  HeadlessNotificationCenter* centre = nullptr;
};

TEST_F(HeadlessNotifications, ALocalRequestArrivesWhenItsTriggerFallsDueAndTheDelegateDecidesItsPresentation) {
  centre->addNotificationRequest(request("a", "first"));
  clock.advance(0.2);
  EXPECT_TRUE(centre->deliveries().empty());
  EXPECT_EQ(centre->pendingNotificationRequests().size(), 1u);
  clock.advance(0.05);
  ASSERT_EQ(centre->deliveries().size(), 1u);
  EXPECT_TRUE(centre->deliveries()[0].foreground);
  EXPECT_TRUE(centre->deliveries()[0].presented());
  EXPECT_EQ(delegate->asked.size(), 1u);
  EXPECT_TRUE(centre->pendingNotificationRequests().empty());
}

TEST_F(HeadlessNotifications, ASameIdentifierReplacesThePendingRequestAndDistinctOnesAreAllDelivered) {
  centre->addNotificationRequest(request("chat-1", "older"));
  clock.advance(0.1);
  centre->addNotificationRequest(request("chat-1", "newer"));
  centre->addNotificationRequest(request("chat-2", "other"));
  clock.advance(0.3);
  ASSERT_EQ(centre->deliveries().size(), 2u);
  EXPECT_EQ(centre->deliveries()[0].notification.request.content.title, "newer");
  EXPECT_EQ(centre->deliveries()[1].notification.request.content.title, "other");
  EXPECT_EQ(centre->scheduledRequests().size(), 3u);

  centre->addNotificationRequest(request("gone", "removed"));
  centre->removePendingNotificationRequests({"gone"});
  clock.advance(1);
  EXPECT_EQ(centre->deliveries().size(), 2u);
}

TEST_F(HeadlessNotifications, InTheBackgroundTheSystemShowsItWithoutAskingAndATapReachesTheDelegate) {
  ui::Application::sharedApplication().enterBackground();
  centre->deliverRemoteNotification(
      boost::json::parse(R"({"aps":{"alert":{"title":"T","body":"B"},"link":"x"}})").as_object());
  ASSERT_EQ(centre->deliveries().size(), 1u);
  EXPECT_FALSE(centre->deliveries()[0].foreground);
  EXPECT_TRUE(centre->deliveries()[0].presented());
  EXPECT_TRUE(delegate->asked.empty());

  EXPECT_TRUE(centre->tapDelivery(0));
  EXPECT_FALSE(centre->tapDelivery(1));
  ASSERT_EQ(delegate->opened.size(), 1u);
  const auto& opened = delegate->opened[0].notification;
  EXPECT_TRUE(opened.remote);
  EXPECT_EQ(opened.request.content.title, "T");
  EXPECT_EQ(opened.request.content.body, "B");
  EXPECT_EQ(opened.request.content.userInfo.at("aps").at("link"), "x");
}

TEST_F(HeadlessNotifications, RemotePayloadContent) {
  struct Case {
    const char* payload;
    const char* title;
    const char* body;
  };
  const Case cases[] = {
      {R"({"aps":{"alert":{"title":"T","body":"B"}}})", "T", "B"},
      {R"({"aps":{"alert":"plain"}})", "", "plain"},
      {R"({"aps":{"alert":7}})", "", ""},
      {R"({"aps":"not an object"})", "", ""},
      {R"({})", "", ""},
      {R"({"aps":{"alert":{"title":"a\nb","body":"c\u001bd"}}})", "a b", "cd"},
  };
  for (const auto& c : cases) {
    const auto content = contentOfRemotePayload(boost::json::parse(c.payload).as_object());
    EXPECT_EQ(content.title, c.title) << c.payload;
    EXPECT_EQ(content.body, c.body) << c.payload;
  }
  // A server's huge texts arrive as a banner's worth.
  boost::json::object alert{{"title", std::string(100 * 1024, 't')}, {"body", std::string(900 * 1024, 'b')}};
  const auto content = contentOfRemotePayload({{"aps", boost::json::object{{"alert", alert}}}});
  EXPECT_LE(content.title.size(), kTitleCharacters + 3);
  EXPECT_LE(content.body.size(), kBodyCharacters + 3);
}

TEST_F(HeadlessNotifications, PermissionAnswersOnALaterTurnAndBadRequestsAreRefused) {
  centre->setAuthorizationAnswer(false);
  std::optional<bool> granted;
  centre->requestAuthorization(AuthorizationOptionAlert, [&](bool g, std::optional<std::string>) { granted = g; });
  EXPECT_FALSE(granted);
  foundation::RunLoop::main().runPending();
  EXPECT_EQ(granted, false);

  std::optional<std::string> error;
  centre->addNotificationRequest(request("", "no id"), [&](std::optional<std::string> e) { error = e; });
  foundation::RunLoop::main().runPending();
  EXPECT_TRUE(error.has_value());
  clock.advance(1);
  EXPECT_TRUE(centre->deliveries().empty());
}

TEST_F(HeadlessNotifications, AHostFactoryReplacesTheCentre) {
  class Other : public UserNotificationCenter {
   public:
    void requestAuthorization(uint32_t, std::function<void(bool, std::optional<std::string>)>) override {}
    void addNotificationRequest(NotificationRequest, std::function<void(std::optional<std::string>)>) override {}
    void getNotificationSettingsWithCompletionHandler(std::function<void(NotificationSettings)>) override {}
    std::vector<NotificationRequest> pendingNotificationRequests() const override { return {}; }
    void removePendingNotificationRequests(const std::vector<std::string>&) override {}
  };
  UserNotificationCenter::setFactory([] { return std::make_unique<Other>(); });
  EXPECT_EQ(HeadlessNotificationCenter::current(), nullptr);
  EXPECT_NE(dynamic_cast<Other*>(&UserNotificationCenter::current()), nullptr);
  UserNotificationCenter::setFactory({});
  EXPECT_NE(HeadlessNotificationCenter::current(), nullptr);
}

// A host's centre that puts on screen only what the system would show as a banner.
class ShowingCentre : public HeadlessNotificationCenter {
 public:
  std::vector<std::string> shown;

 protected:
  void show(size_t index) override { shown.push_back(deliveries()[index].notification.request.content.title); }
};

TEST_F(HeadlessNotifications, AHostCentreShowsBannersOnlyWhereTheSystemWould) {
  struct Case {
    const char* name;
    bool background;
    uint32_t foregroundAnswer;
    bool shows;
  };
  const Case cases[] = {
      {"background", true, PresentationOptionNone, true},
      {"foreground, alert asked", false, PresentationOptionAlert, true},
      {"foreground, badge only", false, PresentationOptionBadge, false},
      {"foreground, nothing", false, PresentationOptionNone, false},
  };
  for (const auto& c : cases) {
    UserNotificationCenter::setFactory([] { return std::make_unique<ShowingCentre>(); });
    auto* showing = dynamic_cast<ShowingCentre*>(&UserNotificationCenter::current());
    ASSERT_NE(showing, nullptr);
    auto answering = std::make_shared<RecordingDelegate>(c.foregroundAnswer);
    showing->setDelegate(answering);
    auto& app = ui::Application::sharedApplication();
    if (c.background) app.enterBackground();
    showing->addNotificationRequest(request("a", c.name));
    clock.advance(1);
    EXPECT_EQ(showing->shown, c.shows ? std::vector<std::string>{c.name} : std::vector<std::string>{}) << c.name;
    app.becomeActive();
  }
}

TEST_F(HeadlessNotifications, SettingsFollowThePermissionAnswerUnlessATestSetsTheStatus) {
  struct Case {
    const char* name;
    std::optional<bool> answer;
    std::optional<AuthorizationStatus> set;
    AuthorizationStatus expected;
  };
  const Case cases[] = {
      {"never asked", std::nullopt, std::nullopt, AuthorizationStatus::NotDetermined},
      {"granted", true, std::nullopt, AuthorizationStatus::Authorized},
      {"refused", false, std::nullopt, AuthorizationStatus::Denied},
      {"set over a grant", true, AuthorizationStatus::Provisional, AuthorizationStatus::Provisional},
  };
  for (const auto& c : cases) {
    UserNotificationCenter::setFactory({});
    auto* headless = HeadlessNotificationCenter::current();
    ASSERT_NE(headless, nullptr);
    if (c.answer) {
      headless->setAuthorizationAnswer(*c.answer);
      headless->requestAuthorization(AuthorizationOptionAlert, {});
    }
    headless->setAuthorizationStatus(c.set);
    std::promise<std::pair<AuthorizationStatus, std::thread::id>> answer;
    auto got = answer.get_future();
    headless->getNotificationSettingsWithCompletionHandler([&](NotificationSettings s) {
      answer.set_value({s.authorizationStatus, std::this_thread::get_id()});
    });
    ASSERT_EQ(got.wait_for(std::chrono::seconds(10)), std::future_status::ready) << c.name;
    const auto [status, thread] = got.get();
    EXPECT_EQ(status, c.expected) << c.name;
    EXPECT_NE(thread, std::this_thread::get_id()) << c.name << ": answered off the main thread";
  }
}

}  // namespace
