#include "RUNINFO/OVApplicationRunInfo.h"

#include "CATEGORY/NSObject+JSON.h"
#include "Foundation/Bundle.h"
#include "Foundation/ModelMapping.h"
#include "Foundation/UserDefaults.h"
#include "Media/MediaAddress.h"
#include "NETWORK/OVCommonNetwork.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "RUNINFO/OVApplicationRegionNetwork.h"

#include <algorithm>
#include <array>

namespace {

constexpr const char* kCurrentRegionKey = "KCurrentRegion";

std::shared_ptr<const OVSetting> settingFromTable() {
  auto setting = std::make_shared<OVSetting>();
  foundation::mapJsonObject(OVApplicationConfigSetting::settingConfig(), *setting);
  // Media from outside plays only from the back end's own hosts.
  media::setOwnOrigins({setting->frontDomain, setting->webDomain});
  return setting;
}

std::shared_ptr<OVApplicationRegionModel> defaultRegion() {
  auto region = std::make_shared<OVApplicationRegionModel>();
  foundation::mapJsonObject(OVApplicationConfigSetting::defaultRegionConfig(), *region);
  return region;
}

// The calling code of `code` in the built-in "Region" list; empty when unknown.
std::string builtInPhoneCode(const std::string& code) {
  auto file = foundation::Bundle::pathForResource("Region", "geojson");
  if (!file) return "";
  auto text = foundation::Bundle::readFile(*file);
  if (!text) return "";
  const foundation::JsonParseResult parsed = foundation::parseJson(*text);
  if (!parsed) return "";
  for (const auto& region : foundation::modelsFromJson<OVApplicationRegionModel>(parsed.document->root()))
    if (region.code == code) return region.phoneCode;
  return "";
}

}  // namespace

OVApplicationRunInfo& OVApplicationRunInfo::sharedManager() {
  static OVApplicationRunInfo* info = new OVApplicationRunInfo();  // lives for the process
  return *info;
}

OVApplicationRunInfo::OVApplicationRunInfo() {
  settingModel_ = settingFromTable();
  p_onInitRegion();
  loginObserver_ = foundation::NotificationCenter::defaultCenter().addObserver(
      "kUserLoginStateChangeNotification", [this](const foundation::Notification&) { syncCurrentRegion(); });
}

void OVApplicationRunInfo::p_onInitRegion() {
  regionModel_.reset();
  if (auto stored = foundation::UserDefaults::standardUserDefaults().stringForKey(kCurrentRegionKey); stored && !stored->empty()) {
    if (auto region = foundation::modelFromJsonText<OVApplicationRegionModel>(*stored))
      regionModel_ = std::make_shared<OVApplicationRegionModel>(std::move(*region));
  }
  if (!regionModel_) regionModel_ = defaultRegion();
}

void OVApplicationRunInfo::reloadForTesting() {
  reset();
  p_onInitRegion();
  serviceList_.reset();
}

std::shared_ptr<const OVSetting> OVApplicationRunInfo::settingModel() const {
  std::lock_guard lock(settingMutex_);
  return settingModel_;
}

void OVApplicationRunInfo::reset() {
  auto fresh = settingFromTable();
  std::lock_guard lock(settingMutex_);
  settingModel_ = std::move(fresh);
}

void OVApplicationRunInfo::initConfig() {
  syncCurrentRegion();
  syncServiceList();
}

void OVApplicationRunInfo::syncCurrentRegion() {
  OVApplicationRegionNetwork::getUserRegionWithModelClass(OVModelClass::of<OVApplicationRegionModel>(),
                                                          [this](const OVResponse& response) {
                                                            if (response.responseCode != 200) return;
                                                            updateRegion(response.model<OVApplicationRegionModel>());
                                                          });
}

void OVApplicationRunInfo::updateRegion(const std::shared_ptr<OVApplicationRegionModel>& region) {
  if (!region) return;
  if (regionModel_ && region->code == regionModel_->code) return;
  regionModel_ = region;
  if (region->phoneCode.empty()) region->phoneCode = builtInPhoneCode(region->code);
  const auto text = mx_JSONString(boost::json::object{
      {"code", region->code}, {"desc", region->desc}, {"phoneCode", region->phoneCode}});
  if (text && !text->empty()) foundation::UserDefaults::standardUserDefaults().setString(*text, kCurrentRegionKey);
  foundation::NotificationCenter::defaultCenter().post("kLocationStateChangeNotification");
  syncServiceList();
}

void OVApplicationRunInfo::syncServiceList() {
  OVCommonNetwork::getServieSupportListWithModelClass(OVModelClass::of<OVSupportModel>(), [this](const OVResponse& response) {
    if (response.responseCode != 200) return;
    serviceList_ = response.models<OVSupportModel>();
  });
}

std::shared_ptr<OVSupportModel> OVApplicationRunInfo::serviceModelWithType(std::int64_t type) const {
  if (!serviceList_) return nullptr;
  for (const auto& channel : *serviceList_)
    if (channel->u_type == type) return channel;
  return nullptr;
}

bool OVApplicationRunInfo::is(const std::string& code) {
  const auto region = sharedManager().regionModel();
  return region && region->code == code;
}

bool OVApplicationRunInfo::isGBFRGEITEtc() {
  const auto region = sharedManager().regionModel();
  return region && isGBFRGEITEtcCode(region->code);
}

bool OVApplicationRunInfo::isGBFRGEITEtcCode(const std::string& code) {
  static constexpr std::array<const char*, 20> kCodes = {"GB", "FR", "DE", "IT", "ES", "NL", "CH", "SE", "PT", "IE",
                                                         "NO", "FI", "IS", "DK", "AT", "RO", "GR", "HU", "CZ", "SK"};
  return std::any_of(kCodes.begin(), kCodes.end(), [&](const char* member) { return code == member; });
}
