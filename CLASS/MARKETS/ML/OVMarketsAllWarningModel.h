#pragma once
// One symbol's group in the all-alerts answer: the symbol's current Ask, Bid and tick size and
// its alerts, held as received and mapped on first read. The group names no symbol of its own;
// its first alert does. Owned by the all-alerts screen's list; main thread.

#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/ML/OVMarketsWarningModel.h"
#include "NETWORK/OVApplicationBaseModel.h"

#include <boost/json/value.hpp>

#include <memory>
#include <optional>
#include <string>
#include <vector>

struct OVMarketsAllWarningModel : OVApplicationBaseModel {
  std::string askPrice;
  std::string bidPrice;
  std::string tickSize;
  boost::json::value marketAlarmList;  // the alerts' JSON objects, as received

  // Built on the first read and kept; the screen may replace it (a swipe delete).
  std::vector<std::shared_ptr<OVMarketsWarningModel>>& u_marketAlarmList();
  // The first alert's symbol, "" without alerts; kept after the first read.
  const std::string& u_symbolCode();
  bool u_selectFlag = false;
  // A new quote model with the group's symbol, Bid, Ask and tick size, nothing else.
  std::shared_ptr<OVMarketsSymbolModel> toSymbolModel();

 private:
  std::optional<std::vector<std::shared_ptr<OVMarketsWarningModel>>> alarms_;
  std::optional<std::string> symbolCode_;
};

BOOST_DESCRIBE_STRUCT(OVMarketsAllWarningModel, (OVApplicationBaseModel),
                      (askPrice, bidPrice, tickSize, marketAlarmList))
