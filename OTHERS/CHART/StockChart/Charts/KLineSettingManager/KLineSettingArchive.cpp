#include "CHART/StockChart/Charts/KLineSettingManager/KLineSettingArchive.h"

#include <boost/json.hpp>

namespace json = boost::json;

namespace {

constexpr std::int64_t kArchiveVersion = 1;

json::value colorValue(const KZRGBColor& color) { return json::array{color.red, color.green, color.blue}; }

json::object itemObject(const KLineIndicatorsItems& item) {
  return {{"_name", item.name},
          {"_minValue", item.minValue},
          {"_maxValue", item.maxValue},
          {"_defaultValue", item.defaultValue},
          {"_value", item.value()},
          {"_tmpValue", item.value()}};
}

json::object recordObject(const KLineIndicators& record) {
  json::object out;
  out["_code"] = record.code;
  out["_explain"] = record.explain;
  json::array items;
  for (const auto& item : record.items) items.push_back(itemObject(*item));
  out["_items"] = std::move(items);
  const auto& caches = record.caches();
  if (caches.parmTitleString) out["_parmTitleString"] = *caches.parmTitleString;
  if (caches.parmsArray) out["_parmsArray"] = json::value_from(*caches.parmsArray);
  if (caches.parmTitlesArray) out["_parmTitlesArray"] = json::value_from(*caches.parmTitlesArray);
  if (caches.parmTitleColorKey) {
    json::object colors;
    for (const auto& [title, color] : *caches.parmTitleColorKey) colors[title] = colorValue(color);
    out["_parmTitleColorKey"] = std::move(colors);
  }
  return out;
}

// Strict readers: a member of the wrong kind fails the whole archive ---
bool readText(const json::object& o, const char* key, std::string& out) {
  const auto* v = o.if_contains(key);
  if (!v) return true;  // absent: the field keeps its initial value
  if (!v->is_string()) return false;
  out = std::string(v->get_string());
  return true;
}

bool readInteger(const json::object& o, const char* key, std::int64_t& out) {
  const auto* v = o.if_contains(key);
  if (!v) return true;
  if (!v->is_int64()) return false;
  out = v->get_int64();
  return true;
}

std::optional<KZRGBColor> readColor(const json::value& v) {
  if (!v.is_array() || v.get_array().size() != 3) return std::nullopt;
  std::uint8_t parts[3];
  for (size_t i = 0; i < 3; ++i) {
    const auto& c = v.get_array()[i];
    if (!c.is_int64() || c.get_int64() < 0 || c.get_int64() > 255) return std::nullopt;
    parts[i] = static_cast<std::uint8_t>(c.get_int64());
  }
  return KZRGBColor{parts[0], parts[1], parts[2]};
}

std::shared_ptr<KLineIndicatorsItems> readItem(const json::value& v) {
  if (!v.is_object()) return nullptr;
  const auto& o = v.get_object();
  auto item = std::make_shared<KLineIndicatorsItems>();
  std::int64_t value = 0, tmpValue = 0;
  if (!readText(o, "_name", item->name) || !readInteger(o, "_minValue", item->minValue) ||
      !readInteger(o, "_maxValue", item->maxValue) || !readInteger(o, "_defaultValue", item->defaultValue) ||
      !readInteger(o, "_value", value) || !readInteger(o, "_tmpValue", tmpValue)) {
    return nullptr;
  }
  item->restoreValues(value, tmpValue);
  return item;
}

bool readCaches(const json::object& o, KLineIndicators::Caches& caches) {
  if (const auto* v = o.if_contains("_parmTitleString")) {
    if (!v->is_string()) return false;
    caches.parmTitleString = std::string(v->get_string());
  }
  if (const auto* v = o.if_contains("_parmsArray")) {
    if (!v->is_array()) return false;
    std::vector<std::int64_t> values;
    for (const auto& e : v->get_array()) {
      if (!e.is_int64()) return false;
      values.push_back(e.get_int64());
    }
    caches.parmsArray = std::move(values);
  }
  if (const auto* v = o.if_contains("_parmTitlesArray")) {
    if (!v->is_array()) return false;
    std::vector<std::string> titles;
    for (const auto& e : v->get_array()) {
      if (!e.is_string()) return false;
      titles.emplace_back(e.get_string());
    }
    caches.parmTitlesArray = std::move(titles);
  }
  if (const auto* v = o.if_contains("_parmTitleColorKey")) {
    if (!v->is_object()) return false;
    std::map<std::string, KZRGBColor> colors;
    for (const auto& member : v->get_object()) {
      auto color = readColor(member.value());
      if (!color) return false;
      colors[std::string(member.key())] = *color;
    }
    caches.parmTitleColorKey = std::move(colors);
  }
  return true;
}

std::shared_ptr<KLineIndicators> readRecord(const json::value& v) {
  if (!v.is_object()) return nullptr;
  const auto& o = v.get_object();
  auto record = std::make_shared<KLineIndicators>();
  if (!readText(o, "_code", record->code) || !readText(o, "_explain", record->explain)) return nullptr;
  if (const auto* items = o.if_contains("_items")) {
    if (!items->is_array()) return nullptr;
    for (const auto& element : items->get_array()) {
      auto item = readItem(element);
      if (!item) return nullptr;
      record->items.push_back(std::move(item));
    }
  }
  KLineIndicators::Caches caches;
  if (!readCaches(o, caches)) return nullptr;
  record->restoreCaches(std::move(caches));
  return record;
}

}  // namespace

std::string archiveIndicators(const std::vector<std::shared_ptr<KLineIndicators>>& list) {
  json::array root;
  for (const auto& record : list) root.push_back(recordObject(*record));
  return json::serialize(json::object{{"version", kArchiveVersion}, {"root", std::move(root)}});
}

std::optional<std::vector<std::shared_ptr<KLineIndicators>>> unarchiveIndicators(std::string_view data) {
  boost::system::error_code error;
  const json::value archive = json::parse(data, error);
  if (error || !archive.is_object()) return std::nullopt;
  const auto* version = archive.get_object().if_contains("version");
  const auto* root = archive.get_object().if_contains("root");
  if (!version || !version->is_int64() || version->get_int64() != kArchiveVersion || !root || !root->is_array()) {
    return std::nullopt;
  }
  std::vector<std::shared_ptr<KLineIndicators>> list;
  for (const auto& element : root->get_array()) {
    auto record = readRecord(element);
    if (!record) return std::nullopt;
    list.push_back(std::move(record));
  }
  return list;
}
