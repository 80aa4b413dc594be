#include "CHART/StockChart/Charts/KLineSettingManager/KLineSettingManager.h"

#include "CHART/ChartResources.h"
#include "Foundation/JsonDocument.h"
#include "Foundation/Log.h"
#include "Foundation/NotificationCenter.h"
#include "NETWORK/OVModelClass.h"

#include <boost/describe/class.hpp>

namespace {

// The archive's top entry: the whole list, in order.
struct KLineIndicatorsArchive : OVApplicationBaseModel {
  std::vector<std::shared_ptr<KLineIndicators>> indicatorsArray;
};
BOOST_DESCRIBE_STRUCT(KLineIndicatorsArchive, (OVApplicationBaseModel), (indicatorsArray))

}  // namespace

std::optional<std::vector<std::shared_ptr<KLineIndicators>>> indicatorsFromSettingJSON(std::string_view text) {
  foundation::JsonParseResult parsed = foundation::parseJson(text);
  if (!parsed || !parsed.document->root().is_array()) return std::nullopt;
  const auto mapped = OVModelClass::of<KLineIndicators>().map(parsed.document->root(), &parsed.document->literals());
  return OVModelClass::modelsOf<KLineIndicators>(mapped);
}

std::string archiveIndicators(const std::vector<std::shared_ptr<KLineIndicators>>& list) {
  KLineIndicatorsArchive archive;
  archive.indicatorsArray.reserve(list.size());
  for (const auto& record : list) {
    auto copy = std::make_shared<KLineIndicators>(OVApplicationBaseModel::copyModel(*record));
    for (const auto& item : copy->items) item->tmpValue = item->value;
    archive.indicatorsArray.push_back(std::move(copy));
  }
  return OVApplicationBaseModel::encodeWithCoder(archive);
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
    auto archive = OVApplicationBaseModel::initWithCoder<KLineIndicatorsArchive>(*stored);
    if (archive) {
      indicatorsArray_ = std::move(archive.object->indicatorsArray);
    } else {
      foundation::log::warn("stored indicator settings unreadable ({}); using the defaults", archive.error);
    }
  }
  if (indicatorsArray_.empty()) {
    auto text = chartReadTextFile(defaultsFile);
    auto list = text ? indicatorsFromSettingJSON(*text) : std::nullopt;
    if (list) {
      indicatorsArray_ = std::move(*list);
    } else {
      foundation::log::error("indicator defaults missing or unreadable: {}", defaultsFile.string());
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
    for (const auto& item : record->items) item->tmpValue = item->value;
  }
}
