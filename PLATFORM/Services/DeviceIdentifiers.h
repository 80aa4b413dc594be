#pragma once
// The device's vendor and advertising identifiers and the tracking authorisation, as the
// platform gives them: identifiers are random UUID texts kept in the defaults store for the
// installation; the advertising identifier is all zeros unless tracking is authorised. The
// headless platform answers the tracking question with $VUVUZ_TRACKING_ANSWER ("authorized",
// else denied). Main thread only.

#include <functional>
#include <string>

class DeviceIdentifiers {
 public:
  enum TrackingStatus { NotDetermined = 0, Restricted = 1, Denied = 2, Authorized = 3 };

  DeviceIdentifiers() = delete;

  static std::string identifierForVendor();
  static std::string advertisingIdentifier();

  static TrackingStatus trackingAuthorizationStatus();
  // Asks once; the answer is stored and `completion` runs on a later turn of the main queue.
  static void requestTrackingAuthorization(std::function<void(TrackingStatus)> completion);

  // A random UUID text stored under `key` on first use.
  static std::string storedIdentifier(const std::string& key);
};
