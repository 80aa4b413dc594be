#pragma once
// One STOMP connection over one WebSocket to one URL, for the lifetime of its owner (the quote feed,
// the chat feeds, a live room). It connects when created, reconnects with a doubling back-off while
// the network is reachable and whenever the application becomes active (at once only after a
// connection that lived a few seconds or carried a message), and lets several subscribers
// share one STOMP subscription per topic: each gets its own handle and every message, and the
// UNSUBSCRIBE goes out when the last one releases. Main thread only; all closures run there.

#include "Network/NetworkError.h"
#include "Network/Reachability.h"
#include "Network/StompClient.h"
#include "UTIL/SOCKET/OVSubscribeTask.h"

#include "Foundation/NotificationCenter.h"

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace foundation {
class Timer;
}

class OVWebSocket final : public stomp::ClientListener, public std::enable_shared_from_this<OVWebSocket> {
 public:
  // The CONNECTED frame's headers and body on success; neither, and the error, when an attempt fails.
  using ConnectBlock = std::function<void(OVWebSocket& socket, const stomp::Headers* headers, const std::string* body,
                                          const net::NetworkError* error)>;
  using StatusBlock = std::function<void(bool connected, const net::NetworkError* error)>;
  using MessageHandler = OVSubscribeTask::MessageHandler;
  // The session's bearer token, empty when nobody is signed in; read at every attempt.
  using TokenProvider = std::function<std::string()>;

  // Creation and lifetime ---
  // Starts the first attempt, then watches activation and reachability.
  static std::shared_ptr<OVWebSocket> initAndConnectWebSocket(std::string url, std::optional<stomp::Headers> headers,
                                                              ConnectBlock connectBlock);
  OVWebSocket(const OVWebSocket&) = delete;
  OVWebSocket& operator=(const OVWebSocket&) = delete;
  ~OVWebSocket() override;

  // Process-wide: where the CONNECT frame's "Authorization" comes from (the session manager).
  static void setTokenProvider(TokenProvider provider);

  // Subscriptions ---
  // The subscriber's own handle, or none when not connected (which also starts the back-off).
  std::optional<std::string> subscribeTo(const std::string& topic, MessageHandler messageHandler);
  std::optional<std::string> subscribeTo(const std::string& topic, const stomp::Headers& headers, MessageHandler messageHandler);
  // Releases one subscriber; unknown, stale or empty handles are ignored.
  void unSubscribe(const std::optional<std::string>& identifier);
  // Ends every STOMP subscription and empties the registry.
  void unSubscribeeAll();
  void sendTo(const std::string& destination, const stomp::Headers& headers, std::string body);

  // Connection ---
  void disconnect();
  void reconnect();
  bool connected() const { return stompClient_ && stompClient_->connected(); }

  // State, for owners and tests ---
  const std::string& socketUrl() const { return socketUrl_; }
  bool isConnecting() const { return isConnecting_; }
  double reConnectTime() const { return reConnectTime_; }
  // When the pending reconnection attempt falls due (Clock::now() scale); none when none is pending.
  std::optional<double> nextAttemptDue() const;
  const std::vector<std::shared_ptr<OVSubscribeTask>>& subTaskArray() const { return subTaskArray_; }
  const std::shared_ptr<stomp::Client>& stompClient() const { return stompClient_; }
  const std::shared_ptr<net::Reachability>& reachability() const { return reachability_; }

  ConnectBlock connectBlock;
  StatusBlock onStatusChangeBlock;

 private:
  OVWebSocket(std::string url, std::optional<stomp::Headers> headers, ConnectBlock block);

  void createAndConnectWebSocket();
  void attemptEnded(const stomp::Client* client, const stomp::Frame* frame, const net::NetworkError* error);
  void stompClientDidCloseSocket(stomp::Client& client, const net::NetworkError* error) override;
  void p_handleReachlibityChange(const foundation::Notification& notification);
  // The application ends: DISCONNECT, and no attempt after.
  void p_closeForGood();
  std::shared_ptr<OVSubscribeTask> subTaskWithTopic(const std::string& topic) const;
  std::shared_ptr<OVSubscribeTask> subTaskWithTaskIdentifer(const std::string& identifier) const;

  std::string socketUrl_;
  std::optional<stomp::Headers> socketHeaderDic_;
  std::vector<std::shared_ptr<OVSubscribeTask>> subTaskArray_;
  std::shared_ptr<stomp::Client> stompClient_;
  double reConnectTime_ = 0;
  // The back-off state when the current connection came up, taken up again if it dies unproven:
  // before kProvenAfterSeconds and without a message.
  static constexpr double kProvenAfterSeconds = 5;
  double backOffBeforeConnection_ = 0;
  double connectedAt_ = 0;
  bool deliveredSinceConnected_ = false;
  bool connectionUp_ = false;  // a CONNECTED came and its socket has not closed yet
  std::shared_ptr<net::Reachability> reachability_;
  bool isConnecting_ = false;
  std::shared_ptr<foundation::Timer> reconnectTimer_;  // the one pending attempt, if any
  foundation::NotificationCenter::Token activeToken_, reachabilityToken_, terminateToken_;
  bool closedForGood_ = false;
};
