#include "HOME/ML/OVHomeCache.h"

#include "COMMON/LAUNCH/OVApplicationBannerModel.h"
#include "FOLLOW/ML/OVMasterFollowListModel.h"
#include "HOME/ML/OVHomeAnalyze.h"
#include "HOME/ML/OVHomeNotice.h"
#include "HOME/ML/OVHomeProfitPost.h"

#include "Foundation/KeyedArchive.h"
#include "Foundation/Log.h"
#include "Foundation/UserDefaults.h"

namespace {

// The class an archived element was written as.
constexpr const char* kClassKey = "$class";

template <class T>
constexpr const char* classNameOf();
template <>
constexpr const char* classNameOf<OVApplicationBannerModel>() { return "OVApplicationBannerModel"; }
template <>
constexpr const char* classNameOf<OVHomeNotice>() { return "OVHomeNotice"; }
template <>
constexpr const char* classNameOf<OVHomeProfitPost>() { return "OVHomeProfitPost"; }
template <>
constexpr const char* classNameOf<OVMasterFollowListModel>() { return "OVMasterFollowListModel"; }
template <>
constexpr const char* classNameOf<OVHomeAnalyze>() { return "OVHomeAnalyze"; }

template <class T>
void writeList(boost::json::object& entries, const char* key, const OVHomeCache::List<T>& list) {
  if (!list) return;
  boost::json::array elements;
  for (const auto& element : *list) {
    if (!element) continue;
    boost::json::object archived = foundation::model_detail::writeModel<foundation::model_detail::ArchiveKeys>(*element);
    archived[kClassKey] = classNameOf<T>();
    elements.push_back(std::move(archived));
  }
  entries[key] = std::move(elements);
}

// False when an element is of another class (or the entry is no list at all).
template <class T>
bool readList(const foundation::KeyedArchive& archive, const char* key, OVHomeCache::List<T>& list) {
  const auto* entry = archive.entries().if_contains(key);
  if (!entry || entry->is_null()) return true;
  if (!entry->is_array()) return false;
  std::vector<std::shared_ptr<T>> read;
  for (const auto& element : entry->get_array()) {
    const auto* object = element.if_object();
    const auto* className = object ? object->if_contains(kClassKey) : nullptr;
    if (!className || !className->is_string() || className->get_string() != classNameOf<T>()) return false;
    auto model = std::make_shared<T>();
    foundation::model_detail::readModel<foundation::model_detail::ArchiveKeys>(*object, *model, &archive.literals());
    read.push_back(std::move(model));
  }
  list = std::move(read);
  return true;
}

}  // namespace

OVHomeCache::OVHomeCache(List<OVApplicationBannerModel> banners, List<OVHomeNotice> notices,
                         List<OVHomeProfitPost> profits, List<OVMasterFollowListModel> follows,
                         List<OVHomeAnalyze> analyzes)
    : banners(std::move(banners)),
      notices(std::move(notices)),
      profits(std::move(profits)),
      follows(std::move(follows)),
      analyzes(std::move(analyzes)) {}

std::string OVHomeCache::archiveBytes() const {
  boost::json::object entries;
  writeList(entries, "_banners", banners);
  writeList(entries, "_notices", notices);
  writeList(entries, "_profits", profits);
  writeList(entries, "_follows", follows);
  writeList(entries, "_analyzes", analyzes);
  return foundation::keyedArchiveBytes(std::move(entries));
}

void OVHomeCache::cache() const {
  const std::string bytes = archiveBytes();
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  defaults.setData(foundation::Bytes(bytes.begin(), bytes.end()), kZUDHomeCacheKey);
  defaults.synchronize();
}

void OVHomeCache::clear() {
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  defaults.removeObjectForKey(kZUDHomeCacheKey);
  defaults.synchronize();
}

std::shared_ptr<OVHomeCache> OVHomeCache::getCache() {
  const auto bytes = foundation::UserDefaults::standardUserDefaults().dataForKey(kZUDHomeCacheKey);
  if (!bytes) return nullptr;
  const foundation::KeyedArchiveResult read =
      foundation::readKeyedArchive(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (!read) {
    foundation::log::warn("home cache: stored record unreadable, kept: {}", read.error);
    return nullptr;
  }
  auto record = std::make_shared<OVHomeCache>();
  const auto& archive = *read.archive;
  const bool sound = readList(archive, "_banners", record->banners) && readList(archive, "_notices", record->notices) &&
                     readList(archive, "_profits", record->profits) && readList(archive, "_follows", record->follows) &&
                     readList(archive, "_analyzes", record->analyzes);
  if (!sound) {
    foundation::log::warn("home cache: stored record holds an element of another class, removed");
    clear();
    return nullptr;
  }
  return record;
}
