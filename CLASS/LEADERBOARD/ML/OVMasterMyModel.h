#pragma once
// Stand-in for the user's own master profile until the masters feature lands: the two flags the
// session reads. A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

struct OVMasterMyModel : OVApplicationBaseModel {
  bool master = false;
  bool autoFollowFlag = false;
};

BOOST_DESCRIBE_STRUCT(OVMasterMyModel, (OVApplicationBaseModel), (master, autoFollowFlag))
