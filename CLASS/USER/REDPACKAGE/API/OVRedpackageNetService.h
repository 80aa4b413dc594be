#pragma once
// Stand-in for the coupon service until it lands: only the calls the session manager makes. Class operations
// only; completions on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

class OVRedpackageNetService : public OVBaseNetwork {
 public:
  // GET "/redpackage/canReceive": whether coupons can be received.
  static QDLTask getRedPackageCanReceive(OVCompletionClosure completion);
  // POST "/redpackage/get" with "id" (stand-in until the coupons land: OVRedpackageNetServiceGet.cpp).
  static QDLTask getRedPacketWithId(const std::string& redPacketId, OVCompletionClosure completion);
};
