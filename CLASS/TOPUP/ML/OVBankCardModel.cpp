#include "TOPUP/ML/OVBankCardModel.h"

bool OVBankCardPrivacyInfoModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  cvv2.clear();
  return true;
}

bool OVBankCardModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  if (privacyInfo) privacyInfo->cvv2.clear();
  // Without an id a listed card would be paid as a typed card, with its listed number.
  return idField != 0;
}
