#pragma once
// The signed-in user's result of the latest daily profit ranking, with the show-once identifier
// of its popup: "<user id or UNLOGIN>-PROFIT-<year>-<date>", built on its first read and then
// kept. The year is the ranking day's, so a result seen on 31 December keeps its key on 1 January.
// A plain model; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <optional>
#include <string>

struct OVApplicationsProfitBecomeModel : OVApplicationBaseModel {
  std::string date;
  std::string profit;
  std::string ranking;
  std::string reward;
  bool inRankingList = false;

  const std::string& identifier() const;
  void setIdentifier(std::string identifier) { identifier_ = std::move(identifier); }

 private:
  mutable std::optional<std::string> identifier_;
};

BOOST_DESCRIBE_STRUCT(OVApplicationsProfitBecomeModel, (OVApplicationBaseModel),
                      (date, profit, ranking, reward, inRankingList))
