#include "CHART/Model/TimeModel.h"

#include "CHART/KZGraphics/GUtils/NSArray+KZGraphics.h"
#include "CHART/KZGraphics/GUtils/NSDate+KZDate.h"
#include "CHART/Model/KLinePriceText.h"
#include "CATEGORY/NSString+Decimal.h"

#include <boost/json.hpp>


namespace json = boost::json;

namespace {
constexpr KZRGBColor kBlack{0, 0, 0};
}

void TimeModel::setTime(double milliseconds) {
  time_ = milliseconds;
  date_ = foundation::Date(milliseconds / 1000);
  timeString_ = stringWithFormat(date_, "HH:mm");
}

std::vector<std::shared_ptr<TimeModel>> TimeModel::modelsFromJSON(const json::value& list) {
  std::vector<std::shared_ptr<TimeModel>> points;
  if (!list.is_array()) return points;
  for (const auto& element : list.get_array()) {
    if (!element.is_object()) continue;
    const auto& o = element.get_object();
    auto point = std::make_shared<TimeModel>();
    point->price_ = mx_decimalNumberString(kLinePriceText(o.if_contains("c")));
    if (const auto* t = o.if_contains("t"); t && t->is_number()) point->setTime(t->to_number<double>());
    else point->setTime(0);
    points.push_back(std::move(point));
  }
  return points;
}

double TimeModel::kzTimePrice() const { return kzDoubleValue(price_); }

double TimeModel::kzTimeClosePrice() const {
  return preClosePrice.empty() ? kzTimePrice() : kzDoubleValue(preClosePrice);
}

QueryViewAbstract::Colors TimeModel::queryKeyForColor() { return {{"价格", kBlack}, {"成交时间", kBlack}}; }

QueryViewAbstract::Colors TimeModel::queryValueForColor() {
  Colors colors;
  for (const auto& [title, value] : valueForKeyArray()) colors[value] = kBlack;
  return colors;
}

QueryViewAbstract::Rows TimeModel::valueForKeyArray() {
  return {{"价格", price_}, {"成交时间", stringWithFormatInUTC(date_, "yyyy-MM-dd HH:mm:ss Z")}};
}
