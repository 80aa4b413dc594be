#pragma once
// The news REST service: the news categories and the pages of articles. No state; main thread.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <cstdint>
#include <string>

class OVNewsNetwork : public OVBaseNetwork {
 public:
  // GET "/news/category"; the data becomes a list of OVMarketsCategoryModel.
  static QDLTask newsCategoryWithCompletionBlock(OVCompletionClosure completion);
  // GET "/news/list"; "category" is always sent, empty for every category.
  static QDLTask newsListWithModelClass(const std::optional<OVModelClass>& modelClass, const std::string& category,
                                        std::int64_t pageNo, std::int64_t pageSize, OVCompletionClosure completion);
};
