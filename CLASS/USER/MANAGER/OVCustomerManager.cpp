#include "USER/MANAGER/OVCustomerManager.h"

#include "ADVISORY/API/OVAdvisoryNetwork.h"
#include "BASE/OVDispatchGroup.h"
#include "CHAT/API/OVIMNetService.h"
#include "CHAT/ML/DATA/OVIMMessageTable.h"
#include "FOLLOW/API/OVMasterNetwork.h"
#include "Foundation/Dispatch.h"
#include "Foundation/Folders.h"
#include "Foundation/JsonCoercion.h"
#include "Foundation/Log.h"
#include "Foundation/ModelMapping.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/SecureStore.h"
#include "Foundation/UserDefaults.h"
#include "USER/API/OVCustomerNetService.h"
#include "USER/MANAGER/OVBearerToken.h"
#include "USER/REDPACKAGE/API/OVRedpackageNetService.h"
#include "RUNINFO/OVSessionState.h"
#include "Services/ServiceKits.h"
#include "UTIL/SOCKET/OVChatReadAckSocket.h"
#include "UTIL/SOCKET/OVChatSocket.h"

#include <array>

namespace {

constexpr const char* kTokenItem = "kUserToken";
constexpr const char* kLoginMobileKey = "_kZUDLoginMobileKey_";
constexpr const char* kLoginStateChanged = "kUserLoginStateChangeNotification";
constexpr const char* kUserInfoChanged = "kUserInfoChangeNotification";

void post(const char* name) { foundation::NotificationCenter::defaultCenter().post(name); }

// The stored token; one that is no bearer token (a damaged or planted item) is removed, so the
// start is a signed-out one instead of a session whose every request breaks.
std::optional<std::string> storedToken() {
  auto& store = foundation::SecureStore::shared();
  auto token = store.getString(kTokenItem, kTokenItem);
  if (!token || token->empty()) return std::nullopt;
  if (!OVBearerToken::isAcceptable(*token)) {
    foundation::log::warn("stored session token is no bearer-token text ({} bytes); removed, signed out", token->size());
    store.remove(kTokenItem, kTokenItem);
    return std::nullopt;
  }
  return token;
}

bool isTrue(const boost::json::value& v) { return v.is_bool() && v.get_bool(); }

const boost::json::value* member(const boost::json::value& data, const char* key) {
  if (!data.is_object()) return nullptr;
  auto it = data.get_object().find(key);
  return it == data.get_object().end() ? nullptr : &it->value();
}

}  // namespace

OVCustomerManager& OVCustomerManager::sharedManager() {
  static OVCustomerManager* manager = new OVCustomerManager();  // lives for the process
  return *manager;
}

OVCustomerManager::OVCustomerManager() { token_ = storedToken(); }

void OVCustomerManager::reloadForTesting() {
  forgetTasks();
  // The chat connections belong to the session being forgotten.
  OVChatSocket::sharedInstance().unsubscribeAndDisconnect();
  OVChatReadAckSocket::sharedInstance().unsubscribeAndDisconnect();
  ++session_;
  setToken(storedToken());
  user_.reset();
  loginMobile_.reset();
  unReadMessageCount_ = unReadNoticeCount_ = unReceivedCouponsCount_ = 0;
  unReadServiceCount_ = unCompletedTest_ = unReadImMessageCount_ = 0;
  mDelegate_.reset();
}

std::optional<std::string> OVCustomerManager::token() const {
  std::lock_guard lock(tokenMutex_);
  return token_;
}

void OVCustomerManager::setToken(std::optional<std::string> token) {
  std::lock_guard lock(tokenMutex_);
  token_ = std::move(token);
}

// Session ---

bool OVCustomerManager::onUpdateToken(const boost::json::value& token) {
  if (!token.is_string() || token.get_string().empty()) return false;
  if (!OVBearerToken::isAcceptable(token.get_string())) {
    foundation::log::warn("session token refused: no bearer-token text ({} bytes)", token.get_string().size());
    return false;
  }
  const bool wasLoggedIn = isLogin();
  const std::string text(token.get_string());
  setToken(text);
  foundation::SecureStore::shared().setString(kTokenItem, kTokenItem, text);
  if (!wasLoggedIn) post(kLoginStateChanged);
  updateUserInfoOnCompletionBlock(nullptr);
  checkHasUnReadMessageAndNotice();
  return true;
}

