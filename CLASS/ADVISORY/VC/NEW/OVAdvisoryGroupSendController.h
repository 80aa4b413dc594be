#pragma once
// Stand-ins for the group-send composer and its history until they land: they take the folder
// (and the history its first page of records). Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <cstdint>
#include <memory>
#include <vector>

struct OVIMMulitiSendModel;

class OVAdvisoryGroupSendController : public OVPlaceholderController {
 public:
  OVAdvisoryGroupSendController() : OVPlaceholderController("Group send") {}
  int64_t chatCategoryId = 0;
};

class OVAdvisoryGroupSendListController : public OVPlaceholderController {
 public:
  OVAdvisoryGroupSendListController() : OVPlaceholderController("Group send history") {}
  int64_t chatCategoryId = 0;
  std::vector<std::shared_ptr<OVIMMulitiSendModel>> dataSourceArray;
};
