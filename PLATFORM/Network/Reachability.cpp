#include "Network/Reachability.h"

#include "Foundation/NotificationCenter.h"
#include "Network/LinuxReachability.h"

#include <mutex>

namespace net {

namespace {
std::mutex makerMutex;
Reachability::Maker& installedMaker() {
  static Reachability::Maker maker;
  return maker;
}
}  // namespace

std::shared_ptr<Reachability> Reachability::reachabilityForInternetConnection() {
  Maker maker;
  {
    std::lock_guard lock(makerMutex);
    maker = installedMaker();
  }
  if (maker) return maker();
  return LinuxReachability::create();
}

Reachability::Maker Reachability::setMaker(Maker maker) {
  std::lock_guard lock(makerMutex);
  return std::exchange(installedMaker(), std::move(maker));
}

void Reachability::postChange() {
  foundation::NotificationCenter::defaultCenter().post(kReachabilityChangedNotification, shared_from_this());
}

}  // namespace net
