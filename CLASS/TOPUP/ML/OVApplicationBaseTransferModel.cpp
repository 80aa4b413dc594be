#include "TOPUP/ML/OVApplicationBaseTransferModel.h"

#include "TOPUP/ML/OVApplicationTopupHelper.h"

namespace {
constexpr int64_t kStatusSuccess = 4;
}

bool OVApplicationBaseTransferModel::modelCustomTransformFromDictionary(const boost::json::object&) {
  u_remitStatus = OVApplicationTopupHelper::fundsOrderStatusWithStatuString(remittanceStatus);
  return true;
}

std::string OVApplicationBaseTransferModel::u_orderRecharge() const {
  if (u_remitStatus == kStatusSuccess && !actualRecharge.empty()) return actualRecharge;
  return orderRecharge;
}

std::string OVApplicationBaseTransferModel::u_orderMoney() const {
  if (u_remitStatus == kStatusSuccess && !actualMoney.empty()) return actualMoney;
  return orderMoney;
}
