#include "FOLLOW/ML/OVMasterFilterModel.h"

#include "MARKETS/ML/OVMarketsCategorySymbolModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

std::shared_ptr<OVMasterFilterModel> chip(const char* key, uint64_t type, bool arrow, bool selected) {
  auto m = std::make_shared<OVMasterFilterModel>();
  m->name = OVLocalizedString(key);
  m->type = type;
  m->showArrow = arrow;
  m->selected = selected;
  return m;
}

}  // namespace

std::shared_ptr<OVMasterFilterModel> OVMasterFilterModel::all() { return chip("Market_Instruments", 0, true, false); }
std::shared_ptr<OVMasterFilterModel> OVMasterFilterModel::time() {
  return chip("Home_Genius_Filter_Time", 0, false, false);
}
std::shared_ptr<OVMasterFilterModel> OVMasterFilterModel::profit() {
  return chip("Home_Genius_Filter_Profit", 1, false, false);
}
std::shared_ptr<OVMasterFilterModel> OVMasterFilterModel::follows() {
  return chip("Home_Genius_Filter_Followers", 2, false, false);
}
std::shared_ptr<OVMasterFilterModel> OVMasterFilterModel::recommend() {
  return chip("Home_Genius_Filter_Recommend", 3, false, true);
}

std::vector<std::shared_ptr<OVMasterCategoryFilterModel>> OVMasterCategoryFilterModel::modelsWithCategories(
    const std::vector<std::shared_ptr<OVMarketsCategorySymbolModel>>& categories) {
  std::vector<std::shared_ptr<OVMasterCategoryFilterModel>> out;
  auto all = std::make_shared<OVMasterCategoryFilterModel>();
  all->model = std::make_shared<OVMarketsCategorySymbolModel>();
  all->model->categoryName = OVLocalizedString("Home_Genius_Filter_All");
  all->selected = true;
  all->isAll = true;
  out.push_back(all);
  for (const auto& category : categories) {
    if (!category) continue;
    auto entry = std::make_shared<OVMasterCategoryFilterModel>();
    entry->model = category;
    out.push_back(entry);
  }
  return out;
}
