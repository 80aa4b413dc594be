#pragma once
// The chips of the copy-trading sort bar (the category chip, then Recommended, Time, Profit and
// Followers) and the entries of its category panel (all categories, then each catalogue
// category). Plain models shared by the bar, the panel and the feed; main thread only.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OVMarketsCategorySymbolModel;

struct OVMasterFilterModel {
  std::string name;
  bool selected = false;
  bool showArrow = false;  // the category chip
  uint64_t type = 0;       // 0 time, 1 profit, 2 followers, 3 recommended

  static std::shared_ptr<OVMasterFilterModel> all();
  static std::shared_ptr<OVMasterFilterModel> time();
  static std::shared_ptr<OVMasterFilterModel> profit();
  static std::shared_ptr<OVMasterFilterModel> follows();
  static std::shared_ptr<OVMasterFilterModel> recommend();
};

struct OVMasterCategoryFilterModel {
  std::shared_ptr<OVMarketsCategorySymbolModel> model;
  bool selected = false;
  bool isAll = false;

  // All categories first (selected, no code), then one entry per category in order.
  static std::vector<std::shared_ptr<OVMasterCategoryFilterModel>> modelsWithCategories(
      const std::vector<std::shared_ptr<OVMarketsCategorySymbolModel>>& categories);
};
