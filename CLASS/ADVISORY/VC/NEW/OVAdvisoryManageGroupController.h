#pragma once
// Stand-in for the folder manager until it lands: takes the all-chats folder and the user's
// folders in tab order. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <memory>
#include <vector>

struct OVIMCategoryInfoModel;

class OVAdvisoryManageGroupController : public OVPlaceholderController {
 public:
  OVAdvisoryManageGroupController() : OVPlaceholderController("Folders") {}
  std::shared_ptr<OVIMCategoryInfoModel> allModel;
  std::vector<std::shared_ptr<OVIMCategoryInfoModel>> dataSourceArray;
};
