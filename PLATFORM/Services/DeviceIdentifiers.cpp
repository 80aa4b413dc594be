#include "Services/DeviceIdentifiers.h"

#include <cstdlib>
#include <random>

#include "Foundation/Dispatch.h"
#include "Foundation/UserDefaults.h"
#include "Services/KitJournal.h"

namespace {

constexpr const char* kStatusKey = "platform.trackingAuthorizationStatus";

std::string randomUUID() {
  std::random_device device;
  std::uniform_int_distribution<int> hex(0, 15);
  std::string text;
  for (int i = 0; i < 32; ++i) {
    if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
    text += "0123456789ABCDEF"[hex(device)];
  }
  return text;
}

}  // namespace

std::string DeviceIdentifiers::storedIdentifier(const std::string& key) {
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  if (auto stored = defaults.stringForKey(key); stored && !stored->empty()) return *stored;
  std::string id = randomUUID();
  defaults.setString(id, key);
  return id;
}

std::string DeviceIdentifiers::identifierForVendor() {
  return storedIdentifier("platform.identifierForVendor");
}

std::string DeviceIdentifiers::advertisingIdentifier() {
  if (trackingAuthorizationStatus() != Authorized) return "00000000-0000-0000-0000-000000000000";
  return storedIdentifier("platform.advertisingIdentifier");
}

DeviceIdentifiers::TrackingStatus DeviceIdentifiers::trackingAuthorizationStatus() {
  const auto value = foundation::UserDefaults::standardUserDefaults().integerForKey(kStatusKey);
  return value >= Restricted && value <= Authorized ? static_cast<TrackingStatus>(value) : NotDetermined;
}

void DeviceIdentifiers::requestTrackingAuthorization(std::function<void(TrackingStatus)> completion) {
  KitJournal::note("tracking.request");
  const char* answer = std::getenv("VUVUZ_TRACKING_ANSWER");
  const TrackingStatus status = answer && std::string(answer) == "authorized" ? Authorized : Denied;
  foundation::UserDefaults::standardUserDefaults().setInteger(status, kStatusKey);
  dispatch::main().async([status, completion = std::move(completion)] {
    if (completion) completion(status);
  });
}
