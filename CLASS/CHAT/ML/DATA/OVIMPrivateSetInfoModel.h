#pragma once
// The settings of one private conversation as the signed-in user sees them, with the partner's
// card details; the answer of "/chat/private/setInfo". Main thread.

#include <boost/describe.hpp>

#include <cstdint>
#include <string>
#include <vector>

#include "CHAT/ML/DATA/OVIMCategoryInfoModel.h"
#include "NETWORK/OVApplicationBaseModel.h"

struct OVIMPrivateSetInfoModel : OVApplicationBaseModel {
  std::vector<OVIMCategoryInfoModel> chatCategoryDTOList;  // the user's folders holding this chat
  bool mute = false;
  bool stickyTop = false;
  std::string remark;  // the user's alias for the partner
  std::string nickname;
  std::string profilePhoto;
  std::int64_t userId = 0;
  std::string mobile;
  std::string name;  // legal name
};

BOOST_DESCRIBE_STRUCT(OVIMPrivateSetInfoModel, (OVApplicationBaseModel),
                      (chatCategoryDTOList, mute, stickyTop, remark, nickname, profilePhoto, userId, mobile, name))
