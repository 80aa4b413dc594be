#include "TOPUP/ML/OVInitialTopupNoviceRechargeModel.h"

#include "CATEGORY/NSString+Decimal.h"

bool OVInitialTopupNoviceRechargeModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  cashReward = mx_decimalNumberString(cashReward);
  return true;
}
