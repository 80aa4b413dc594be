#pragma once
// Stand-in for the first-deposit promotion ("/activity/deposit/info") until the promotion models
// land: only the page title and rule lines the stand-in page shows. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>
#include <vector>

struct OVApplicationTopupActivityInfoModel : OVApplicationBaseModel {
  std::string title;
  std::vector<std::string> rule;
};

BOOST_DESCRIBE_STRUCT(OVApplicationTopupActivityInfoModel, (OVApplicationBaseModel), (title, rule))
