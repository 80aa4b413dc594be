#pragma once
// The coupon service: whether coupons or red packets can be received, and the claim of one reward
// by its id. Class operations only; each returns the started task and completes on the main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <optional>
#include <string>

class OVRedpackageNetService : public OVBaseNetwork {
 public:
  // GET "/redpackage/canReceive", no parameters; data {"canReceive": bool}.
  static QDLTask getRedPackageCanReceive(OVCompletionClosure completion);
  // POST "/redpackage/get" with "id" (the empty text for none); code 200 when the reward was claimed.
  static QDLTask getRedPacketWithId(const std::optional<std::string>& redPacketId, OVCompletionClosure completion);
};
