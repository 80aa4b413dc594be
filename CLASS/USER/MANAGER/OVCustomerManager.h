#pragma once
// The signed-in user's session: the bearer token (kept in the secure store), the user record
// (merged from four requests, published as a new object each time), the remembered login phone,
// six unread counters and their listeners. Announces sign-in and sign-out
// ("kUserLoginStateChangeNotification") and every record change ("kUserInfoChangeNotification").
// One instance for the process; main thread, except token(), which requests read on any thread.

#include "UTIL/GCDMulticastDelegate.h"
#include "USER/ML/OVCustomerModel.h"
#include "UTIL/QDLNetWorkManager/QDLURLSessionTask.h"

#include <boost/json/value.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

// A listener of the unread counters; called on the main queue after they changed.
class OVDispatchGroup;
class OVCustomerManagerDelegate {
 public:
  virtual ~OVCustomerManagerDelegate() = default;
  virtual void userManagerOnUnReadMessageCountChanged() {}
};

class OVCustomerManager {
 public:
  using UserInfoCompletion = std::function<void(std::shared_ptr<const OVCustomerModel> user, bool success)>;

  static OVCustomerManager& sharedManager();
  OVCustomerManager(const OVCustomerManager&) = delete;
  OVCustomerManager& operator=(const OVCustomerManager&) = delete;

  // Session ---

  bool isLogin() const { return token().has_value(); }
  std::optional<std::string> token() const;
  std::shared_ptr<const OVCustomerModel> user() const { return user_; }
  // Accepts a new token (a bearer token, see OVBearerToken; anything else is ignored and logged
  // without its text): stores it, announces a sign-in from the logged-out state, and starts the
  // merge and a counter refresh. Answers whether it was accepted.
  bool onUpdateToken(const boost::json::value& token);
  // Replaces the record: remembers its phone, reconnects the chat sockets when the user id
  // changed, and announces the change.
  void updateUserInfo(std::shared_ptr<const OVCustomerModel> user);
  // Ends the session locally: zeroes the counters, cancels the session's requests, drops the
  // chat subscriptions, forgets the token and the record, and announces it. Without a session it
  // does nothing.
  void logout();
  // The back end answered 402 to a request that carried `sentToken`. Ends the session when that
  // is the current token; while that very token is being renewed, the renewal's answer decides
  // (the old token is revoked the moment the renewal is served, so requests still on the way
  // with it come back 402 although the session goes on with the new one).
  void onSessionEndedForToken(const std::string& sentToken);

  // Renews the token when logged in; on failure other than 402 the merge still runs.
  static void refreshToken();
  // Runs the merge when logged in and calls `completion` with the merged record (or none and
  // false); logged out it calls it at once with none and false.
  static void updateUserInfoOnCompletionBlock(UserInfoCompletion completion);

  // Derived values ---

  // The chat identity's id as decimal text; "0" without a record or identity.
  std::string imUserId() const;
  // Permission 0 "SEARCH", 1 "PRIVATE_CHAT_USER_INFO", 2 "MODIFY_IM_USER_INFO",
  // 3 "SWITCH_IM_ACCOUNT", 4 "CREATE_GROUP_CHAT" held by the chat identity.
  bool support(std::uint64_t index) const;

  // Remembered phone ---

  // The remembered phone, read from the store on first use ("" when none is stored).
  const std::string& loginMobile();
  void setLoginMobile(const std::optional<std::string>& mobile) { loginMobile_ = mobile; }

  // Counters ---

  std::uint64_t unReadMessageCount() const { return unReadMessageCount_; }
  std::uint64_t unReadNoticeCount() const { return unReadNoticeCount_; }
  std::uint64_t unReceivedCouponsCount() const { return unReceivedCouponsCount_; }
  std::uint64_t unReadServiceCount() const { return unReadServiceCount_; }
  std::uint64_t unCompletedTest() const { return unCompletedTest_; }
  std::uint64_t unReadImMessageCount() const { return unReadImMessageCount_; }
  // Refreshes the four server counters and the support-chat count, then tells the listeners;
  // a counter whose request still runs is not asked twice at once: it is asked again once that
  // answers, and the earlier answer is dropped.
  void checkHasUnReadMessageAndNotice();
  void updateUnReadMessageCount(std::int64_t count);

  // Listeners (main queue) ---

  void addDelegate(const std::shared_ptr<OVCustomerManagerDelegate>& delegate);
  void removeDelegate(const std::shared_ptr<OVCustomerManagerDelegate>& delegate);

  // Tests: forgets everything held in memory and reads the stored token again, as at creation.
  void reloadForTesting();

 private:
  OVCustomerManager();
  void tellListeners();
  struct CounterRequest;
  static void requestCounter(const CounterRequest& step, std::shared_ptr<OVDispatchGroup> group, std::uint64_t session);
  void runMerge(UserInfoCompletion completion);
  void setToken(std::optional<std::string> token);
  void forgetTasks();
  // Keeps a running merge or renewal request so that a log-out can cancel it.
  void keepSessionTask(QDLTask task);
  // The session a completion started under is still the current one.
  bool current(std::uint64_t session) const { return session == session_; }

  mutable std::mutex tokenMutex_;
  std::optional<std::string> token_;  // guarded by tokenMutex_
  std::shared_ptr<const OVCustomerModel> user_;
  std::optional<std::string> loginMobile_;
  std::uint64_t unReadMessageCount_ = 0;
  std::uint64_t unReadNoticeCount_ = 0;
  std::uint64_t unReceivedCouponsCount_ = 0;
  std::uint64_t unReadServiceCount_ = 0;
  std::uint64_t unCompletedTest_ = 0;
  std::uint64_t unReadImMessageCount_ = 0;
  QDLTask messageTask_, couponTask_, testTask_, imTask_;
  // A refresh came while the counter's request ran: its answer may predate what changed.
  bool messageAgain_ = false, couponAgain_ = false, testAgain_ = false, imAgain_ = false;
  std::vector<QDLTask> sessionTasks_;  // merge and renewal requests, cancelled by a log-out
  std::uint64_t session_ = 0;          // bumped by every log-out
  std::optional<std::string> renewing_;  // the token a running renewal replaces
  bool endedWhileRenewing_ = false;      // a 402 for `renewing_` came before the renewal's answer
  std::unique_ptr<GCDMulticastDelegate<OVCustomerManagerDelegate>> mDelegate_;
};
