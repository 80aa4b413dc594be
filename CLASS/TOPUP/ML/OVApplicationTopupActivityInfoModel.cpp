#include "TOPUP/ML/OVApplicationTopupActivityInfoModel.h"

std::optional<std::string> OVApplicationTopupActivityInfoModel::u_maxCashBonus() const {
  if (u_depositBonus.empty() || !u_depositBonus.back()) return std::nullopt;
  return u_depositBonus.back()->cashReward;
}
