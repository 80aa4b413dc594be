#include "CHART/Model/KLineData.h"

#include "CHART/KZGraphics/GUtils/NSArray+KZGraphics.h"
#include "CHART/KZGraphics/GUtils/NSDate+KZDate.h"
#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Percent.h"
#include "Foundation/Log.h"




namespace {

constexpr KZRGBColor kRise{221, 41, 77};
constexpr KZRGBColor kFall{33, 188, 65};
constexpr KZRGBColor kLightGrey{170, 170, 170};
constexpr KZRGBColor kTitle{182, 197, 211};
constexpr KZRGBColor kTime{149, 149, 149};

// A price as the server writes one ("1.08123", "-0.5"), short enough that any digit but 0 makes it
// at least 1e-19, far from a single-precision zero: known non-zero without converting it.
bool plainNonZero(const std::string& price) {
  if (price.empty() || price.size() > 20) return false;
  std::size_t i = price[0] == '-' ? 1 : 0;
  bool nonZero = false, digits = false, point = false;
  for (; i < price.size(); ++i) {
    const char c = price[i];
    if (c >= '0' && c <= '9') {
      digits = true;
      nonZero = nonZero || c != '0';
    } else if (c == '.' && !point && digits) {
      point = true;
    } else {
      return false;
    }
  }
  return nonZero && price.back() != '.';
}

}  // namespace

KLineData::~KLineData() { foundation::log::trace("--KLineData--{}---isDealloc", static_cast<const void*>(this)); }

void KLineData::setTime(double milliseconds) {
  time = milliseconds;
  date_ = foundation::Date(milliseconds / 1000);
  pt_.reset();
}

const std::string& KLineData::pt() const {
  if (!pt_) pt_ = ov_dateText(date_, OVDateShown::dayAndTime);
  return *pt_;
}

foundation::ModelKeyTable KLineData::mappingTable() {
  return {{"highestPrice", {"h"}}, {"closePrice", {"c"}}, {"lowestPrice", {"l"}},
          {"openPrice", {"o"}},    {"newvol", {"f"}},     {"time", {"t"}}};
}

bool KLineData::modelCustomTransformFromFields() {
  setTime(time);
  return isValidBar();
}

bool KLineData::modelCustomTransformFromDictionary(const boost::json::object&) { return modelCustomTransformFromFields(); }

bool KLineData::isValidBar() const {
  for (const auto* price : {&highestPrice, &closePrice, &lowestPrice, &openPrice}) {
    if (!plainNonZero(*price) && kzFloatValue(*price) == 0) return false;
  }
  return true;
}

void KLineData::calcutePriceChange() {
  if (closePrice.empty() || openPrice.empty()) return;
  const auto change = mx_decimalWithType(1, closePrice, openPrice);
  if (!change) return;
  price_changeStr = mx_decimalNumberString(*change);
  const auto share = mx_decimalWithType(3, *change, openPrice, 4);
  if (!share) return;  // an open of 0 has no rate
  const auto percent = mx_decimalWithType(2, *share, "100", 4);
  if (percent) price_change_rateStr = ov_percentChangeText(*percent);
}

KZRGBColor KLineData::colorForPrice(double price, double basePrice) {
  return price > basePrice ? kRise : price < basePrice ? kFall : kLightGrey;
}

KZRGBColor KLineData::colorForBase(double value) { return colorForPrice(value, 0); }

void KLineData::buildValuesBox() {
  if (rows_) return;
  const double close = kzFloatValue(closePrice);
  const auto against = [close](const std::string& price) { return colorForPrice(kzFloatValue(price), close); };
  const KZRGBColor changeColor = colorForBase(kzDoubleValue(price_changeStr));
  const std::pair<std::pair<const char*, std::string>, KZRGBColor> rows[] = {
      {{"时间", pt()}, kTime},
      {{"开盘", mx_decimalNumberString(openPrice)}, against(openPrice)},
      {{"收盘", mx_decimalNumberString(closePrice)}, against(closePrice)},
      {{"最高", mx_decimalNumberString(highestPrice)}, against(highestPrice)},
      {{"最低", mx_decimalNumberString(lowestPrice)}, against(lowestPrice)},
      {{"涨跌额", price_changeStr}, changeColor},
      {{"涨跌幅", price_change_rateStr}, changeColor},
  };
  rows_.emplace();
  keyColors_.emplace();
  valueColors_.emplace();
  for (const auto& [row, color] : rows) {
    rows_->emplace_back(row.first, row.second);
    (*keyColors_)[row.first] = kTitle;
    (*valueColors_)[row.second] = color;  // equal texts share one entry: the later colour
  }
}

QueryViewAbstract::Colors KLineData::queryKeyForColor() {
  buildValuesBox();
  return *keyColors_;
}

QueryViewAbstract::Colors KLineData::queryValueForColor() {
  buildValuesBox();
  return *valueColors_;
}

QueryViewAbstract::Rows KLineData::valueForKeyArray() {
  buildValuesBox();
  return *rows_;
}
