#pragma once
// Whether the device has a route to the internet, and a notification when that changes: the
// "kReachabilityChangedNotification" notification, posted on the main thread with the monitor as its
// object. Monitors are made by reachabilityForInternetConnection() (the Linux route monitor unless a
// test installed another maker) and used on the main thread.

#include <functional>
#include <memory>

namespace net {

inline constexpr const char* kReachabilityChangedNotification = "kReachabilityChangedNotification";

class Reachability : public std::enable_shared_from_this<Reachability> {
 public:
  using Maker = std::function<std::shared_ptr<Reachability>()>;

  static std::shared_ptr<Reachability> reachabilityForInternetConnection();
  // Replaces the maker (an empty one restores the Linux monitor); returns the previous one.
  static Maker setMaker(Maker maker);

  Reachability() = default;
  Reachability(const Reachability&) = delete;
  Reachability& operator=(const Reachability&) = delete;
  virtual ~Reachability() = default;

  // Starts posting change notifications; false when the monitor cannot watch.
  virtual bool startNotifier() = 0;
  virtual void stopNotifier() = 0;
  virtual bool isReachable() const = 0;

 protected:
  // Posts the change notification with this monitor as its object. Main thread.
  void postChange();
};

}  // namespace net
