#pragma once
// The user's identity-verification state as "/user/info/identity/status" answers it. Held by the
// trading-account manager, which reads only `status`. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVApplicationKycInfoModel : OVApplicationBaseModel {
  std::string status;  // "APPROVED", "PENDING_REVIEW", "REJECTED"; anything else: not started
  std::string bonus;
  std::string rejectReason;
};

BOOST_DESCRIBE_STRUCT(OVApplicationKycInfoModel, (OVApplicationBaseModel), (status, bonus, rejectReason))
