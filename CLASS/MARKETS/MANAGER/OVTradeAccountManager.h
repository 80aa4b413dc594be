#pragma once
// Stand-in for the trading-account manager until the trading core lands: only the current
// account, set by whoever knows it (tests, for now). One shared instance, main thread only.

#include "ACCOUNT/ML/OVTradeAccountModel.h"
#include "UTIL/GCDMulticastDelegate.h"

#include <memory>
#include <optional>
#include <string>

// Listener of the trading-account manager; called on the main queue.
class OVTradeAccountManagerProtocol {
 public:
  virtual ~OVTradeAccountManagerProtocol() = default;
  virtual void onMTAccountManagerOpenAccountStatusChanged() {}
  virtual void onMTAccountManagerOpenUserInfoChanged() {}
  virtual void onMTAccountManagerCurrentAccountChanged() {}
};

class OVTradeAccountManager {
 public:
  static OVTradeAccountManager& shardManager();

  const std::optional<OVTradeAccountModel>& currentAccount() const { return currentAccount_; }
  // Stand-in only.
  void setCurrentAccountStandIn(std::optional<OVTradeAccountModel> account) { currentAccount_ = std::move(account); }

  // Stand-in: a usable account is any current account.
  bool hasAccount() const { return currentAccount_.has_value(); }

  void addDelegate(const std::shared_ptr<OVTradeAccountManagerProtocol>& delegate) {
    delegates_.addDelegate(delegate, &dispatch::main());
  }
  void removeDelegate(const std::shared_ptr<OVTradeAccountManagerProtocol>& delegate) {
    delegates_.removeDelegate(delegate);
  }
  // Stand-in only: tells the listeners that the account state changed.
  void announceOpenAccountStatusChangedStandIn() {
    delegates_.call(&OVTradeAccountManagerProtocol::onMTAccountManagerOpenAccountStatusChanged);
  }

  OVTradeAccountManager(const OVTradeAccountManager&) = delete;
  OVTradeAccountManager& operator=(const OVTradeAccountManager&) = delete;

 private:
  OVTradeAccountManager() = default;
  std::optional<OVTradeAccountModel> currentAccount_;
  GCDMulticastDelegate<OVTradeAccountManagerProtocol> delegates_;
};
