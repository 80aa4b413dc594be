#pragma once
// The one process-wide source of live prices: a single STOMP connection to the market push endpoint
// with two wildcard subscriptions (every symbol's quote and every currency's conversion rate, in the
// current account's price group). Each message becomes a push record handed, unfiltered and
// synchronously, to every listener; the socket keeps no quote state. One shared instance for the
// life of the process; main thread only (the push connection delivers there).

#include "UTIL/GCDMulticastDelegate.h"
#include "UTIL/SOCKET/OVMarketsWebSocketDelegate.h"
#include "UTIL/SOCKET/OVWebSocket.h"

#include <boost/json/value.hpp>

#include <memory>
#include <optional>
#include <string>
#include <string_view>

class OVMarketsSocket {
 public:
  static OVMarketsSocket& sharedInstance();

  // The shared instance is the application's; tests make their own.
  OVMarketsSocket() = default;
  ~OVMarketsSocket();
  OVMarketsSocket(const OVMarketsSocket&) = delete;
  OVMarketsSocket& operator=(const OVMarketsSocket&) = delete;

  // Listeners ---
  // Held weakly, called synchronously in registration order; no duplicate check. Let go on the main
  // thread: a tick takes no reference to each listener, so one that lets itself go while it hears
  // a quote or a rate must not touch itself afterwards (one let go before its turn is skipped).
  void addDelegate(const std::shared_ptr<OVMarketsWebSocketDelegate>& delegate);
  // Removes every registration of the listener; an absent one is ignored.
  void removeDelegate(const std::shared_ptr<OVMarketsWebSocketDelegate>& delegate);

  // Connection and price group ---
  // Opens the connection to the configured market push URL; a second call replaces it.
  void connect();
  // Switches the price group: absent or not text means the common prices. An unchanged group does
  // nothing; a new one drops every subscription and subscribes both topics in it.
  void updateGroup(const boost::json::value& groupId);
  void updateGroup(std::optional<std::string> groupId);

  // Subscriptions (the identifier, or none while not connected) ---
  void p_onSubAction();
  std::optional<std::string> subscribeAllLatestQuotation();
  std::string latestQuotationTopicWithCategoryCode(const std::optional<std::string>& categoryCode,
                                                   const std::optional<std::string>& symbolCode) const;
  std::optional<std::string> subscribeLatestQuotationTopicWithCategoryCode(const std::optional<std::string>& categoryCode,
                                                                            const std::optional<std::string>& symbolCode);
  std::optional<std::string> subscribeAllRateTopic();
  std::string allRateTopic() const;

  // Receiving: one message body of each topic; a body that is no JSON object reaches nobody.
  void p_onReceivedQuotationBody(std::string_view body);
  void p_onReceivedRateBody(std::string_view body);

  // Tests: closes the connection and forgets the price group, as before the first connect.
  void resetForTesting();

  // State ---
  const std::shared_ptr<OVWebSocket>& webSocket() const { return webSocket_; }
  const std::optional<std::string>& currentGroupId() const { return currentGroupId_; }

 private:
  void onConnected(OVWebSocket& socket, const net::NetworkError* error);
  // Drops the connection; its closures no longer report here.
  void p_close();
  bool hasGroup() const { return currentGroupId_ && !currentGroupId_->empty(); }

  std::shared_ptr<OVWebSocket> webSocket_;
  std::unique_ptr<GCDMulticastDelegate<OVMarketsWebSocketDelegate>> multiDelegate_;
  std::optional<std::string> currentGroupId_;  // absent until the first updateGroup
};
