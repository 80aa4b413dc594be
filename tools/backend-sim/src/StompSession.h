#pragma once
// One STOMP 1.2 session on a push endpoint, apart from the socket: takes each WebSocket message's
// bytes, answers CONNECT/STOMP, SUBSCRIBE, UNSUBSCRIBE, SEND and DISCONNECT, checks who may
// subscribe to what, and hands frames to its transport. Created by the WebSocket connection that
// owns it (shared, so the broker can hold it weakly); I/O thread only.

#include "DemoWorld.h"
#include "StompBroker.h"

#include "Network/StompFrame.h"

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>

namespace sim {

enum class Endpoint { Market, Front, Im };
std::optional<Endpoint> endpointForPath(std::string_view path);

class StompSession : public std::enable_shared_from_this<StompSession> {
 public:
  struct Transport {
    std::function<void(std::string)> send;  // one frame, or a heart-beat
    std::function<void()> close;            // after the frames already sent
    // Negotiated intervals in ms (0 = none): how often to send, how long the peer may stay silent.
    std::function<void(int sendEveryMs, int peerWithinMs)> startHeartBeats;
  };
  struct HeartBeatOffer {
    int canSendMs = 10000;   // our smallest sending interval
    int wantRecvMs = 10000;  // how often we want the peer's heart-beats
  };

  StompSession(Endpoint endpoint, StompBroker& broker, DemoWorld& world, HeartBeatOffer offer,
               std::optional<std::string> upgradeAuthorization, Transport transport, std::string sessionId);
  StompSession(const StompSession&) = delete;
  StompSession& operator=(const StompSession&) = delete;
  ~StompSession();

  void onMessage(std::string_view bytes);
  void deliver(const std::string& destination, const std::string& subscription, const std::string& messageId,
               const std::string& body);
  void detach();  // the socket is gone: forget the subscriptions
  void drop();    // closes the socket without a frame, as a network drop would

  bool connected() const { return connected_; }
  bool closed() const { return closed_; }
  const std::string& userId() const { return userId_; }

 private:
  void handle(stomp::Frame frame);
  void onConnect(const stomp::Frame& frame);
  void onSubscribe(const stomp::Frame& frame);
  void onSend(const stomp::Frame& frame);
  void receipt(const stomp::Frame& frame);
  void error(const std::string& message, const std::string& detail, const stomp::Frame* cause = nullptr);
  std::string mayUse(const std::string& destination, bool forSend) const;  // empty when allowed

  Endpoint endpoint_;
  StompBroker& broker_;
  DemoWorld& world_;
  HeartBeatOffer offer_;
  std::optional<std::string> upgradeAuthorization_;
  Transport transport_;
  std::string sessionId_;
  stomp::Decoder decoder_;
  bool connected_ = false;
  bool closed_ = false;
  std::string userId_;
  std::set<std::string> subscriptionIds_;
};

}  // namespace sim
