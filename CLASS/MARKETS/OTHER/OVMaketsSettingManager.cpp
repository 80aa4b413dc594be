#include "MARKETS/OTHER/OVMaketsSettingManager.h"

#include "Foundation/KeyedArchive.h"
#include "Foundation/Log.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/UserDefaults.h"

OVMaketsSettingManager OVMaketsSettingManager::defaultSettings() {
  OVMaketsSettingManager s{};
  s.showSpread = s.showColor = s.showPrice = s.showUpdateTime = s.shining = s.showPosition = true;
  s.showDesc = false;
  s.listStyle = 0;
  return s;
}

OVMaketsSettingManager OVMaketsSettingManager::loadStored() {
  const auto bytes = foundation::UserDefaults::standardUserDefaults().dataForKey(kQuotationSettingCacheKey);
  if (!bytes) return defaultSettings();
  auto archive = initWithCoder<OVMaketsSettingManager>(std::string_view(
      reinterpret_cast<const char*>(bytes->data()), bytes->size()));
  if (!archive) {
    foundation::log::warn("stored quote display settings unreadable ({}); using the defaults", archive.error);
    return defaultSettings();
  }
  return *archive.object;
}

OVMaketsSettingManager& OVMaketsSettingManager::shared() {
  static OVMaketsSettingManager settings = loadStored();
  return settings;
}

void OVMaketsSettingManager::save() {
  // Every entry a number, flags 0 or 1, as the stored form has always held them.
  const auto flag = [](bool on) { return std::int64_t(on ? 1 : 0); };
  const std::string bytes = foundation::keyedArchiveBytes(boost::json::object{
      {"_showSpread", flag(showSpread)}, {"_showColor", flag(showColor)}, {"_showPrice", flag(showPrice)},
      {"_showDesc", flag(showDesc)}, {"_showUpdateTime", flag(showUpdateTime)}, {"_listStyle", listStyle},
      {"_shining", flag(shining)}, {"_showPosition", flag(showPosition)}});
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  defaults.setData(foundation::Bytes(bytes.begin(), bytes.end()), kQuotationSettingCacheKey);
  defaults.synchronize();
  foundation::NotificationCenter::defaultCenter().post(kQuotationSettingChangedNotification);
}