void OVCustomerManager::updateUserInfo(std::shared_ptr<const OVCustomerModel> user) {
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  if (user) {
    loginMobile_ = user->mobile.empty() ? std::nullopt : std::optional<std::string>(user->mobile);
  } else {
    loginMobile_ = user_ ? user_->mobile : std::string();
  }
  if (loginMobile_) defaults.setString(*loginMobile_, kLoginMobileKey);
  else defaults.removeObjectForKey(kLoginMobileKey);

  auto idOf = [](const std::shared_ptr<const OVCustomerModel>& u) -> std::optional<std::string> {
    if (!u || u->userId.empty()) return std::nullopt;
    return u->userId;
  };
  const bool otherUser = idOf(user) != idOf(user_);
  user_ = std::move(user);
  if (otherUser) {
    // Each account reads and keeps only its own chat history on this device.
    if (const auto id = idOf(user_)) OVIMMessageTable::openCurrent(foundation::Folders::dataRoot() / "chat", *id);
    else OVIMMessageTable::closeCurrent();
    OVChatSocket::sharedInstance().reconnect();
    OVChatReadAckSocket::sharedInstance().reconnect();
  }
  post(kUserInfoChanged);
}

void OVCustomerManager::keepSessionTask(QDLTask task) {
  std::erase_if(sessionTasks_, [](const QDLTask& t) { return !t || !t->isRunning(); });
  if (task) sessionTasks_.push_back(std::move(task));
}

void OVCustomerManager::forgetTasks() {
  for (QDLTask* task : {&messageTask_, &couponTask_, &testTask_, &imTask_}) {
    if (*task) (*task)->cancel();
    task->reset();
  }
  messageAgain_ = couponAgain_ = testAgain_ = imAgain_ = false;
  for (const auto& task : sessionTasks_)
    if (task) task->cancel();
  sessionTasks_.clear();
}

void OVCustomerManager::logout() {
  // Without a session there is nothing to end; posting anyway could loop with observers that
  // send requests the back end refuses with 402.
  if (!isLogin()) return;
  ++session_;
  renewing_.reset();
  endedWhileRenewing_ = false;
  unReadMessageCount_ = unReadNoticeCount_ = unReceivedCouponsCount_ = 0;
  unReadServiceCount_ = unCompletedTest_ = unReadImMessageCount_ = 0;
  forgetTasks();
  // The leaving user's pushes must stop now, not at the next activation.
  OVChatSocket::sharedInstance().unsubscribeAndDisconnect();
  OVChatReadAckSocket::sharedInstance().unsubscribeAndDisconnect();
  setToken(std::nullopt);
  updateUserInfo(nullptr);
  foundation::SecureStore::shared().remove(kTokenItem, kTokenItem);
  post(kLoginStateChanged);
  tellListeners();
}

void OVCustomerManager::onSessionEndedForToken(const std::string& sentToken) {
  const auto currentToken = token();
  if (sentToken.empty() || !currentToken || *currentToken != sentToken) return;
  if (renewing_ == sentToken) {
    endedWhileRenewing_ = true;
    return;
  }
  logout();
}

void OVCustomerManager::refreshToken() {
  auto& self = sharedManager();
  if (!self.isLogin()) return;
  const std::uint64_t session = self.session_;
  self.renewing_ = self.token();
  self.endedWhileRenewing_ = false;
  self.keepSessionTask(OVCustomerNetService::refreshTokenWithClassModel(
      std::nullopt, [session](const OVResponse& response) {
        auto& me = sharedManager();
        if (!me.current(session)) return;
        const bool ended = me.endedWhileRenewing_ || response.responseCode == 402;
        me.renewing_.reset();
        me.endedWhileRenewing_ = false;
        if (response.responseCode == 200 && me.onUpdateToken(response.responseData)) return;
        // Without a new token, a session-ended answer for the old one stands.
        if (ended) return me.logout();
        // A passing failure (or a renewal answer without a usable token) at start must not leave
        // the session without its record.
        if (response.responseCode != 402) updateUserInfoOnCompletionBlock(nullptr);
      }));
}

// Merge ---

void OVCustomerManager::updateUserInfoOnCompletionBlock(UserInfoCompletion completion) {
  auto& self = sharedManager();
  if (!self.isLogin()) {
    if (completion) completion(nullptr, false);
    return;
  }
  self.runMerge(std::move(completion));
}

