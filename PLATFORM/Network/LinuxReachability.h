#pragma once
// Reachability on Linux: the internet is reachable while the kernel has a default route (IPv4 or
// IPv6) on an interface other than loopback. A netlink socket on the NetworkThread hears route and
// link changes; each one re-reads the routes there and, when the answer changed, the main thread
// updates the flag and posts the change notification. Created and used on the main thread.

#include "Network/Reachability.h"

#include <atomic>
#include <memory>
#include <string_view>

namespace net {

// The route tables as the kernel prints them in /proc/net/route and /proc/net/ipv6_route.
bool hasDefaultRoute(std::string_view ipv4Routes, std::string_view ipv6Routes);

class LinuxReachability final : public Reachability {
 public:
  static std::shared_ptr<LinuxReachability> create();
  ~LinuxReachability() override;

  bool startNotifier() override;
  void stopNotifier() override;
  bool isReachable() const override { return reachable_; }

 private:
  struct Watcher;
  LinuxReachability() = default;
  void changed(bool reachable);

  bool reachable_ = false;
  std::shared_ptr<Watcher> watcher_;
};

}  // namespace net
