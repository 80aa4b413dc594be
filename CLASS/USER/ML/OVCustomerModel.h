#pragma once
// The signed-in user's record, from "/user/info" ("id" maps to userId) completed by the session's
// merge with the master profile, the VIP state and the chat identity. Published by the session
// manager as a new object each time; readers never see it change. A plain model; main thread.

#include "CHAT/ML/DATA/OVIMImUserInfoModel.h"
#include "FOLLOW/ML/OVMasterMyModel.h"
#include "NETWORK/OVApplicationBaseModel.h"

#include <memory>
#include <string>

struct OVCustomerModel : OVApplicationBaseModel {
  std::string nickname;
  std::string mobile;
  std::string profilePhoto;
  std::string email;
  std::string regionCode;
  std::string regionDesc;
  std::string name;
  std::string documentNo;
  std::string documentType;
  std::string userId;
  // Set by the merge, whatever "/user/info" holds under the same names.
  std::shared_ptr<OVMasterMyModel> geniusInfo;
  std::shared_ptr<OVIMImUserInfoModel> imUserInfo;
  bool vip = false;
  bool trial = false;
  double trialEndTime = 0;  // seconds since 1970

  static foundation::ModelKeyTable mappingTable() { return {{"userId", {"id"}}}; }

  bool master() const { return geniusInfo && geniusInfo->master; }
  bool autoFollowFlag() const { return geniusInfo && geniusInfo->autoFollowFlag; }
  // A VIP trial that has not ended yet.
  bool u_trail() const;
};

BOOST_DESCRIBE_STRUCT(OVCustomerModel, (OVApplicationBaseModel),
                      (nickname, mobile, profilePhoto, email, regionCode, regionDesc, name, documentNo, documentType,
                       userId, geniusInfo, imUserInfo, vip, trial, trialEndTime))

// The user's tags ("/user/tag").
struct OVCustomerTagModel : OVApplicationBaseModel {
  bool finishFirstDeposit = false;
  bool openLiveAccount = false;
};

BOOST_DESCRIBE_STRUCT(OVCustomerTagModel, (OVApplicationBaseModel), (finishFirstDeposit, openLiveAccount))
