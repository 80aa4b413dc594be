#include "COMPONENT/CHART/OVKLineTypeModel.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"

OVKLineTypeModel OVKLineTypeModel::createModel(std::string title, std::string code, int64_t seconds) {
  OVKLineTypeModel model;
  model.title = std::move(title);
  model.code = std::move(code);
  model.seconds = seconds;
  return model;
}

OVKLineTypeModel OVKLineTypeModel::timeTypeModel() {
  OVKLineTypeModel model = createModel(OVLocalizedString("Deal_Time"), "MINUTE1", 60);
  model.isTLine = true;
  return model;
}

std::vector<OVKLineTypeModel> OVKLineTypeModel::defaultLineTypeArray() {
  // Titles are fixed texts in every language.
  return {createModel("M1", "MINUTE1", 60),       createModel("M5", "MINUTE5", 300),
          createModel("M15", "MINUTE15", 900),    createModel("M30", "MINUTE30", 1800),
          createModel("1H", "MINUTE60", 3600),    createModel("4H", "HOUR4", 14400),
          createModel("1D", "DAY", 86400),        createModel("1W", "WEEK", 604800),
          createModel("1MO", "MONTH", 2592000)};
}
