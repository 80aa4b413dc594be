#include "CHART/StockChart/Charts/KLineSettingManager/KLineIndicators.h"

#include "CHART/StockChart/Charts/KLineSettingManager/KLineSettingManager.h"

namespace {
constexpr KZRGBColor kPalette[] = {{215, 161, 104}, {115, 190, 222}, {62, 121, 202}, {110, 226, 121}};
}

const std::vector<std::int64_t>& KLineIndicators::parmsArray() {
  if (!caches_.parmsArray) {
    std::vector<std::int64_t> values;
    values.reserve(items.size());
    for (const auto& item : items) values.push_back(item->value());
    caches_.parmsArray = std::move(values);
  }
  return *caches_.parmsArray;
}

const std::vector<std::string>& KLineIndicators::parmTitlesArray() {
  if (!caches_.parmTitlesArray) {
    std::vector<std::string> titles;
    for (auto value : parmsArray()) titles.push_back(code + std::to_string(value));
    caches_.parmTitlesArray = std::move(titles);
  }
  return *caches_.parmTitlesArray;
}

const std::string& KLineIndicators::parmTitleString() {
  if (!caches_.parmTitleString) {
    std::string title = code + "(";
    const auto& values = parmsArray();
    for (size_t i = 0; i < values.size(); ++i) title += (i ? "," : "") + std::to_string(values[i]);
    caches_.parmTitleString = title + ")";
  }
  return *caches_.parmTitleString;
}

const std::map<std::string, KZRGBColor>& KLineIndicators::parmTitleColorKey() {
  if (!caches_.parmTitleColorKey) {
    std::map<std::string, KZRGBColor> colors;
    const auto& titles = parmTitlesArray();
    for (size_t i = 0; i < titles.size(); ++i) colors[titles[i]] = kPalette[i % 4];
    caches_.parmTitleColorKey = std::move(colors);
  }
  return *caches_.parmTitleColorKey;
}

void KLineIndicators::resetAllItems() {
  for (const auto& item : items) item->setValue(item->defaultValue);
  p_recalucuteInidcation();
  saveStore();
}

void KLineIndicators::saveAllItemsSet() {
  for (const auto& item : items) item->setValue(item->tmpValue());
  p_recalucuteInidcation();
  saveStore();
}

void KLineIndicators::p_recalucuteInidcation() { caches_ = {}; }

void KLineIndicators::saveStore() {
  if (auto store = store_.lock()) store->save();
}
