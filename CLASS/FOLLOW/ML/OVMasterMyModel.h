#pragma once
// The signed-in user's own master state as "/follow/master/mine" answers it: whether the user is
// a master now, and whether automatic follow (the user's switch "AUTO_FOLLOW_ORDER") is on. The
// user-information refresh keeps it on the user model, which answers NO for both without it. A
// plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

struct OVMasterMyModel : OVApplicationBaseModel {
  bool master = false;
  bool autoFollowFlag = false;
};

BOOST_DESCRIBE_STRUCT(OVMasterMyModel, (OVApplicationBaseModel), (master, autoFollowFlag))
