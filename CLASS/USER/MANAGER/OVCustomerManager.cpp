#include "USER/MANAGER/OVCustomerManager.h"

OVCustomerManager& OVCustomerManager::sharedManager() {
  static OVCustomerManager manager;
  return manager;
}

std::string OVCustomerManager::imUserId() const { return std::to_string(imUserId_); }
