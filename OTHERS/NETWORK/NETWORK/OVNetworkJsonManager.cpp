#include "NETWORK/NETWORK/OVNetworkJsonManager.h"

OVNetworkJsonManager::OVNetworkJsonManager() { setRequestSerializer(QDLRequestSerializer::Json); }

OVNetworkJsonManager& OVNetworkJsonManager::sharedInstance() {
  static const std::shared_ptr<OVNetworkJsonManager> sharedNetManaager = [] {
    auto manager = std::make_shared<OVNetworkJsonManager>();
    manager->setTimeOutInterval(kTimeOut);
    return manager;
  }();
  return *sharedNetManaager;
}
