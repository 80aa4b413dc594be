#include "TOPUP/ML/OVApplicationTopupActivityInfoModel.h"

std::shared_ptr<OVInitialTopupNoviceRechargeModel> OVApplicationTopupActivityInfoModel::u_topTier() const {
  return u_depositBonus.empty() ? nullptr : u_depositBonus.back();
}

std::optional<std::string> OVApplicationTopupActivityInfoModel::u_maxCashBonus() const {
  const auto top = u_topTier();
  if (!top) return std::nullopt;
  return top->cashReward;
}
