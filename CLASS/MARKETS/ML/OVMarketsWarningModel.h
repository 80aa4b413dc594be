#pragma once
// One price alert the server keeps for the signed-in user: the symbol, the reference side, the
// condition, the target price as decimal text, the frequency and the on/off state, with the
// decoded enumerations and the two texts the lists show. A plain value owned by the screen that
// requested it; main thread.

#include "MARKETS/OTHER/OVMaketsWarningManager.h"
#include "NETWORK/OVApplicationBaseModel.h"

#include <memory>
#include <string>

struct OVMarketsWarningModel : OVApplicationBaseModel {
  std::string alarmType;        // frequency key string
  std::string compareOperator;  // "GE" or "LE"
  std::string direction;        // "SELL" or "BUY"
  std::string id;
  std::string price;
  bool switchFlag = false;
  std::string symbolCode;

  // Once, at or above, Bid; nothing else set.
  static std::shared_ptr<OVMarketsWarningModel> newWarningDefaultModel();

  OVMarketsWarningRemindType u_alarmType() const;
  OVMarketsWarningCompareType u_compareOperator() const;
  OVMarketsWarningDirectionType u_direction() const;
  // The localised condition ("Bid at or above") and the target price as stored.
  std::string u_description() const;
  // The localised frequency.
  std::string u_remindDescription() const;
  // The key of the condition text.
  const char* u_descriptionKey() const;
};

BOOST_DESCRIBE_STRUCT(OVMarketsWarningModel, (OVApplicationBaseModel),
                      (alarmType, compareOperator, direction, id, price, switchFlag, symbolCode))
