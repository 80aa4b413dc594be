#pragma once
// One row of any market-movers list and one item of the fluctuation timeline, as the statistics
// endpoints answer it. The quotes are normalised after mapping; the ranking rows overwrite them
// with live quotes. Shared by the movers page's list and its rows; main thread.

#include "MARKETS/ML/OVMarketsMinuteModel.h"
#include "NETWORK/OVApplicationBaseModel.h"

#include <boost/json/value.hpp>

#include <cstdint>
#include <string>
#include <vector>

struct OVMarketsTrackingListModel : OVApplicationBaseModel {
  std::string id;
  std::string askPrice;
  std::string bidPrice;
  std::string direction;  // "UP" for a rise; anything else is a fall
  std::string preClose;
  std::string symbol;
  std::string totalVolume;
  std::string type;
  std::string volatilityPercent;  // a fraction: 0.0123 is 1.23 %
  std::int64_t continueDays = 0;
  std::int64_t sort = 0;
  boost::json::value diagramList;  // the mini chart's points as received
  double createTime = 0;           // milliseconds since 1970
  bool subscribeStatus = false;

  // Derived: kept in step by the setters and by the mapping.
  bool u_direction = false;
  std::vector<OVMarketsMinuteModel> u_diagramList;

  void setDirection(std::string value);
  void setDiagramList(boost::json::value value);

  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};

// The size of a move for the rows: the fraction times 100 with exactly two decimals, grouped by
// thousands, then "%" (0.01234 gives "1.23%", 12.345 gives "1,234.50%").
std::string OVMarketsTrackingPercentText(const std::string& fraction);

BOOST_DESCRIBE_STRUCT(OVMarketsTrackingListModel, (OVApplicationBaseModel),
                      (id, askPrice, bidPrice, direction, preClose, symbol, totalVolume, type, volatilityPercent,
                       continueDays, sort, diagramList, createTime, subscribeStatus, u_direction, u_diagramList))
