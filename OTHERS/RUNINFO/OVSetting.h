#pragma once
// The run-time settings record: application type, the three back-end base URLs, the App Store
// identifier and the phone and password limits. Built from the built-in table; replaced whole,
// never changed field by field. A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>

struct OVSetting : OVApplicationBaseModel {
  std::string appType;
  std::string appstoreID;
  std::string market_socketUrl;  // "wss://host", no trailing "/"
  std::string frontDomain;       // "https://host", no trailing "/"
  std::string webDomain;         // ends with "/"
  std::int64_t phoneLength = 0;
  std::int64_t minPwdLength = 0;
  std::int64_t maxPwdLength = 0;
};

BOOST_DESCRIBE_STRUCT(OVSetting, (OVApplicationBaseModel),
                      (appType, appstoreID, market_socketUrl, frontDomain, webDomain, phoneLength, minPwdLength,
                       maxPwdLength))
