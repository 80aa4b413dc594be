#include "CHART/StockChart/Charts/KLineSettingManager/KLineIndicators.h"

#include "CHART/StockChart/Charts/KLineSettingManager/KLineSettingManager.h"

#include <utility>

namespace {
constexpr KZRGBColor kPalette[] = {{215, 161, 104}, {115, 190, 222}, {62, 121, 202}, {110, 226, 121}};
}

const std::vector<std::int64_t>& KLineIndicators::parmsArray() {
  if (!caches.parmsArray) {
    std::vector<std::int64_t> values;
    values.reserve(items.size());
    for (const auto& item : items) values.push_back(item->value);
    caches.parmsArray = std::move(values);
  }
  return *caches.parmsArray;
}

const std::vector<std::string>& KLineIndicators::parmTitlesArray() {
  if (!caches.parmTitlesArray) {
    std::vector<std::string> titles;
    for (auto value : parmsArray()) titles.push_back(code + std::to_string(value));
    caches.parmTitlesArray = std::move(titles);
  }
  return *caches.parmTitlesArray;
}

const std::string& KLineIndicators::parmTitleString() {
  if (!caches.parmTitleString) {
    std::string title = code + "(";
    const auto& values = parmsArray();
    for (size_t i = 0; i < values.size(); ++i) title += (i ? "," : "") + std::to_string(values[i]);
    caches.parmTitleString = title + ")";
  }
  return *caches.parmTitleString;
}

const std::map<std::string, KZRGBColor>& KLineIndicators::parmTitleColorKey() {
  if (!caches.parmTitleColorKey) {
    std::map<std::string, KZRGBColor> colors;
    const auto& titles = parmTitlesArray();
    for (size_t i = 0; i < titles.size(); ++i) colors[titles[i]] = kPalette[i % 4];
    caches.parmTitleColorKey = std::move(colors);
  }
  return *caches.parmTitleColorKey;
}

void KLineIndicators::resetAllItems() {
  for (const auto& item : items) item->setValue(item->defaultValue);
  p_recalucuteInidcation();
  saveStore();
}

void KLineIndicators::saveAllItemsSet() {
  for (const auto& item : items) item->setValue(item->tmpValue);
  p_recalucuteInidcation();
  saveStore();
}

void KLineIndicators::p_recalucuteInidcation() { caches = {}; }

void KLineIndicators::saveStore() {
  if (auto store = store_.lock()) store->save();
}

bool KLineIndicatorsItems::modelCustomTransformFromDictionary(const boost::json::object& dic) {
  // A flag is no number: it counts as a missing member rather than as 0 or 1.
  const std::pair<const char*, std::int64_t*> integers[] = {
      {"minValue", &minValue}, {"maxValue", &maxValue}, {"defaultValue", &defaultValue}, {"value", &value}};
  for (const auto& [key, field] : integers) {
    if (const auto* member = dic.if_contains(key); member && member->is_bool()) *field = 0;
  }
  tmpValue = value;
  return true;
}
