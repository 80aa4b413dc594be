#pragma once
// A community of "/association/list" with its id, name and the user's join status ("JOINED" once
// the user joined; any other text, or none, is not joined). A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVSocialListModel : OVApplicationBaseModel {
  std::string id;
  std::string name;
  std::string status;

  // Exact and case-sensitive, like the system's other status flags.
  bool u_status() const { return status == "JOINED"; }
};

BOOST_DESCRIBE_STRUCT(OVSocialListModel, (OVApplicationBaseModel), (id, name, status))
