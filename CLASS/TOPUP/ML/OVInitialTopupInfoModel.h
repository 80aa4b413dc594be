#pragma once
// The older shape of the promotion data: quick and novice tiers, pay methods, recent deposits and
// the deposit limits. No screen reads it. The lists are kept as received and as models in server
// order. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"
#include "TOPUP/ML/OVInitialTopupHistoryModel.h"
#include "TOPUP/ML/OVInitialTopupNoviceRechargeModel.h"
#include "TOPUP/ML/OVInitialTopupPayMethodModel.h"

#include <boost/json/value.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct OVInitialTopupInfoModel : OVApplicationBaseModel {
  boost::json::value quickRecharge;
  boost::json::value noviceRecharge;
  boost::json::value payMethod;
  boost::json::value depositHistory;
  // Derived from the four lists above; elements that are not objects are left out.
  std::vector<std::shared_ptr<OVInitialTopupNoviceRechargeModel>> quickRechargeModels;
  std::vector<std::shared_ptr<OVInitialTopupNoviceRechargeModel>> noviceRechargeModels;
  std::vector<std::shared_ptr<OVInitialTopupPayMethodModel>> payMethodModels;
  std::vector<std::shared_ptr<OVInitialTopupHistoryModel>> depositHistoryModels;
  double surplusExpireTime = 0;
  std::string quickRechargeMultiple;
  std::string minDeposit;
  std::string maxDeposit;
  std::string maxCashBonus;
  int64_t trialTime = 0;

  static foundation::ModelKeyTable mappingTable() {
    return {{"quickRechargeModels", {"quickRecharge"}},
            {"noviceRechargeModels", {"noviceRecharge"}},
            {"payMethodModels", {"payMethod"}},
            {"depositHistoryModels", {"depositHistory"}}};
  }
};

BOOST_DESCRIBE_STRUCT(OVInitialTopupInfoModel, (OVApplicationBaseModel),
                      (quickRecharge, noviceRecharge, payMethod, depositHistory, quickRechargeModels,
                       noviceRechargeModels, payMethodModels, depositHistoryModels, surplusExpireTime,
                       quickRechargeMultiple, minDeposit, maxDeposit, maxCashBonus, trialTime))
