#pragma once
// The transport for requests whose encrypted pair travels as a JSON object: the HTTP wrapper with
// the JSON request encoding and a 15-second time-out. One instance for the process; any thread.

#include "UTIL/QDLNetWorkManager/QDLNetWorkManager.h"

class OVNetworkJsonManager : public QDLNetWorkManager {
 public:
  static constexpr double kTimeOut = 15;
  static OVNetworkJsonManager& sharedInstance();
  OVNetworkJsonManager();
};