void OVCustomerManager::runMerge(UserInfoCompletion completion) {
  struct Parts {
    std::shared_ptr<const OVCustomerModel> record;
    bool recordFresh = false;
    std::optional<std::shared_ptr<OVMasterMyModel>> master;
    std::optional<bool> vip, trial;
    std::optional<double> trialEnd;
    std::optional<std::shared_ptr<OVIMImUserInfoModel>> im;
  };
  auto parts = std::make_shared<Parts>();
  auto group = OVDispatchGroup::create();
  const std::uint64_t session = session_;
  auto done = [group, session](auto apply) {
    return [group, session, apply = std::move(apply)](const OVResponse& response) {
      if (sharedManager().current(session)) apply(response);
      group->leave();
    };
  };

  group->enter();
  keepSessionTask(OVCustomerNetService::getUserInfoWithClassModel(
      OVModelClass::of<OVCustomerModel>(), done([parts](const OVResponse& r) {
        if (r.responseCode != 200) return;
        parts->record = r.model<OVCustomerModel>();
        parts->recordFresh = parts->record != nullptr;
      })));
  group->enter();
  keepSessionTask(OVMasterNetwork::geniusInfoMineWithModelClass(
      OVModelClass::of<OVMasterMyModel>(), done([parts](const OVResponse& r) {
        if (r.responseCode == 200) parts->master = r.model<OVMasterMyModel>();
      })));
  group->enter();
  keepSessionTask(OVCustomerNetService::getIsVipWithCompletionBlock(done([parts](const OVResponse& r) {
    if (r.responseCode != 200) return;
    const auto* vip = member(r.responseData, "vip");
    const auto* trial = member(r.responseData, "trial");
    parts->vip = vip && isTrue(*vip);
    parts->trial = trial && isTrue(*trial);
    parts->trialEnd = 0.0;
    if (const auto* end = member(r.responseData, "trialEndTime"); end && !end->is_null())
      parts->trialEnd = foundation::doubleFromJson(*end).value_or(0) / 1000.0;
  })));
  group->enter();
  keepSessionTask(OVIMNetService::getLastImUserInfoWithModelClass(
      OVModelClass::of<OVIMImUserInfoModel>(), done([parts](const OVResponse& r) {
        if (r.responseCode == 200) parts->im = r.model<OVIMImUserInfoModel>();
      })));

  group->notify([parts, session, completion = std::move(completion)] {
    auto& me = sharedManager();
    if (!me.current(session)) {
      // The session ended meanwhile: its answers change nothing, and the caller learns of no record.
      if (completion) completion(nullptr, false);
      return;
    }
    // A part whose request failed keeps the value the published record had.
    const std::shared_ptr<const OVCustomerModel> previous = me.user_;
    const std::shared_ptr<const OVCustomerModel> base = parts->recordFresh ? parts->record : previous;
    if (!base) {
      if (completion) completion(nullptr, false);
      return;
    }
    auto merged = std::make_shared<OVCustomerModel>(*base);
    merged->geniusInfo = parts->master ? *parts->master : (previous ? previous->geniusInfo : nullptr);
    merged->vip = parts->vip ? *parts->vip : (previous && previous->vip);
    merged->trial = parts->trial ? *parts->trial : (previous && previous->trial);
    merged->trialEndTime = parts->trialEnd ? *parts->trialEnd : (previous ? previous->trialEndTime : 0);
    merged->imUserInfo = parts->im ? *parts->im : (previous ? previous->imUserInfo : nullptr);
    me.updateUserInfo(merged);
    me.checkHasUnReadMessageAndNotice();
    if (completion) completion(merged, true);
  });
}

// Derived values ---

std::string OVCustomerManager::imUserId() const {
  if (!user_ || !user_->imUserInfo) return "0";
  return std::to_string(user_->imUserInfo->imUserId);
}

bool OVCustomerManager::support(std::uint64_t index) const {
  return user_ && user_->imUserInfo && user_->imUserInfo->support(index);
}

const std::string& OVCustomerManager::loginMobile() {
  if (!loginMobile_) loginMobile_ = foundation::UserDefaults::standardUserDefaults().stringForKey(kLoginMobileKey).value_or("");
  return *loginMobile_;
}

// Counters ---

struct OVCustomerManager::CounterRequest {
  QDLTask* task;
  bool* again;
  std::uint64_t* counter;
  std::function<QDLTask(OVCompletionClosure)> start;
  std::function<std::uint64_t(const OVResponse&)> value;
};

void OVCustomerManager::requestCounter(const CounterRequest& step, std::shared_ptr<OVDispatchGroup> group,
                                       std::uint64_t session) {
  *step.task = step.start([step, group, session](const OVResponse& r) {
    auto& me = sharedManager();
    if (!me.current(session)) return;
    step.task->reset();
    if (*step.again) {
      *step.again = false;
      requestCounter(step, group, session);
      return;
    }
    *step.counter = r.responseCode == 200 ? step.value(r) : 0;
    group->leave();
  });
}

