#include "TOPUP/ML/OVApplicationPathwayModel.h"

#include "TOPUP/ML/OVApplicationTopupHelper.h"

int64_t OVApplicationPathwayModel::u_Type() const { return OVApplicationTopupHelper::channelTypeWithChannel(type); }

int64_t OVApplicationPathwayModel::u_openType() const {
  return OVApplicationTopupHelper::channelOpenTypeWithOpenTyp(openType);
}
