#pragma once
// Stand-in for a social community of "/association/list" until the community rewards land: its
// id, name and joining status ("JOINED" once the user joined). A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVSocialListModel : OVApplicationBaseModel {
  std::string id;
  std::string name;
  std::string status;

  bool u_status() const { return status == "JOINED"; }
};

BOOST_DESCRIBE_STRUCT(OVSocialListModel, (OVApplicationBaseModel), (id, name, status))
