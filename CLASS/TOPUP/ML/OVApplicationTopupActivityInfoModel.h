#pragma once
// The deposit promotion the back end runs for the user (the "data" of GET "/activity/deposit/info"):
// texts of the page, the cash-back factor, which promotion applies (first deposit or limited
// time), its tiers, recent deposits of others and the pay methods. The lists are kept as received
// and as models in server order. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"
#include "TOPUP/ML/OVApplicationLimitedTimeActivityInfoModel.h"
#include "TOPUP/ML/OVApplicationPathwayModel.h"
#include "TOPUP/ML/OVInitialTopupActivityInfoModel.h"
#include "TOPUP/ML/OVInitialTopupHistoryModel.h"
#include "TOPUP/ML/OVInitialTopupNoviceRechargeModel.h"

#include <boost/json/value.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct OVApplicationTopupActivityInfoModel : OVApplicationBaseModel {
  std::string title;
  std::vector<std::string> rule;
  std::string u_description;  // may hold "#{bonusCap}"
  std::string bonusTag;
  std::string cashbackFactor;  // cash back per unit of deposit
  bool firstDeposit = false;   // false: the limited-time promotion applies
  std::shared_ptr<OVInitialTopupActivityInfoModel> firstDepositActivityInfo;
  std::shared_ptr<OVApplicationLimitedTimeActivityInfoModel> limitedTimeActivityInfo;
  boost::json::value depositBonus;
  boost::json::value depositHistory;
  boost::json::value payMethod;
  // Derived from the three lists above; elements that are not objects are left out.
  std::vector<std::shared_ptr<OVInitialTopupNoviceRechargeModel>> u_depositBonus;
  std::vector<std::shared_ptr<OVInitialTopupHistoryModel>> u_depositHistory;
  std::vector<std::shared_ptr<OVApplicationPathwayModel>> u_payMethod;

  static foundation::ModelKeyTable mappingTable() {
    return {{"u_description", {"description"}},
            {"u_depositBonus", {"depositBonus"}},
            {"u_depositHistory", {"depositHistory"}},
            {"u_payMethod", {"payMethod"}}};
  }

  // The last tier (not the largest), the one the promotion's "up to" figure names; null without tiers.
  std::shared_ptr<OVInitialTopupNoviceRechargeModel> u_topTier() const;
  // The cash bonus of the last tier, none without tiers.
  std::optional<std::string> u_maxCashBonus() const;
};

BOOST_DESCRIBE_STRUCT(OVApplicationTopupActivityInfoModel, (OVApplicationBaseModel),
                      (title, rule, u_description, bonusTag, cashbackFactor, firstDeposit, firstDepositActivityInfo,
                       limitedTimeActivityInfo, depositBonus, depositHistory, payMethod, u_depositBonus,
                       u_depositHistory, u_payMethod))
