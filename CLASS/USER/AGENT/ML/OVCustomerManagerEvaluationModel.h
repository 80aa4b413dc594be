#pragma once
// The customer's current evaluation of the account manager as "/crm/agent/evaluation" answers it:
// texts whose JSON keys equal the names; "image" joins the photo addresses with ",". A plain
// model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVCustomerManagerEvaluationModel : OVApplicationBaseModel {
  std::string agentId;
  std::string name;
  std::string responseTimelyRating;
  std::string attitudeRating;
  std::string content;
  std::string image;
};

BOOST_DESCRIBE_STRUCT(OVCustomerManagerEvaluationModel, (OVApplicationBaseModel),
                      (agentId, name, responseTimelyRating, attitudeRating, content, image))
