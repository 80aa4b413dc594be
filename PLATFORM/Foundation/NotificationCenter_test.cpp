#include "Foundation/NotificationCenter.h"

#include "Foundation/RunLoop.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

using foundation::Notification;
using foundation::NotificationCenter;
using Token = NotificationCenter::Token;

constexpr const char* kLogin = "kUserLoginStateChangeNotification";
constexpr const char* kSettings = "kQuotationSettingChangedNotification";

class NotificationCenterTest : public ::testing::Test {
 protected:
  NotificationCenter center;
  std::vector<std::string> calls;

  Token observe(const std::string& name, const std::string& who) {
    return center.addObserver(name, [this, who](const Notification& n) { calls.push_back(who + ":" + n.name); });
  }
};

TEST_F(NotificationCenterTest, DeliversByNameInRegistrationOrder) {
  auto a = observe(kLogin, "a");
  auto s = observe(kSettings, "s");
  auto b = observe(kLogin, "b");
  center.post(kLogin);
  center.post("kNobodyListens");
  EXPECT_EQ(calls, (std::vector<std::string>{"a:" + std::string(kLogin), "b:" + std::string(kLogin)}));
}

TEST_F(NotificationCenterTest, ObjectAndUserInfoReachTheObserver) {
  auto sender = std::make_shared<int>(42);
  std::optional<Notification> got;
  auto token = center.addObserver("kSubmitOrderSuccessNotification", [&](const Notification& n) { got = n; });
  center.post("kSubmitOrderSuccessNotification", sender, {{"symbolCode", "EURUSD"}});
  ASSERT_TRUE(got.has_value());
  EXPECT_EQ(got->object, sender);
  EXPECT_EQ(*std::static_pointer_cast<int>(got->object), 42);
  EXPECT_EQ(got->userInfo.at("symbolCode").as_string(), "EURUSD");
}

TEST_F(NotificationCenterTest, TokenEndsTheObservationWhenDestroyedResetOrRemoved) {
  auto kept = observe(kLogin, "kept");
  auto byReset = observe(kLogin, "reset");
  auto byRemove = observe(kLogin, "removed");
  { auto scoped = observe(kLogin, "scoped"); }
  byReset.reset();
  center.removeObserver(byRemove);
  EXPECT_FALSE(byReset.isActive());
  EXPECT_FALSE(byRemove.isActive());
  EXPECT_TRUE(kept.isActive());
  center.post(kLogin);
  EXPECT_EQ(calls, (std::vector<std::string>{"kept:" + std::string(kLogin)}));
}

TEST_F(NotificationCenterTest, MovedTokenKeepsOneObservation) {
  std::vector<Token> tokens;
  tokens.push_back(observe(kLogin, "a"));
  tokens.push_back(observe(kLogin, "b"));
  Token moved = std::move(tokens[0]);
  tokens[1] = std::move(moved);  // replaces "b", which ends
  center.post(kLogin);
  EXPECT_EQ(calls, (std::vector<std::string>{"a:" + std::string(kLogin)}));
  tokens.clear();
  calls.clear();
  center.post(kLogin);
  EXPECT_TRUE(calls.empty());
}

TEST_F(NotificationCenterTest, ChangesDuringDeliveryAreSafe) {
  std::optional<Token> second, added, self;
  auto first = center.addObserver(kLogin, [&](const Notification&) {
    calls.push_back("first");
    second.reset();  // removed before its turn: not called
    if (!added) added = observe(kLogin, "added");  // waits for the next post
  });
  second = observe(kLogin, "second");
  self = center.addObserver(kLogin, [&](const Notification&) {
    calls.push_back("self");
    self.reset();  // destroys the running closure's own token
  });
  center.post(kLogin);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "self"}));
  calls.clear();
  center.post(kLogin);
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "added:" + std::string(kLogin)}));
}

TEST_F(NotificationCenterTest, DeliveryHappensOnThePostingThread) {
  std::thread::id deliveredOn;
  auto token = center.addObserver(kLogin, [&](const Notification&) { deliveredOn = std::this_thread::get_id(); });
  std::thread::id poster;
  std::thread worker([&] {
    poster = std::this_thread::get_id();
    center.post(kLogin);
  });
  worker.join();
  EXPECT_EQ(deliveredOn, poster);
}

TEST(NotificationCenter, TokenMayOutliveItsCentre) {
  Token token;
  {
    NotificationCenter center;
    token = center.addObserver(kLogin, [](const Notification&) {});
  }
  token.reset();  // must not touch the gone centre
  EXPECT_FALSE(token.isActive());
}

TEST(NotificationCenter, DefaultCenterIsOneInstance) {
  int called = 0;
  auto token = NotificationCenter::defaultCenter().addObserver(kSettings, [&](const Notification&) { ++called; });
  NotificationCenter::defaultCenter().post(kSettings);
  EXPECT_EQ(&NotificationCenter::defaultCenter(), &NotificationCenter::defaultCenter());
  EXPECT_EQ(called, 1);
}

}  // namespace
