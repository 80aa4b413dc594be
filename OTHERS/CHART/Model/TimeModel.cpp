#include "CHART/Model/TimeModel.h"

#include "CHART/KZGraphics/GUtils/NSArray+KZGraphics.h"
#include "CHART/KZGraphics/GUtils/NSDate+KZDate.h"
#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+Decimal.h"




namespace {
constexpr KZRGBColor kBlack{0, 0, 0};
}

void TimeModel::setTime(double milliseconds) {
  time = milliseconds;
  date_ = foundation::Date(milliseconds / 1000);
  // The time of day on the app language's own clock, as the lists and the candle chart write it.
  timeString_ = ov_dateText(date_, OVDateShown::time);
}

foundation::ModelKeyTable TimeModel::mappingTable() { return {{"price", {"c"}}, {"time", {"t"}}}; }

bool TimeModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  price = mx_decimalNumberString(price);
  setTime(time);
  return true;
}

double TimeModel::kzTimePrice() const { return kzDoubleValue(price); }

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
  // In the device zone, as the candle chart's box writes its time.
  return {{"价格", price}, {"成交时间", ov_dateText(date_, OVDateShown::dayAndTime)}};
}
