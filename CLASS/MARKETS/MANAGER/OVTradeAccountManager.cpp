#include "MARKETS/MANAGER/OVTradeAccountManager.h"

OVTradeAccountManager& OVTradeAccountManager::shardManager() {
  static OVTradeAccountManager manager;
  return manager;
}
