#include "USER/ME/MANAGER/OVIntroducerManager.h"

OVIntroducerManager& OVIntroducerManager::shared() {
  static OVIntroducerManager manager;
  return manager;
}

void OVIntroducerManager::reset() { ++shared().resetsStandIn; }

void OVIntroducerManager::addView(const std::shared_ptr<OVIntroducerView>& view) {
  shared().viewsStandIn.push_back(view);
}
