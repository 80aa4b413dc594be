#include "RUNINFO/OVApplicationIdentifiers.h"

#include "Foundation/NotificationCenter.h"
#include "NETWORK/NETWORK/OVNetWorkConfig.h"

OVApplicationIdentifiers& OVApplicationIdentifiers::shared() {
  static OVApplicationIdentifiers identifiers;
  return identifiers;
}

std::string OVApplicationIdentifiers::idfa() const {
  std::lock_guard lock(mutex_);
  return idfa_;
}
std::string OVApplicationIdentifiers::idfv() const {
  std::lock_guard lock(mutex_);
  return idfv_;
}
std::string OVApplicationIdentifiers::appsFlyerUID() const {
  std::lock_guard lock(mutex_);
  return appsFlyerUID_;
}

bool OVApplicationIdentifiers::store(std::string& field, const std::string& value) {
  std::lock_guard lock(mutex_);
  if (field == value) return false;
  field = value;
  return true;
}

void OVApplicationIdentifiers::setIdfa(const std::string& value) {
  if (store(idfa_, value)) foundation::NotificationCenter::defaultCenter().post("kIDFADidChangeNotification");
}
void OVApplicationIdentifiers::setIdfv(const std::string& value) {
  if (store(idfv_, value)) OVNetWorkConfig::resetGeneralDeviceInfoHeaderFiled();
}
void OVApplicationIdentifiers::setAppsFlyerUID(const std::string& value) {
  if (store(appsFlyerUID_, value)) OVNetWorkConfig::resetGeneralDeviceInfoHeaderFiled();
}
