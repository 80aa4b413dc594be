#pragma once
// The customer's personal account manager as "/crm/agent/info" answers it (JSON keys equal the
// names), with the contact channels the client knows derived from the ones received. A plain
// model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"
#include "RUNINFO/OVSupportModel.h"

#include <boost/json/value.hpp>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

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
  boost::json::value contactInfo;  // the list as received (null when absent)

  // The received channels of a known type, in the server's order; set only from a non-empty list.
  std::optional<std::vector<OVSupportModel>> u_contactInfo;

  // Keeps the list and derives the known channels, as a mapping does.
  void setContactInfo(boost::json::value list);
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};

BOOST_DESCRIBE_STRUCT(OVCustomerManagerInfoModel, (OVApplicationBaseModel),
                      (agentId, name, profilePhoto, workingYears, overallRating, responseTimelyRating, attitudeRating,
                       allowChange, agentUserId, agentImUserId, contactInfo))
