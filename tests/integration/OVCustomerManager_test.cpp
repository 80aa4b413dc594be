// The session manager against the simulated back end, with answers held and released on demand.
#include "RestFixture.h"

#include <chrono>

#include "Foundation/SecureStore.h"
#include "Foundation/UserDefaults.h"
#include "NETWORK/OVCommonNetwork.h"
#include "Services/ServiceKits.h"
#include "USER/REDPACKAGE/API/OVRedpackageNetService.h"
#include "UTIL/SOCKET/OVChatReadAckSocket.h"
#include "UTIL/SOCKET/OVChatPushSubscriber.h"
#include "UTIL/SOCKET/OVChatSocket.h"

namespace {

using resttest::NotificationCounter;
using resttest::RestTest;

class CountingListener : public OVCustomerManagerDelegate {
 public:
  void userManagerOnUnReadMessageCountChanged() override { ++calls; }
  int calls = 0;
};

class Session : public RestTest {
 protected:
  static OVCustomerManager& session() { return OVCustomerManager::sharedManager(); }
  // One more round trip: every answer the back end sent before it has been handled by then.
  static void drain() {
    answer([](OVCompletionClosure done) { OVCommonNetwork::checkVersionUpdateWithModelClass(std::nullopt, done); });
  }
  // The merged record, once it is there (none when it never came).
  static std::shared_ptr<const OVCustomerModel> waitForRecord() {
    waitFor([] { return session().user() != nullptr; });
    return session().user();
  }
};

TEST_F(Session, SignInAnnouncesOnceThenTheMergeFillsTheRecord) {
  NotificationCounter notes;
  auto listener = std::make_shared<CountingListener>();
  session().addDelegate(listener);
  control().fault({{"path", "/user/info"}, {"hold", true}});
  logIn();
  EXPECT_TRUE(session().isLogin());
  EXPECT_EQ(notes["kUserLoginStateChangeNotification"], 1);
  EXPECT_EQ(session().user(), nullptr) << "the announcement comes before the record";
  // The counter refresh started with the token ends while the record is still held back.
  ASSERT_TRUE(waitFor([&] { return listener->calls > 0; }));

  releaseWhenHeld("/user/info");
  ASSERT_TRUE(waitForRecord());
  const auto user = session().user();
  EXPECT_EQ(user->userId, "10001");
  EXPECT_EQ(user->mobile, "81-13800000001");
  ASSERT_TRUE(user->imUserInfo);
  EXPECT_EQ(session().imUserId(), "900001");
  EXPECT_TRUE(session().support(0));
  EXPECT_TRUE(session().support(1));
  EXPECT_TRUE(session().support(4)) << "the demo identity may create groups";
  EXPECT_TRUE(session().support(3)) << "the demo user owns two chat identities";
  ASSERT_TRUE(user->geniusInfo);
  EXPECT_TRUE(user->master()) << "the demo user is this week's master";
  EXPECT_EQ(notes["kUserInfoChangeNotification"], 1);
  EXPECT_EQ(notes["kUserLoginStateChangeNotification"], 1);

  // The refresh started with the token has no chat identity yet and leaves the chat count out
  // (the back end refuses "0"); the merge's own refresh asks with the real one.
  ASSERT_TRUE(waitFor([] { return !control().requests("/chat/defaultCategoryUnreadCount").empty(); }));
  for (const auto& asked : control().requests("/chat/defaultCategoryUnreadCount"))
    EXPECT_EQ(asked.at("query"), "imUserId=900001");
}

TEST_F(Session, TheVipAnswerGivesTheTrialEndInSeconds) {
  logIn("81-13800000002");
  ASSERT_TRUE(waitForRecord());
  EXPECT_TRUE(session().user()->vip);
  EXPECT_TRUE(session().user()->trial);
  const double now = std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
  EXPECT_NEAR(session().user()->trialEndTime, now - 30 * 24 * 3600, 3600) << "seconds: ended 30 days before the back end started";
  EXPECT_FALSE(session().user()->u_trail()) << "that trial has ended";
}

TEST_F(Session, AFailedPartKeepsItsPreviousValueInANewRecord) {
  logIn("81-13800000002");
  ASSERT_TRUE(waitForRecord());
  const auto before = session().user();
  const std::int64_t chatId = before->imUserInfo->imUserId;
  for (const char* path : {"/user/info", "/follow/master/mine", "/user/vip", "/chat/lastImUserInfo"})
    control().fault({{"path", path}, {"code", 500}});
  NotificationCounter notes;
  std::optional<std::pair<std::shared_ptr<const OVCustomerModel>, bool>> result;
  OVCustomerManager::updateUserInfoOnCompletionBlock([&](auto user, bool ok) { result.emplace(user, ok); });
  ASSERT_TRUE(waitFor([&] { return result.has_value(); }));
  ASSERT_TRUE(result->second);
  const auto after = session().user();
  EXPECT_EQ(result->first, after);
  EXPECT_NE(after, before) << "a new record is published; the old one is never changed in place";
  ASSERT_TRUE(after->imUserInfo);
  EXPECT_EQ(after->imUserInfo->imUserId, chatId);
  EXPECT_TRUE(after->geniusInfo);
  EXPECT_TRUE(after->vip);
  EXPECT_TRUE(after->trial);
  EXPECT_EQ(after->trialEndTime, before->trialEndTime);
  EXPECT_EQ(notes["kUserInfoChangeNotification"], 1);
}

TEST_F(Session, TheMergeWhileLoggedOutAnswersAtOnceAndSendsNothing) {
  NotificationCounter notes;
  int calls = 0;
  OVCustomerManager::updateUserInfoOnCompletionBlock([&](auto user, bool ok) {
    ++calls;
    EXPECT_EQ(user, nullptr);
    EXPECT_FALSE(ok);
  });
  EXPECT_EQ(calls, 1);
  drain();
  EXPECT_TRUE(control().requests("/user/info").empty());
  EXPECT_EQ(notes["kUserInfoChangeNotification"], 0);
}

TEST_F(Session, ALateMergeAnswerAfterLogOutChangesNothing) {
  logIn();
  ASSERT_TRUE(waitForRecord());
  control().fault({{"path", "/user/info"}, {"hold", true}});
  std::optional<bool> merged;
  OVCustomerManager::updateUserInfoOnCompletionBlock([&](auto user, bool ok) { merged = ok && user; });
  releaseWhenHeld("/user/info");  // the answer is on its way while the session ends
  session().logout();
  NotificationCounter notes;
  ASSERT_TRUE(waitFor([&] { return merged.has_value(); }));
  drain();
  EXPECT_EQ(session().user(), nullptr);
  EXPECT_FALSE(session().isLogin());
  EXPECT_EQ(notes["kUserInfoChangeNotification"], 0);
  EXPECT_FALSE(*merged) << "the merge of an ended session gives no record";
}

TEST_F(Session, ACounterAskedWhileItsRequestRunsIsAskedAgainOnceThatAnswers) {
  logIn();
  ASSERT_TRUE(waitForRecord());
  session().checkHasUnReadMessageAndNotice();
  ASSERT_TRUE(waitFor([] { return session().unReceivedCouponsCount() == 1; }));
  drain();
  // A coupon check answered by the back end before the claim, its answer still on the way
  // (this one or one the sign-in started).
  control().clearRequests();
  control().fault({{"path", "/redpackage/canReceive"}, {"hold", true}});
  session().checkHasUnReadMessageAndNotice();
  ASSERT_TRUE(waitFor([] { return !control().requests("/redpackage/canReceive").empty(); }));
  const OVResponse claimed = answer([](OVCompletionClosure done) {
    return OVRedpackageNetService::getRedPacketWithId(std::string("CP10001"), done);
  });
  ASSERT_EQ(claimed.responseCode, 200) << claimed.responseMessage;
  control().clearFaults();
  auto listener = std::make_shared<CountingListener>();
  session().addDelegate(listener);
  session().checkHasUnReadMessageAndNotice();
  releaseWhenHeld("/redpackage/canReceive");
  ASSERT_TRUE(waitFor([] { return control().requests("/redpackage/canReceive").size() >= 2; }))
      << "the check asked after the claim goes out once the earlier one answers";
  EXPECT_TRUE(waitFor([] { return session().unReceivedCouponsCount() == 0; }));
  drain();
  EXPECT_EQ(session().unReceivedCouponsCount(), 0u) << "the stale answer is not taken";
  EXPECT_TRUE(waitFor([&] { return listener->calls > 0; })) << "the listeners hear of it";
}

TEST_F(Session, LogOutAnnouncesKeepsThePhoneZeroesTheCountersAndDropsTheChat) {
  logIn();
  ASSERT_TRUE(waitForRecord());
  auto listener = std::make_shared<CountingListener>();
  session().addDelegate(listener);
  SupportChatKit::setUnreadCount(3);
  session().checkHasUnReadMessageAndNotice();
  EXPECT_EQ(listener->calls, 0) << "listeners hear of it later, on the main queue";
  ASSERT_TRUE(waitFor([&] { return listener->calls > 0; }));
  EXPECT_EQ(session().unReadServiceCount(), 3u);
  EXPECT_EQ(session().unCompletedTest(), 0u) << "the demo user has done the quiz";

  ASSERT_TRUE(waitFor([] {
    return !OVChatSocket::sharedInstance().identifier().empty() && !OVChatReadAckSocket::sharedInstance().identifier().empty();
  })) << "signed in, both chat topics are subscribed";
  NotificationCounter notes;
  listener->calls = 0;
  session().logout();
  SupportChatKit::setUnreadCount(0);
  EXPECT_EQ(notes["kUserLoginStateChangeNotification"], 1);
  EXPECT_EQ(notes["kUserInfoChangeNotification"], 1);
  EXPECT_FALSE(session().isLogin());
  EXPECT_EQ(session().user(), nullptr);
  EXPECT_EQ(session().loginMobile(), "81-13800000001");
  EXPECT_EQ(foundation::UserDefaults::standardUserDefaults().stringForKey("_kZUDLoginMobileKey_"), "81-13800000001");
  EXPECT_FALSE(foundation::SecureStore::shared().getString("kUserToken", "kUserToken"));
  for (std::uint64_t n : {session().unReadMessageCount(), session().unReadNoticeCount(), session().unReceivedCouponsCount(),
                          session().unReadServiceCount(), session().unCompletedTest(), session().unReadImMessageCount()})
    EXPECT_EQ(n, 0u);
  for (const OVChatPushSubscriber* chat : {static_cast<OVChatPushSubscriber*>(&OVChatSocket::sharedInstance()),
                                           static_cast<OVChatPushSubscriber*>(&OVChatReadAckSocket::sharedInstance())}) {
    EXPECT_TRUE(chat->identifier().empty()) << "the leaving user's topics are dropped";
    EXPECT_FALSE(chat->webSocket()) << "and their connections closed";
  }
  ASSERT_TRUE(waitFor([&] { return listener->calls > 0; }));

  notes.reset();
  session().logout();
  EXPECT_EQ(notes["kUserLoginStateChangeNotification"], 0) << "without a session there is nothing to end";
  EXPECT_EQ(notes["kUserInfoChangeNotification"], 0);
}

TEST_F(Session, SessionEndedWhileLoggedOutDoesNotLoop) {
  logIn();
  ASSERT_TRUE(waitForRecord());
  control().fault({{"path", "/front/common/update"}, {"code", 402}});
  control().fault({{"path", "/user/region"}, {"code", 402}});
  control().clearRequests();
  NotificationCounter notes;
  drain();  // answered 402 for the current token: log-out, whose announcement asks for the region
  EXPECT_FALSE(session().isLogin());
  ASSERT_TRUE(waitFor([] { return !control().requests("/user/region").empty(); }));
  control().clearFaults();
  drain();
  drain();
  EXPECT_EQ(control().requests("/user/region").size(), 1u);
  EXPECT_EQ(notes["kUserLoginStateChangeNotification"], 1);
}

TEST_F(Session, RenewalKeepsTheStateAndAFailedOneStillLoadsTheRecord) {
  const std::string first = logIn();
  ASSERT_TRUE(waitForRecord());
  NotificationCounter notes;
  OVCustomerManager::refreshToken();
  ASSERT_TRUE(waitFor([&] { return session().token() != first && notes["kUserInfoChangeNotification"] > 0; }));
  EXPECT_EQ(notes["kUserLoginStateChangeNotification"], 0);
  EXPECT_EQ(foundation::SecureStore::shared().getString("kUserToken", "kUserToken"), session().token());

  // A restart with the stored token: logged in without a record until the merge.
  session().reloadForTesting();
  EXPECT_TRUE(session().isLogin());
  EXPECT_EQ(session().user(), nullptr);
  control().fault({{"path", "/user/auth/token/refresh"}, {"code", 500}});
  OVCustomerManager::refreshToken();
  ASSERT_TRUE(waitForRecord());
  EXPECT_EQ(session().user()->userId, "10001");
}

// The back end revokes the old token as it serves the renewal, so a request still on its way with
// that token comes back 402 before the renewal's answer: the renewal decides whether it ended.
TEST_F(Session, ASessionEndedAnswerForTheTokenBeingRenewedWaitsForTheRenewal) {
  struct Case {
    const char* name;
    std::optional<int> renewalCode;  // none: the real answer with a new token
    bool loggedIn;
  };
  for (const Case& c : {Case{"renewed", std::nullopt, true}, Case{"renewal failed", 500, false}}) {
    SCOPED_TRACE(c.name);
    const std::string first = logIn();
    ASSERT_TRUE(waitForRecord());
    control().clearFaults();
    boost::json::object renewal{{"path", "/user/auth/token/refresh"}, {"hold", true}};
    if (c.renewalCode) renewal["code"] = *c.renewalCode;
    control().fault(renewal);
    control().fault({{"path", "/user/info"}, {"code", 402}});
    NotificationCounter notes;
    OVCustomerManager::refreshToken();
    ASSERT_TRUE(waitFor([] { return !control().requests("/user/auth/token/refresh").empty(); }));
    answer([](OVCompletionClosure done) { OVCustomerNetService::getUserInfoWithClassModel(std::nullopt, done); });
    EXPECT_TRUE(session().isLogin()) << "a 402 for the token being renewed waits";
    EXPECT_EQ(notes["kUserLoginStateChangeNotification"], 0);

    control().clearFaults();
    releaseWhenHeld("/user/auth/token/refresh");
    ASSERT_TRUE(waitFor([&] {
      return c.loggedIn ? session().token() != first : !session().isLogin();
    }));
    drain();
    EXPECT_EQ(session().isLogin(), c.loggedIn);
    EXPECT_EQ(notes["kUserLoginStateChangeNotification"], c.loggedIn ? 0 : 1);
    session().logout();
    control().clearRequests();
  }
}

TEST_F(Session, OnlyATextTokenIsAccepted) {
  NotificationCounter notes;
  for (const boost::json::value& bad : {boost::json::value(5), boost::json::value(nullptr), boost::json::value(""),
                                        boost::json::value(boost::json::array{"t"})}) {
    session().onUpdateToken(bad);
    EXPECT_FALSE(session().isLogin()) << boost::json::serialize(bad);
  }
  EXPECT_EQ(notes["kUserLoginStateChangeNotification"], 0);
}

TEST_F(Session, TheChatSocketsFollowTheUserIdNotTheRecordObject) {
  logIn();
  ASSERT_TRUE(waitForRecord());
  auto& chat = OVChatSocket::sharedInstance();
  ASSERT_TRUE(waitFor([&] { return !chat.identifier().empty(); }));
  const auto connection = chat.webSocket();
  auto record = [](const char* id) {
    auto u = std::make_shared<OVCustomerModel>(*session().user());
    u->userId = id;
    u->mobile = "139";
    return u;
  };
  std::string handle = chat.identifier();
  session().updateUserInfo(record("10001"));
  EXPECT_EQ(chat.identifier(), handle) << "another record of the same user subscribes nothing anew";
  session().updateUserInfo(record(""));
  EXPECT_EQ(chat.identifier(), "") << "a record without a user id has no topic";
  session().updateUserInfo(record(""));
  session().updateUserInfo(record("10001"));
  EXPECT_NE(chat.identifier(), "");
  EXPECT_NE(chat.identifier(), handle) << "the user's topic again, subscribed anew";
  EXPECT_EQ(chat.webSocket(), connection) << "on the same connection";
  // A record without a phone removes the remembered one.
  session().updateUserInfo(record("10001"));
  auto noPhone = record("10001");
  noPhone->mobile.clear();
  session().updateUserInfo(noPhone);
  EXPECT_FALSE(foundation::UserDefaults::standardUserDefaults().stringForKey("_kZUDLoginMobileKey_"));
}

}  // namespace
