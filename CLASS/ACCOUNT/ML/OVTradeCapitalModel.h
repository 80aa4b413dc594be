#pragma once
// The capital of the current trading account as the server reports it; the trading-account
// manager replaces equity, floating profit, free margin and margin level with values computed on
// every relevant tick. Decimal texts, absent ones empty. Plain value; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <string>

struct OVTradeCapitalModel : OVApplicationBaseModel {
  std::string balance;
  std::string creadit;  // credit; the server spells the key so
  std::string equity;
  std::string floatProfitLoss;
  std::string freeMargin;
  std::string margin;
  std::string marginLevel;  // percent
  std::string cashBonusBalance;
  std::string cashBonusDescContent;
  std::string cashBonusUseRuleTips;
};

BOOST_DESCRIBE_STRUCT(OVTradeCapitalModel, (OVApplicationBaseModel),
                      (balance, creadit, equity, floatProfitLoss, freeMargin, margin, marginLevel, cashBonusBalance,
                       cashBonusDescContent, cashBonusUseRuleTips))
