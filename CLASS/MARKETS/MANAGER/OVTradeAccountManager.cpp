// Accounts, the choice of the current one, the refreshes of accounts, opening info, identity
// status, positions and capital, the sign-in period and the 30-second poll.
#include "MARKETS/MANAGER/OVTradeAccountManager.h"

#include "ACCOUNT/API/OVTradeAccountNetService.h"
#include "BASE/OVDispatchGroup.h"
#include "RUNINFO/OVSessionState.h"
#include "TRADE/API/OVTradeQueryNetwork.h"
#include "UIKit/Application/ApplicationNotifications.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/SOCKET/OVMarketsSocket.h"

#include <type_traits>

namespace {

constexpr double kPollInterval = 30.0;

bool isLogin() { return OVCustomerManager::sharedManager().isLogin(); }

bool usable(const OVTradeAccountModel* account) {
  return account && !account->underReview && !account->accountId.empty();
}

}  // namespace

OVTradeAccountManager& OVTradeAccountManager::shardManager() {
  static const std::shared_ptr<OVTradeAccountManager> manager = [] {
    std::shared_ptr<OVTradeAccountManager> made(new OVTradeAccountManager());
    made->p_observe();
    return made;
  }();
  return *manager;
}

// The timer, if any, holds the manager only weakly; the run loop lets it go.

void OVTradeAccountManager::p_observe() {
  auto& center = foundation::NotificationCenter::defaultCenter();
  std::weak_ptr<OVTradeAccountManager> weak = weak_from_this();
  loginToken_ = center.addObserver("kUserLoginStateChangeNotification", [weak](const foundation::Notification&) {
    if (auto self = weak.lock()) self->handleLoginStateChanged();
  });
  activeToken_ = center.addObserver(ui::UIApplicationDidBecomeActiveNotification, [weak](const foundation::Notification&) {
    if (auto self = weak.lock()) self->handleAppBecomeActive();
  });
  OVMarketsSocket::sharedInstance().addDelegate(shared_from_this());
}

// Listeners ---

void OVTradeAccountManager::addDelegate(const std::shared_ptr<OVTradeAccountManagerProtocol>& delegate) {
  if (!mDelegate_) mDelegate_ = std::make_unique<GCDMulticastDelegate<OVTradeAccountManagerProtocol>>();
  mDelegate_->addDelegate(delegate, &dispatch::main());
}

void OVTradeAccountManager::removeDelegate(const std::shared_ptr<OVTradeAccountManagerProtocol>& delegate) {
  if (mDelegate_) mDelegate_->removeDelegate(delegate);
}

void OVTradeAccountManager::p_tellCapital() {
  p_tell(&OVTradeAccountManagerProtocol::onMTAccountManagerCapitalChanged, capitalModel);
}

void OVTradeAccountManager::p_tellPositionList(std::optional<OVTradePositionList> positions) {
  p_tell(&OVTradeAccountManagerProtocol::onMTAccountManagerPositionListChanged, positions);
}

// Derived values ---

const OVTradeAccountModel* OVTradeAccountManager::accoutModelForLive(bool live) const {
  const char* type = live ? "LIVE" : "DEMO";
  for (const auto& account : accountList)
    if (account.accountType == type) return &account;
  return nullptr;
}

const OVTradeAccountModel* OVTradeAccountManager::currentAccount() const {
  if (const auto* live = liveAccount(); usable(live)) return live;
  if (const auto* demo = demoAccout(); usable(demo)) return demo;
  return nullptr;
}

int64_t OVTradeAccountManager::status() const {
  if (liveAccount()) return 2;
  return demoAccout() ? 1 : 0;
}

int64_t OVTradeAccountManager::openInfoStatus() const {
  const std::string status = kycInfo ? kycInfo->status : std::string();
  if (status == "APPROVED") return 3;
  if (status == "PENDING_REVIEW") return 1;
  if (status == "REJECTED") return 2;
  return 0;
}

bool OVTradeAccountManager::hasAccount() const { return currentAccount() != nullptr; }

bool OVTradeAccountManager::p_isCurrentDemoExpired() const {
  const auto* account = currentAccount();
  return account && account->isDemoExpiredAccount();
}

std::string OVTradeAccountManager::p_currentAccountId() const {
  const auto* account = currentAccount();
  return account ? account->accountId : std::string();
}

void OVTradeAccountManager::setCurrentAccountStandIn(std::optional<OVTradeAccountModel> account) {
  accountList.clear();
  if (account) accountList.push_back(std::move(*account));
}

// Sign-in period ---

