#pragma once
// The calendar's filter categories: one country or importance category, a section of them with
// its "all" entry first, and the answer of the category call split into its two sections (index
// 0 countries, 1 importance). Plain values; main thread only.

#include "NETWORK/OVApplicationBaseModel.h"

#include <boost/json/value.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct OVApplicationFCFilterModel : OVApplicationBaseModel {
  std::optional<std::string> categoryCode;  // none for the "all" entry
  std::optional<std::string> categoryName;
  bool u_selected = false;
  bool u_isAll = false;

  static foundation::ModelKeyTable mappingTable() {
    return {{"categoryCode", {"countryCategoryCode", "levelCategoryCode"}},
            {"categoryName", {"countryCategoryName", "levelCategoryName"}}};
  }
};

BOOST_DESCRIBE_STRUCT(OVApplicationFCFilterModel, (OVApplicationBaseModel),
                      (categoryCode, categoryName, u_selected, u_isAll))

struct OVApplicationFCFilterDataSectionModel {
  std::string sectionTitle;
  std::vector<std::shared_ptr<OVApplicationFCFilterModel>> datas;
};

struct OVApplicationFCFilterDataModel : OVApplicationBaseModel {
  boost::json::value countryCategoryDTOList;
  boost::json::value levelCategoryDTOList;
  // Always two sections once mapped: countries, then importance.
  std::vector<OVApplicationFCFilterDataSectionModel> u_sectionDatas;

  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};

BOOST_DESCRIBE_STRUCT(OVApplicationFCFilterDataModel, (OVApplicationBaseModel),
                      (countryCategoryDTOList, levelCategoryDTOList))
