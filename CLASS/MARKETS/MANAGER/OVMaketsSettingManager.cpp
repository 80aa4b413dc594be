#include "MARKETS/MANAGER/OVMaketsSettingManager.h"

OVMaketsSettingManager& OVMaketsSettingManager::shared() {
  static OVMaketsSettingManager manager;
  return manager;
}
