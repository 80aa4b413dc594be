#pragma once
// One deposit tier of the promotion: its amount, the cash bonus and cash-back it earns, its share
// in percent and how many chose it. Every amount picker also reports a chosen amount in one of
// these with only `money` set. Money stays decimal text. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVInitialTopupNoviceRechargeModel : OVApplicationBaseModel {
  std::string id;
  std::string money;        // US dollars; in a carrier, the chosen amount
  std::string cashReward;   // the cash bonus, from "cashBonus"
  std::string bonus;        // the cash back, from "cashback"
  std::string cashPercent;  // the cash bonus in percent of the amount
  std::string choose;       // how many users chose this tier

  static foundation::ModelKeyTable mappingTable() {
    return {{"cashReward", {"cashBonus"}}, {"bonus", {"cashback"}}};
  }
  // Writes the cash bonus as clean decimal text ("60.50" → "60.5", absent → "0").
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};

BOOST_DESCRIBE_STRUCT(OVInitialTopupNoviceRechargeModel, (OVApplicationBaseModel),
                      (id, money, cashReward, bonus, cashPercent, choose))
