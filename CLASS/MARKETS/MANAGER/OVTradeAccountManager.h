#pragma once
// Stand-in for the trading-account manager until the trading core lands: only the current
// account, set by whoever knows it (tests, for now). One shared instance, main thread only.

#include <optional>
#include <string>

// Stand-in: the one field of a trading account read so far.
struct OVTradeAccountModel {
  std::string accountId;
};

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
