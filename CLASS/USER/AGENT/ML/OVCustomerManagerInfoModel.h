#pragma once
// Stand-in for the personal account manager's record until the account-manager feature lands:
// the plain fields of "/crm/agent/info" (JSON keys equal the names). A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <cstdint>
#include <string>

struct OVCustomerManagerInfoModel : OVApplicationBaseModel {
  std::string agentId;
  std::string name;
  std::string profilePhoto;
  std::string workingYears;
  std::string overallRating;
  std::string responseTimelyRating;
  std::string attitudeRating;
  bool allowChange = false;
  std::int64_t agentUserId = 0;
  std::int64_t agentImUserId = 0;
};

BOOST_DESCRIBE_STRUCT(OVCustomerManagerInfoModel, (OVApplicationBaseModel),
                      (agentId, name, profilePhoto, workingYears, overallRating, responseTimelyRating, attitudeRating,
                       allowChange, agentUserId, agentImUserId))
