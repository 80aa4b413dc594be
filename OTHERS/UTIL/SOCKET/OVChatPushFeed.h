#pragma once
// The listener side shared by the two chat subscribers: each frame's body is mapped onto `Model` and
// handed to every listener's `Operation`, synchronously, in registration order; a body that is no
// JSON object reaches nobody. `Subscriber` is the concrete class; its one shared instance is made
// on first use and never released. Main thread only.

#include "Foundation/ModelMapping.h"
#include "UTIL/GCDMulticastDelegate.h"
#include "UTIL/SOCKET/OVChatPushSubscriber.h"

#include <cstdlib>
#include <memory>
#include <string>

template <class Subscriber, class Listener, class Model, void (Listener::*Operation)(const Model&)>
class OVChatPushFeed : public OVChatPushSubscriber {
 public:
  static Subscriber& sharedInstance() {
    // Never released: the push connection and the account manager may call it until the process ends.
    // The holder itself is what the static keeps, so the instance stays reachable (no leak at exit).
    static std::shared_ptr<Subscriber>* const held = [] {
      auto* holder = new std::shared_ptr<Subscriber>(new Subscriber());
      followAccountChanges(*holder);
      // The connection closes before the process's statics go, which its threads and closures use.
      std::atexit([] { sharedInstance().unsubscribeAndDisconnect(); });
      return holder;
    }();
    return **held;
  }

  // Listeners (held weakly, called at once; one added or removed during a delivery counts from the
  // next delivery) ---
  void addDelegate(const std::shared_ptr<Listener>& delegate) {
    if (!multiDelegate_) multiDelegate_ = std::make_unique<GCDMulticastDelegate<Listener>>();
    multiDelegate_->addDelegate(delegate, nullptr);
  }
  void removeDelegate(const std::shared_ptr<Listener>& delegate) {
    if (multiDelegate_) multiDelegate_->removeDelegate(delegate);
  }

  // Receiving: one frame's body ---
  void p_onReceiveBody(const std::string& body) override {
    const auto payload = foundation::modelFromJsonText<Model>(body);
    if (!payload || !multiDelegate_) return;
    multiDelegate_->call(Operation, *payload);
  }

 protected:
  using OVChatPushSubscriber::OVChatPushSubscriber;

 private:
  std::unique_ptr<GCDMulticastDelegate<Listener>> multiDelegate_;
};
