#include "MARKETS/MANAGER/OVTradeAccountManager.h"

OVTradeAccountManager& OVTradeAccountManager::shardManager() {
  static OVTradeAccountManager manager;
  return manager;
}

void OVTradeAccountManager::asyncPositionAndCaipital() {
  if (currentAccount_ && currentAccount_->isDemoExpiredAccount()) return;
  ++refreshesStandIn;
}

void OVTradeAccountManager::doOpenLiveAccoutOnController(ui::NavigationController*) { ++liveOpeningsStandIn; }
void OVTradeAccountManager::doOpenDemoAccountOnController(ui::NavigationController*) { ++demoOpeningsStandIn; }
