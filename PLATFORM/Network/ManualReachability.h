#pragma once
// A reachability monitor that tests flip by hand: setReachable() changes the answer and, when it
// changed and the notifier runs, posts the change notification at once. Main thread only.

#include "Network/Reachability.h"

namespace net {

class ManualReachability final : public Reachability {
 public:
  explicit ManualReachability(bool reachable = true) : reachable_(reachable) {}

  bool startNotifier() override {
    notifying_ = true;
    return true;
  }
  void stopNotifier() override { notifying_ = false; }
  bool isReachable() const override { return reachable_; }

  void setReachable(bool reachable) {
    if (reachable == reachable_) return;
    reachable_ = reachable;
    if (notifying_) postChange();
  }

 private:
  bool reachable_;
  bool notifying_ = false;
};

}  // namespace net
