#include "CHART/StockChart/Charts/KLineSettingManager/KLineSettingManager.h"

#include "CHART/ChartResources.h"
#include "CHART/StockChart/Charts/KLineSettingManager/KLineSettingArchive.h"
#include "Foundation/NotificationCenter.h"

#include <boost/json.hpp>
#include <spdlog/spdlog.h>

#include <charconv>
#include <cmath>
#include <limits>

namespace json = boost::json;

namespace {

std::int64_t truncatedInteger(double value) {
  if (!std::isfinite(value)) return 0;
  constexpr double kMax = 9.2e18;
  if (value >= kMax) return std::numeric_limits<std::int64_t>::max();
  if (value <= -kMax) return std::numeric_limits<std::int64_t>::min();
  return static_cast<std::int64_t>(std::trunc(value));
}

// A member read as an integer: a number or a text that is wholly a number; anything else 0.
std::int64_t integerMember(const json::object& o, const char* key) {
  const auto* v = o.if_contains(key);
  if (!v) return 0;
  if (v->is_int64()) return v->get_int64();
  if (v->is_uint64()) return truncatedInteger(static_cast<double>(v->get_uint64()));
  if (v->is_double()) return truncatedInteger(v->get_double());
  if (v->is_string()) {
    const auto& text = v->get_string();
    double value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error == std::errc() && end == text.data() + text.size()) return truncatedInteger(value);
  }
  return 0;
}

std::string textMember(const json::object& o, const char* key) {
  const auto* v = o.if_contains(key);
  return v && v->is_string() ? std::string(v->get_string()) : std::string();
}

}  // namespace

std::optional<std::vector<std::shared_ptr<KLineIndicators>>> indicatorsFromSettingJSON(std::string_view text) {
  boost::system::error_code error;
  const json::value root = json::parse(text, error);
  if (error || !root.is_array()) return std::nullopt;
  std::vector<std::shared_ptr<KLineIndicators>> list;
  for (const auto& element : root.get_array()) {
    if (!element.is_object()) continue;
    const auto& o = element.get_object();
    auto record = std::make_shared<KLineIndicators>();
    record->code = textMember(o, "code");
    record->explain = textMember(o, "explain");
    if (const auto* items = o.if_contains("items"); items && items->is_array()) {
      for (const auto& itemValue : items->get_array()) {
        if (!itemValue.is_object()) continue;
        const auto& io = itemValue.get_object();
        auto item = std::make_shared<KLineIndicatorsItems>();
        item->name = textMember(io, "name");
        item->minValue = integerMember(io, "minValue");
        item->maxValue = integerMember(io, "maxValue");
        item->defaultValue = integerMember(io, "defaultValue");
        item->setValue(integerMember(io, "value"));
        record->items.push_back(std::move(item));
      }
    }
    list.push_back(std::move(record));
  }
  return list;
}

KLineSettingManager& KLineSettingManager::sharedManager() {
  static const std::shared_ptr<KLineSettingManager> instance =
      create(KLineSettingStorage::standard(), chartResourcesDirectory() / "KLineSetting.json",
             foundation::NotificationCenter::defaultCenter());
  return *instance;
}

std::shared_ptr<KLineSettingManager> KLineSettingManager::create(KLineSettingStorage storage,
                                                                 std::filesystem::path defaultsFile,
                                                                 foundation::NotificationCenter& center) {
  std::shared_ptr<KLineSettingManager> store(new KLineSettingManager(std::move(storage), center));
  store->p_getConfigSetting(defaultsFile);
  return store;
}

KLineSettingManager::KLineSettingManager(KLineSettingStorage storage, foundation::NotificationCenter& center)
    : storage_(std::move(storage)), center_(center) {}

void KLineSettingManager::p_getConfigSetting(const std::filesystem::path& defaultsFile) {
  if (auto stored = storage_.dataForKey(kLineCustomeSettingKey)) {
    if (auto list = unarchiveIndicators(*stored)) {
      indicatorsArray_ = std::move(*list);
    } else {
      spdlog::warn("stored indicator settings unreadable; using the defaults");
    }
  }
  if (indicatorsArray_.empty()) {
    auto text = chartReadTextFile(defaultsFile);
    auto list = text ? indicatorsFromSettingJSON(*text) : std::nullopt;
    if (list) {
      indicatorsArray_ = std::move(*list);
    } else {
      spdlog::error("indicator defaults missing or unreadable: {}", defaultsFile.string());
    }
  }
  for (const auto& record : indicatorsArray_) record->setStore(weak_from_this());
}

std::shared_ptr<KLineIndicators> KLineSettingManager::indicatrorsWithCode(std::string_view code) const {
  if (code.empty()) return nullptr;
  for (const auto& record : indicatorsArray_) {
    if (record->code == code) return record;
  }
  return nullptr;
}

void KLineSettingManager::save() {
  if (indicatorsArray_.empty()) return;
  storage_.setData(kLineCustomeSettingKey, archiveIndicators(indicatorsArray_));
  center_.post(kLineSettingChangedNotification);
}

void KLineSettingManager::resetPendingEdits() {
  for (const auto& record : indicatorsArray_) {
    for (const auto& item : record->items) item->setTmpValue(item->value());
  }
}
