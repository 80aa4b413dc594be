#pragma once
// What a listener of the trading-account manager hears. Every operation is optional (empty
// bodies). Calls are queued on the main queue, so they run after the manager's own operation has
// finished, in the order sent and in registration order. Models passed are the manager's own live
// objects, not copies.

#include "ACCOUNT/ML/OVTradeCapitalModel.h"
#include "TRADE/ML/OVTradePositionModel.h"

#include <memory>
#include <optional>
#include <vector>

using OVTradePositionList = std::vector<std::shared_ptr<OVTradePositionModel>>;

class OVTradeAccountManagerProtocol {
 public:
  virtual ~OVTradeAccountManagerProtocol() = default;

  // The account list (and so possibly the current account) was refreshed, or the user signed out.
  virtual void onMTAccountManagerCurrentAccountChanged() {}
  // The account list, the opening info or the identity status was refreshed, or the user signed out.
  virtual void onMTAccountManagerOpenAccountStatusChanged() {}
  // The opening info or identity status was refreshed, an opening was answered, or the user signed out.
  virtual void onMTAccountManagerOpenUserInfoChanged() {}
  // The capital was fetched, recomputed or cleared (none).
  virtual void onMTAccountManagerCapitalChanged(const std::shared_ptr<OVTradeCapitalModel>& /*capital*/) {}
  // The position list was fetched, edited or cleared (possibly empty, or none).
  virtual void onMTAccountManagerPositionListChanged(const std::optional<OVTradePositionList>& /*positions*/) {}
  // One position was recomputed from a push.
  virtual void onMTAccountManagerPositionChanged(const std::shared_ptr<OVTradePositionModel>& /*position*/) {}
};
