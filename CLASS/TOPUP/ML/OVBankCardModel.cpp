#include "TOPUP/ML/OVBankCardModel.h"

#include <algorithm>

bool OVBankCardPrivacyInfoModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  cvv2.clear();
  return true;
}

bool OVBankCardModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  if (privacyInfo) privacyInfo->cvv2.clear();
  // Without an id a listed card would be paid as a typed card, with its listed number.
  return idField != 0;
}

std::string OVBankCardModel::maskedCardNo(const std::string& cardNo) {
  if (cardNo.size() <= 4) return "****";
  return "**** **** **** " + cardNo.substr(cardNo.size() - 4);
}

void OVBankCardModel::clearSecurityCode() {
  if (privacyInfo) {
    std::fill(privacyInfo->cvv2.begin(), privacyInfo->cvv2.end(), '\0');
    privacyInfo->cvv2.clear();
  }
}
