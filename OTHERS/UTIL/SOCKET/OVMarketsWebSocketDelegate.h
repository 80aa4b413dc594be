#pragma once
// What a listener of the market push socket hears. Every operation is optional (empty bodies), so a
// listener overrides only what it uses. Called synchronously on the main thread, in registration
// order; a listener gets every tick of every symbol and must return quickly for those it does not show.

#include "Network/NetworkError.h"
#include "UTIL/SOCKET/OVLatestMarketModel.h"
#include "UTIL/SOCKET/OVLatestRateModel.h"

class OVMarketsWebSocketDelegate {
 public:
  virtual ~OVMarketsWebSocketDelegate() = default;

  // Declared for listeners; the socket itself never sends it.
  virtual void socket_onDeviceNetOrAcvivityStatusChanged() {}
  // After every completed connection attempt: whether the connection is up, and the attempt's error.
  virtual void socket_onQuotationSocketConnectChanged(bool /*connected*/, const net::NetworkError* /*error*/) {}
  virtual void socket_onReceivedLatestQuotation(const OVLatestMarketModel& /*model*/) {}
  virtual void socket_onReceivedLatestRate(const OVLatestRateModel& /*model*/) {}
};
