#include "MARKETS/OTHER/OVMarketsTrackingManager.h"

#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/OVDateFormatter.h"
#include "Foundation/Date.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/Timer.h"
#include "Foundation/UserDefaults.h"
#include "MARKETS/API/OVMarketsTrackingNetwork.h"
#include "MARKETS/ML/OVMarketsTrackingListModel.h"
#include "MARKETS/ML/OVMarketsTrackingTypeModel.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

constexpr const char* kAITrackingKey = "kAITrackingKey";

}  // namespace

OVMarketsTrackingManager& OVMarketsTrackingManager::sharedManager() {
  static OVMarketsTrackingManager manager;
  return manager;
}

OVMarketsTrackingManager::OVMarketsTrackingManager() { p_readStoredId(); }

void OVMarketsTrackingManager::p_readStoredId() {
  lastModel_.reset();
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  if (auto stored = defaults.stringForKey(kAITrackingKey)) {
    lastModel_ = std::make_shared<OVMarketsTrackingListModel>();
    lastModel_->id = *stored;
  }
}

void OVMarketsTrackingManager::reloadForTesting() {
  if (timer_) timer_->invalidate();
  timer_.reset();
  fluctuationHeaderTitle_.clear();
  p_readStoredId();
}

const std::vector<std::string>& OVMarketsTrackingManager::typeStrings() {
  static const std::vector<std::string> types = {"MARKET_FLUCTUATION", "RISE_TOP", "FALL_TOP", "VOLUME_TOP",
                                                 "CONTINUE_RISE_FALL"};
  return types;
}

std::vector<std::shared_ptr<OVMarketsTrackingTypeModel>> OVMarketsTrackingManager::typeModels() {
  static const char* const titles[] = {"Market_Fluctuation", "Symbol_Rising_Top", "Symbol_Fall_Top",
                                       "Symbol_Volume_Top", "Symbol_Consecitive"};
  std::vector<std::shared_ptr<OVMarketsTrackingTypeModel>> models;
  for (std::size_t i = 0; i < typeStrings().size(); ++i) {
    auto m = std::make_shared<OVMarketsTrackingTypeModel>();
    m->title = OVLocalizedString(titles[i]);
    m->type = typeStrings()[i];
    m->isSelected = i == 0;
    models.push_back(std::move(m));
  }
  return models;
}

std::uint64_t OVMarketsTrackingManager::typeWithString(const std::string& type) {
  const auto& types = typeStrings();
  for (std::size_t i = 0; i < types.size(); ++i)
    if (types[i] == type) return i;
  return kUnknownType;
}

std::vector<std::string> OVMarketsTrackingManager::headerTitlesWithType(std::uint64_t type) {
  switch (type) {
    case 0:
      return {ov_stringWithFormat(OVLocalizedString("Symbol_Update_At"), {sharedManager().fluctuationHeaderTitle()}), "",
              OVLocalizedString("Deal_Setting_RiseFall")};
    case 1:
    case 2:
      return {OVLocalizedString("Symbol"), OVLocalizedString("Symobol_Trend"), OVLocalizedString("Deal_Setting_RiseFall")};
    case 3:
      return {OVLocalizedString("Symbol"), OVLocalizedString("Symobol_Trend"), OVLocalizedString("Symbol_Volume")};
    case 4:
      return {OVLocalizedString("Symbol"), "",
              OVLocalizedString("Symbol_Volume") + " | " + OVLocalizedString("Deal_Setting_RiseFall")};
    default:
      return {"", "", ""};
  }
}

std::string OVMarketsTrackingManager::fluctuationHeaderTitle() const {
  if (!fluctuationHeaderTitle_.empty()) return fluctuationHeaderTitle_;
  return OVDateFormatter("yyyy-MM-dd").stringFromDate(foundation::Date::now());
}

void OVMarketsTrackingManager::setLastModel(std::shared_ptr<OVMarketsTrackingListModel> model) {
  lastModel_ = std::move(model);
  auto& defaults = foundation::UserDefaults::standardUserDefaults();
  if (lastModel_ && !lastModel_->id.empty()) defaults.setString(lastModel_->id, kAITrackingKey);
  else defaults.removeObjectForKey(kAITrackingKey);
}

void OVMarketsTrackingManager::startNotifying() {
  if (timer_) timer_->invalidate();
  timer_ = foundation::Timer::timerWithTimeInterval(kPollInterval, true,
                                                    [](foundation::Timer&) { sharedManager().requestMarketFluctuation(); });
  timer_->setFireDate(foundation::Timer::distantPast);
  foundation::RunLoop::main().addTimer(timer_, foundation::RunLoopMode::Common);
}

void OVMarketsTrackingManager::requestMarketFluctuation() {
  OVMarketsTrackingNetwork::getmarketFluctuationListWithPageNo(
      1, 1, OVModelClass::of<OVMarketsTrackingListModel>(), [](const OVResponse& response) {
        if (response.responseCode != 200) return;
        const auto items = response.models<OVMarketsTrackingListModel>();
        if (items.empty()) return;
        auto& self = sharedManager();
        if (self.lastModel_ && self.lastModel_->id == items.front()->id) return;
        self.setLastModel(items.front());
        foundation::NotificationCenter::defaultCenter().post(kMarketFluctuationShowNotification);
      });
}
