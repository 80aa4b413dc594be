#pragma once
// Stand-in for the multi-select editor over the folders until it lands: a placeholder that takes
// the folders and the tab it opens on. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <cstdint>
#include <memory>
#include <vector>

struct OVIMCategoryInfoModel;

class OVAdvisoryEditPagerController : public OVPlaceholderController {
 public:
  OVAdvisoryEditPagerController() : OVPlaceholderController("Edit chats") {}
  std::vector<std::shared_ptr<OVIMCategoryInfoModel>> groups;
  int64_t defaultSelectIndex = 0;
};
