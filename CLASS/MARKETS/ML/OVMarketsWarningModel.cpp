#include "MARKETS/ML/OVMarketsWarningModel.h"

#include "CATEGORY/NSString+Price.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVMarketsWarningModel> OVMarketsWarningModel::newWarningDefaultModel() {
  auto model = std::make_shared<OVMarketsWarningModel>();
  model->alarmType = "ONLY_ONCE";
  model->direction = "SELL";
  model->compareOperator = "GE";
  return model;
}

OVMarketsWarningRemindType OVMarketsWarningModel::u_alarmType() const {
  return OVMaketsWarningManager::remindTypeWithKeyString(alarmType);
}
OVMarketsWarningCompareType OVMarketsWarningModel::u_compareOperator() const {
  return OVMaketsWarningManager::compareTypeWithKeyString(compareOperator);
}
OVMarketsWarningDirectionType OVMarketsWarningModel::u_direction() const {
  return OVMaketsWarningManager::directionTypeWithKeyString(direction);
}

const char* OVMarketsWarningModel::u_descriptionKey() const {
  const bool bid = u_direction() == OVMarketsWarningDirectionTypeSell;
  const bool above = u_compareOperator() == OVMarketsWarningCompareTypeGE;
  if (bid) return above ? "Deal_Warning_All_Bid_Increase" : "Deal_Warning_All_Bid_Decrease";
  return above ? "Deal_Warning_All_Ask_Increase" : "Deal_Warning_All_Ask_Decrease";
}

std::string OVMarketsWarningModel::u_description() const {
  return OVLocalizedString(u_descriptionKey()) + " " + ov_receivedPriceText(price);
}

std::string OVMarketsWarningModel::u_remindDescription() const {
  switch (u_alarmType()) {
    case OVMarketsWarningRemindTypeDayOnce: return OVLocalizedString("Deal_Warning_Frequency_Per_Day");
    case OVMarketsWarningRemindTypeEveryOnce: return OVLocalizedString("Deal_Warning_Frequency_Every_Time");
    default: return OVLocalizedString("Deal_Warning_Frequency_Once");
  }
}
