#include "IDEALS/CALENDAR/ML/OVApplicationFCFilterModel.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

OVApplicationFCFilterDataSectionModel section(const char* titleKey, const boost::json::value& list) {
  OVApplicationFCFilterDataSectionModel s;
  s.sectionTitle = OVLocalizedString(titleKey);
  auto all = std::make_shared<OVApplicationFCFilterModel>();
  all->u_isAll = true;
  all->categoryName = OVLocalizedString("Home_Genius_Filter_All");
  s.datas.push_back(std::move(all));
  for (auto& model : foundation::modelsFromJson<OVApplicationFCFilterModel>(list))
    s.datas.push_back(std::make_shared<OVApplicationFCFilterModel>(std::move(model)));
  return s;
}

}  // namespace

bool OVApplicationFCFilterDataModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  u_sectionDatas = {section("Open_Real_Country", countryCategoryDTOList),
                    section("Calendar_Level", levelCategoryDTOList)};
  return true;
}