void OVTradeAccountManager::config() {
  if (!isLogin()) return reset();
  std::weak_ptr<OVTradeAccountManager> weak = weak_from_this();
  const std::uint64_t generation = generation_;
  getMTAccountList([weak, generation](bool, const std::optional<std::string>&) {
    if (auto self = weak.lock(); self && self->sameSession(generation)) self->asyncPositonListOnCompletionBlock(nullptr);
  });
  getMTOpenUserInfoOnCompletionBlock(nullptr);
  getKycStatusOnCompletionBlock(nullptr);
  p_addTimer();
}

void OVTradeAccountManager::reset() {
  ++generation_;
  ++accountGeneration_;
  p_detachRequests();
  accountList.clear();
  accountListAnswered = false;
  capitalModel.reset();
  // The identity and opening records hold the user's document and contacts: the next user to
  // sign in on this device must not see them before their own have come.
  kycInfo.reset();
  openInfo.reset();
  setPositionArray({});
  dataAccountId_.clear();
  p_removeTimer();
  OVMarketsSocket::sharedInstance().updateGroup(std::optional<std::string>());
}

void OVTradeAccountManager::handleLoginStateChanged() {
  if (isLogin()) return config();
  reset();
  p_tell(&OVTradeAccountManagerProtocol::onMTAccountManagerCapitalChanged, nullptr);
  p_tell(&OVTradeAccountManagerProtocol::onMTAccountManagerOpenUserInfoChanged);
  p_tellPositionList(OVTradePositionList{});
  p_tell(&OVTradeAccountManagerProtocol::onMTAccountManagerOpenAccountStatusChanged);
  p_tell(&OVTradeAccountManagerProtocol::onMTAccountManagerCurrentAccountChanged);
}

void OVTradeAccountManager::handleAppBecomeActive() {
  if (isLogin() && !p_isCurrentDemoExpired()) asyncPositionAndCaipital();
}

// Accounts, opening info and identity ---

void OVTradeAccountManager::getMTAccountList(ResultBlock completion) {
  getMTAccountListWithSendDelegate(true, std::move(completion));
}

void OVTradeAccountManager::getMTAccountListWithSendDelegate(bool send, ResultBlock completion) {
  if (!isLogin()) {
    if (completion) completion(false, std::nullopt);
    return;
  }
  std::weak_ptr<OVTradeAccountManager> weak = weak_from_this();
  const std::uint64_t generation = generation_;
  OVTradeAccountNetService::getMTAccountListWithClassModel(
      OVModelClass::of<OVTradeAccountModel>(), [weak, generation, send, completion](const OVResponse& r) {
        auto self = weak.lock();
        // An answer from before a sign-out belongs to nobody now.
        if (!self || !self->sameSession(generation)) {
          if (completion) completion(false, std::nullopt);
          return;
        }
        if (r.responseCode == 200) {
          self->accountList.clear();
          for (const auto& account : r.models<OVTradeAccountModel>())
            if (account) self->accountList.push_back(*account);
          self->accountListAnswered = true;
          self->p_handleAccountListAnswered();
          self->getMTAccountCapitalOnCompletionBlock(nullptr);
          if (completion) completion(true, std::nullopt);
        } else if (completion) {
          completion(false, r.responseMessage);
        }
        if (self->p_isCurrentDemoExpired()) {
          self->p_clearPositionsAndCapital();
          self->p_tell(&OVTradeAccountManagerProtocol::onMTAccountManagerCapitalChanged, nullptr);
          self->p_tellPositionList(std::nullopt);
        }
        if (send) {
          self->p_tell(&OVTradeAccountManagerProtocol::onMTAccountManagerOpenAccountStatusChanged);
          self->p_tell(&OVTradeAccountManagerProtocol::onMTAccountManagerCurrentAccountChanged);
        }
      });
}

void OVTradeAccountManager::p_handleAccountListAnswered() {
  const auto* current = currentAccount();
  OVMarketsSocket::sharedInstance().updateGroup(current ? std::optional<std::string>(current->groupId)
                                                        : std::optional<std::string>());
  const std::string id = current ? current->accountId : std::string();
  if (id == dataAccountId_) return;
  // Another account is current: what is held belongs to the previous one, and answers still on
  // their way were asked for it.
  const bool held = capitalModel || !positionArray_.empty();
  dataAccountId_ = id;
  ++accountGeneration_;
  p_detachRequests();
  if (held) {
    p_clearPositionsAndCapital();
    p_tell(&OVTradeAccountManagerProtocol::onMTAccountManagerCapitalChanged, nullptr);
    p_tellPositionList(OVTradePositionList{});
  }
  asyncPositionAndCaipital();
}

void OVTradeAccountManager::p_clearPositionsAndCapital() {
  setPositionArray({});
  capitalModel.reset();
}

void OVTradeAccountManager::p_detachRequests() {
  positionTask_.reset();
  capitalTask_.reset();
}

