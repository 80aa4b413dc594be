#include "USER/ME/MANAGER/OVIntroducerManager.h"

OVIntroducerManager& OVIntroducerManager::shared() {
  static OVIntroducerManager manager;
  return manager;
}

void OVIntroducerManager::reset() { ++shared().resetsStandIn; }
