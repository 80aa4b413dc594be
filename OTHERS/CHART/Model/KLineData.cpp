#include "CHART/Model/KLineData.h"

#include "CHART/KZGraphics/GUtils/NSArray+KZGraphics.h"
#include "CHART/KZGraphics/GUtils/NSDate+KZDate.h"
#include "CHART/Model/KLinePriceText.h"
#include "CATEGORY/NSString+Decimal.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>


namespace json = boost::json;

namespace {

constexpr KZRGBColor kRise{221, 41, 77};
constexpr KZRGBColor kFall{33, 188, 65};
constexpr KZRGBColor kLightGrey{170, 170, 170};
constexpr KZRGBColor kTitle{182, 197, 211};
constexpr KZRGBColor kTime{149, 149, 149};

double numberMember(const json::object& o, const char* key) {
  const auto* v = o.if_contains(key);
  if (!v) return 0;
  if (v->is_number()) return v->to_number<double>();
  if (v->is_string()) return kzDoubleValue(std::string(v->get_string()));
  return 0;
}

}  // namespace

KLineData::~KLineData() { spdlog::trace("--KLineData--{}---isDealloc", static_cast<const void*>(this)); }

void KLineData::setTime(double milliseconds) {
  time_ = milliseconds;
  date_ = foundation::Date(milliseconds / 1000);
  pt_ = stringWithFormat(date_, "yyyy/MM/dd HH:mm");
}

std::vector<std::shared_ptr<KLineData>> KLineData::modelsFromJSON(const json::value& list) {
  std::vector<std::shared_ptr<KLineData>> bars;
  if (!list.is_array()) return bars;
  bars.reserve(list.get_array().size());
  for (const auto& element : list.get_array()) {
    if (!element.is_object()) continue;
    const auto& o = element.get_object();
    auto bar = std::make_shared<KLineData>();
    bar->highestPrice = kLinePriceText(o.if_contains("h"));
    bar->closePrice = kLinePriceText(o.if_contains("c"));
    bar->lowestPrice = kLinePriceText(o.if_contains("l"));
    bar->openPrice = kLinePriceText(o.if_contains("o"));
    bar->newvol = static_cast<std::int64_t>(numberMember(o, "f"));
    bar->setTime(numberMember(o, "t"));
    if (bar->isValidBar()) bars.push_back(std::move(bar));
  }
  return bars;
}

bool KLineData::isValidBar() const {
  for (const auto* price : {&highestPrice, &closePrice, &lowestPrice, &openPrice}) {
    if (kzFloatValue(*price) == 0) return false;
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
  if (percent) price_change_rateStr = mx_decimalNumberString(*percent) + "%";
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
      {{"时间", pt_}, kTime},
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
