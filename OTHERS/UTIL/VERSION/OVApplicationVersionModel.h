#pragma once
// What the back end says about versions: the newest, the oldest still allowed, the release notes
// and the download link. The data of "/front/common/update"; a plain model.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVApplicationVersionModel : OVApplicationBaseModel {
  std::string currentVersion;
  std::string minVersion;
  std::string info;
  std::string url;
};

BOOST_DESCRIBE_STRUCT(OVApplicationVersionModel, (OVApplicationBaseModel), (currentVersion, minVersion, info, url))