void OVTradeAccountManager::getMTOpenUserInfoOnCompletionBlock(ResultBlock completion) {
  getMTOpenUserInfoWithSendDelegate(true, std::move(completion));
}

void OVTradeAccountManager::getMTOpenUserInfoWithSendDelegate(bool send, ResultBlock completion) {
  p_refreshUserInfo(&OVTradeAccountNetService::getMTAccountOpenInfoWithClassModel, &OVTradeAccountManager::openInfo, send,
                    std::move(completion));
}

void OVTradeAccountManager::getKycStatusOnCompletionBlock(ResultBlock completion) {
  getKycStatusWithSendDelegate(true, std::move(completion));
}

void OVTradeAccountManager::getKycStatusWithSendDelegate(bool send, ResultBlock completion) {
  // A successful answer without a record empties it: the check is then not started.
  p_refreshUserInfo(&OVTradeAccountNetService::getKycStatusWithModelClass, &OVTradeAccountManager::kycInfo, send,
                    std::move(completion));
}

// The opening info and the identity status refresh alike: stored on success, the caller told,
// and with `send` the listeners.
template <class Model>
void OVTradeAccountManager::p_refreshUserInfo(QDLTask (*request)(const std::optional<OVModelClass>&, OVCompletionClosure),
                                              std::optional<Model> OVTradeAccountManager::*field, bool send,
                                              ResultBlock completion) {
  if (!isLogin()) {
    if (completion) completion(false, std::nullopt);
    return;
  }
  std::weak_ptr<OVTradeAccountManager> weak = weak_from_this();
  const std::uint64_t generation = generation_;
  request(OVModelClass::of<Model>(), [weak, generation, field, send, completion](const OVResponse& r) {
    auto self = weak.lock();
    if (!self || !self->sameSession(generation)) {
      if (completion) completion(false, std::nullopt);
      return;
    }
    if (r.responseCode == 200) {
      if (auto model = r.model<Model>()) (*self).*field = *model;
      else if constexpr (std::is_same_v<Model, OVApplicationKycInfoModel>) ((*self).*field).reset();
    }
    if (completion) completion(r.responseCode == 200, r.responseMessage);
    if (send) {
      self->p_tell(&OVTradeAccountManagerProtocol::onMTAccountManagerOpenUserInfoChanged);
      self->p_tell(&OVTradeAccountManagerProtocol::onMTAccountManagerOpenAccountStatusChanged);
    }
  });
}

void OVTradeAccountManager::syncOpenInfoAndAccountList() {
  auto group = OVDispatchGroup::create();
  const auto leave = [group](bool, const std::optional<std::string>&) { group->leave(); };
  group->enter();
  getMTAccountListWithSendDelegate(false, leave);
  group->enter();
  getMTOpenUserInfoWithSendDelegate(false, leave);
  group->enter();
  getKycStatusWithSendDelegate(false, leave);
  std::weak_ptr<OVTradeAccountManager> weak = weak_from_this();
  group->notify([weak] {
    auto self = weak.lock();
    if (!self) return;
    self->p_tell(&OVTradeAccountManagerProtocol::onMTAccountManagerOpenUserInfoChanged);
    self->p_tell(&OVTradeAccountManagerProtocol::onMTAccountManagerOpenAccountStatusChanged);
    self->p_tell(&OVTradeAccountManagerProtocol::onMTAccountManagerCurrentAccountChanged);
  });
}

// Positions and capital ---

void OVTradeAccountManager::asyncPositonListOnCompletionBlock(PositionsBlock completion) {
  if (positionTask_) {
    if (completion) positionTask_->waiting.push_back(std::move(completion));
    return;
  }
  if (!hasAccount() || p_isCurrentDemoExpired()) {
    if (completion) completion(std::nullopt);
    return;
  }
  auto pending = std::make_shared<PositionsPending>();
  if (completion) pending->waiting.push_back(std::move(completion));
  positionTask_ = pending;
  std::weak_ptr<OVTradeAccountManager> weak = weak_from_this();
  const std::uint64_t generation = generation_, accountGeneration = accountGeneration_;
  OVTradeQueryNetwork::getHoldPositionListWithModelClass(
      OVModelClass::of<OVTradePositionModel>(), [weak, pending, generation, accountGeneration](const OVResponse& r) {
        auto self = weak.lock();
        if (self && self->positionTask_ == pending) self->positionTask_.reset();
        const bool current = self && self->sameSession(generation) && self->accountGeneration_ == accountGeneration;
        if (current && r.responseCode == 200) {
          self->setPositionArray(r.models<OVTradePositionModel>());
          self->p_calcuteTotalProfit();
        }
        for (const auto& waiting : pending->waiting)
          waiting(current ? std::optional<OVTradePositionList>(self->positionArray_) : std::nullopt);
        if (current) self->p_tellPositionList(self->positionArray_);
      });
}

