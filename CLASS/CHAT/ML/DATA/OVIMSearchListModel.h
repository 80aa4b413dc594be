#pragma once
// Stand-in for the user search's result record until the chat search lands: only what the picker
// row reads. A plain value; main thread.

#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "NETWORK/OVApplicationBaseModel.h"

struct OVIMSearchListModel : OVApplicationBaseModel {
  std::string nickname;
  std::string remarkName;
  std::string profilePhoto;
  std::int64_t type = 0;
};

BOOST_DESCRIBE_STRUCT(OVIMSearchListModel, (OVApplicationBaseModel), (nickname, remarkName, profilePhoto, type))
