#pragma once
// The inviter's own referral data as "/activity/invite/inviterData" answers it: the personal invite
// link is all any screen reads. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVApplicationInviterDataModel : OVApplicationBaseModel {
  std::string inviteAddress;  // the user's personal invite link
};

BOOST_DESCRIBE_STRUCT(OVApplicationInviterDataModel, (OVApplicationBaseModel), (inviteAddress))