void OVTradeAccountManager::getMTAccountCapitalOnCompletionBlock(CapitalBlock completion) {
  if (capitalTask_) {
    if (completion) capitalTask_->waiting.push_back(std::move(completion));
    return;
  }
  if (!hasAccount() || p_isCurrentDemoExpired()) {
    if (completion) completion(false);
    return;
  }
  auto pending = std::make_shared<CapitalPending>();
  if (completion) pending->waiting.push_back(std::move(completion));
  capitalTask_ = pending;
  std::weak_ptr<OVTradeAccountManager> weak = weak_from_this();
  const std::uint64_t generation = generation_, accountGeneration = accountGeneration_;
  OVTradeAccountNetService::getMTAccountCapital(
      p_currentAccountId(), OVModelClass::of<OVTradeCapitalModel>(),
      [weak, pending, generation, accountGeneration](const OVResponse& r) {
        auto self = weak.lock();
        if (self && self->capitalTask_ == pending) self->capitalTask_.reset();
        const bool current = self && self->sameSession(generation) && self->accountGeneration_ == accountGeneration;
        if (current && r.responseCode == 200)
          if (auto model = r.model<OVTradeCapitalModel>()) self->capitalModel = model;
        for (const auto& waiting : pending->waiting) waiting(current && r.responseCode == 200);
        if (current) self->p_tellCapital();
      });
}

void OVTradeAccountManager::asyncPositionAndCaipital() {
  if (p_isCurrentDemoExpired()) return;
  asyncPositonListOnCompletionBlock(nullptr);
  getMTAccountCapitalOnCompletionBlock(nullptr);
}

void OVTradeAccountManager::openMTAccountWithLiveStatus(bool live, const std::string& leverage,
                                                        OVCompletionClosure completion) {
  std::weak_ptr<OVTradeAccountManager> weak = weak_from_this();
  const std::uint64_t generation = generation_;
  OVTradeAccountNetService::openMTAccountWithLiveStatus(
      std::string(live ? "LIVE" : "DEMO"), leverage, std::nullopt,
      [weak, generation, completion](const OVResponse& r) {
        auto self = weak.lock();
        const bool current = self && self->sameSession(generation);
        if (current && r.responseCode == 200) self->getMTAccountList(nullptr);
        if (completion) completion(r);
        if (current) self->p_tell(&OVTradeAccountManagerProtocol::onMTAccountManagerOpenUserInfoChanged);
      });
}

// Poll ---

void OVTradeAccountManager::p_addTimer() {
  if (timer_) return;
  std::weak_ptr<OVTradeAccountManager> weak = weak_from_this();
  timer_ = foundation::Timer::scheduledTimerWithTimeInterval(kPollInterval, true, [weak](foundation::Timer& timer) {
    if (auto self = weak.lock()) self->p_handlerTimer(&timer);
  });
}

void OVTradeAccountManager::p_removeTimer() {
  if (!timer_) return;
  timer_->invalidate();
  timer_.reset();
}

void OVTradeAccountManager::p_handlerTimer(foundation::Timer*) {
  if (!hasAccount()) return;
  asyncPositionAndCaipital();
  p_calcuteTotalProfit();
}

// The infrastructure reads the current account through OVSessionState; this manager answers it.
namespace {

// Hears the manager for one follower of the current account, while its owner lives.
class CurrentAccountFollower : public OVTradeAccountManagerProtocol {
 public:
  CurrentAccountFollower(std::weak_ptr<void> owner, std::function<void()> onChange)
      : owner_(std::move(owner)), onChange_(std::move(onChange)) {}
  void onMTAccountManagerCurrentAccountChanged() override {
    if (!owner_.expired() && onChange_) onChange_();
  }

 private:
  std::weak_ptr<void> owner_;
  std::function<void()> onChange_;
};

[[maybe_unused]] const bool kAccountAnswered = [] {
  OVSessionState::registerAccount({
      .currentAccountId = [] {
        const auto* account = OVTradeAccountManager::shardManager().currentAccount();
        return account ? account->accountId : std::string();
      },
      .followCurrentAccount = [](std::weak_ptr<void> owner, std::function<void()> onChange) {
        // The manager holds its listeners weakly; the followers are kept for the process.
        static auto* followers = new std::vector<std::shared_ptr<CurrentAccountFollower>>();
        auto follower = std::make_shared<CurrentAccountFollower>(std::move(owner), std::move(onChange));
        followers->push_back(follower);
        OVTradeAccountManager::shardManager().addDelegate(follower);
      },
  });
  return true;
}();

}  // namespace
