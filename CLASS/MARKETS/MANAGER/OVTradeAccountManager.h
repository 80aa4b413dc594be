#pragma once
// Stand-in for the trading-account manager until the trading core lands: only the current
// account, set by whoever knows it (tests, for now). One shared instance, main thread only.

#include "ACCOUNT/ML/OVTradeAccountModel.h"

#include <optional>
#include <string>

class OVTradeAccountManager {
 public:
  static OVTradeAccountManager& shardManager();

  const std::optional<OVTradeAccountModel>& currentAccount() const { return currentAccount_; }
  // Stand-in only.
  void setCurrentAccountStandIn(std::optional<OVTradeAccountModel> account) { currentAccount_ = std::move(account); }

  OVTradeAccountManager(const OVTradeAccountManager&) = delete;
  OVTradeAccountManager& operator=(const OVTradeAccountManager&) = delete;

 private:
  OVTradeAccountManager() = default;
  std::optional<OVTradeAccountModel> currentAccount_;
};