void OVCustomerManager::checkHasUnReadMessageAndNotice() {
  auto group = OVDispatchGroup::create();
  const bool loggedIn = isLogin();
  const std::uint64_t session = session_;

  const std::string chatId = imUserId();
  const CounterRequest steps[] = {
      {&messageTask_, &messageAgain_, &unReadMessageCount_,
       [](OVCompletionClosure c) { return OVAdvisoryNetwork::checkHasUnReadMessageWithModelClass(std::nullopt, std::move(c)); },
       [](const OVResponse& r) -> std::uint64_t { return isTrue(r.responseData) ? 1 : 0; }},
      {&couponTask_, &couponAgain_, &unReceivedCouponsCount_,
       [](OVCompletionClosure c) { return OVRedpackageNetService::getRedPackageCanReceive(std::move(c)); },
       [](const OVResponse& r) -> std::uint64_t {
         const auto* can = member(r.responseData, "canReceive");
         return can && isTrue(*can) ? 1 : 0;
       }},
      {&testTask_, &testAgain_, &unCompletedTest_,
       [](OVCompletionClosure c) { return OVCustomerNetService::getUnCompletedTestWithCompletionBlock(std::move(c)); },
       [](const OVResponse& r) -> std::uint64_t { return r.responseData.is_bool() && !r.responseData.get_bool() ? 1 : 0; }},
      {&imTask_, &imAgain_, &unReadImMessageCount_,
       [chatId](OVCompletionClosure c) { return OVIMNetService::getAllChatsUnreadCountWithImUserId(chatId, std::move(c)); },
       [](const OVResponse& r) -> std::uint64_t {
         const auto n = foundation::int64FromJson(r.responseData, nullptr).value_or(0);
         return n > 0 ? static_cast<std::uint64_t>(n) : 0;
       }},
  };
  // Until the user's chat identity is known there is nobody to count for: the back end would
  // refuse "0"; the count follows once the user info has it.
  const bool knowsChatIdentity = chatId != "0";
  for (const CounterRequest& step : steps) {
    if (loggedIn && !knowsChatIdentity && step.task == &imTask_) continue;
    if (!loggedIn) {
      if (*step.task) (*step.task)->cancel();
      step.task->reset();
      *step.again = false;
      continue;
    }
    if (*step.task) {
      *step.again = true;
      continue;
    }
    group->enter();
    requestCounter(step, group, session);
  }
  unReadServiceCount_ = SupportChatKit::unreadCount();
  group->notify([session] {
    auto& me = sharedManager();
    if (me.current(session)) me.tellListeners();
  });
}

void OVCustomerManager::updateUnReadMessageCount(std::int64_t count) {
  unReadMessageCount_ = count > 0 ? static_cast<std::uint64_t>(count) : 0;
  tellListeners();
}

// Listeners ---

void OVCustomerManager::addDelegate(const std::shared_ptr<OVCustomerManagerDelegate>& delegate) {
  if (!mDelegate_) mDelegate_ = std::make_unique<GCDMulticastDelegate<OVCustomerManagerDelegate>>();
  mDelegate_->addDelegate(delegate, &dispatch::main());
}

void OVCustomerManager::removeDelegate(const std::shared_ptr<OVCustomerManagerDelegate>& delegate) {
  if (mDelegate_ && delegate) mDelegate_->removeDelegate(delegate, &dispatch::main());
}

void OVCustomerManager::tellListeners() {
  if (mDelegate_) mDelegate_->call(&OVCustomerManagerDelegate::userManagerOnUnReadMessageCountChanged);
}

// The infrastructure reads the session through OVSessionState; this manager answers it.
namespace {

[[maybe_unused]] const bool kSessionAnswered = [] {
  OVSessionState::registerCustomer({
      .token = [] { return OVCustomerManager::sharedManager().token(); },
      .userId = []() -> std::optional<std::string> {
        const auto user = OVCustomerManager::sharedManager().user();
        if (!user) return std::nullopt;
        return user->userId;
      },
      .imUserId = [] { return OVCustomerManager::sharedManager().imUserId(); },
      .autoFollow = [] {
        const auto user = OVCustomerManager::sharedManager().user();
        return user && user->autoFollowFlag();
      },
      .record = []() -> std::optional<boost::json::object> {
        const auto user = OVCustomerManager::sharedManager().user();
        if (!user) return std::nullopt;
        return foundation::modelToJson(*user);
      },
      .sessionEndedForToken = [](const std::string& sentToken) {
        OVCustomerManager::sharedManager().onSessionEndedForToken(sentToken);
      },
  });
  return true;
}();

}  // namespace
