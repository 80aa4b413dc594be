#pragma once
// One entry of a push connection's subscription registry: the STOMP subscription of one topic and
// the subscribers that share it, each with its own handle and message closure. Owned by the
// registry of its OVWebSocket; main thread only.

#include "Network/StompClient.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class OVWebSocket;

class OVSubscribeTask {
 public:
  using MessageHandler = std::function<void(OVWebSocket& socket, const stomp::MessageHeaders& headers, const std::string& body)>;

  struct Subscriber {
    std::string handle;
    MessageHandler handler;
    bool released = false;  // the closure may be running: it is skipped, not destroyed
  };

  // The first subscriber's handle is the STOMP subscription's identifier.
  OVSubscribeTask(std::string topic, std::shared_ptr<stomp::Subscription> stopSub, MessageHandler firstHandler);
  static std::shared_ptr<OVSubscribeTask> initWithTopic(std::string topic, std::shared_ptr<stomp::Subscription> stopSub,
                                                        MessageHandler firstHandler);
  OVSubscribeTask(const OVSubscribeTask&) = delete;
  OVSubscribeTask& operator=(const OVSubscribeTask&) = delete;

  // Reference counting ---
  // A further subscriber; returns its own handle.
  std::string reference(MessageHandler handler);
  // Releases the subscriber with `handle`; false when it holds no such subscriber.
  bool cancleReference(const std::string& handle);
  bool holds(const std::string& handle) const;

  // Delivery ---
  // Every subscriber's closure, in subscription order; one released meanwhile is skipped.
  void deliver(OVWebSocket& socket, const stomp::MessageHeaders& headers, const std::string& body);

  std::string topic;
  std::string taskIdentifer;
  std::shared_ptr<stomp::Subscription> stompSubTask;
  std::int64_t count = 1;

 private:
  std::vector<std::shared_ptr<Subscriber>> subscribers_;
  std::uint64_t handedOut_ = 1;
};
