#include "FOLLOW/ML/OVMasterRecordModel.h"

#include "CATEGORY/NSString+Decimal.h"

bool OVMasterRecordModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  volume = mx_decimalNumberString(volume);
  surplusVolume = mx_decimalNumberString(surplusVolume);
  profitRate = mx_decimalNumberString(profitRate);
  surplusProfitRate = mx_decimalNumberString(surplusProfitRate);
  return true;
}
