#pragma once
// Stand-in for the rankings feature's daily profit-ranking result until it lands, with its
// show-once identifier (built once, when the server sends none, from the user, "PROFIT", the year
// and the date). A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <boost/json/object.hpp>

#include <string>

struct OVApplicationsProfitBecomeModel : OVApplicationBaseModel {
  std::string date;
  std::string profit;
  std::string ranking;
  std::string reward;
  bool inRankingList = false;
  std::string identifier;

  std::string builtIdentifier() const;
  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;
};

BOOST_DESCRIBE_STRUCT(OVApplicationsProfitBecomeModel, (OVApplicationBaseModel),
                      (date, profit, ranking, reward, inRankingList, identifier))
