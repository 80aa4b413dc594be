#pragma once
// The trading statistics of the current trading account as "/trade/query/statistic" answers
// them, with the user's entry in the daily profit ranking typed from the raw object on every set.
// Plain models; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <boost/json/value.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct OVTradingStatisticsProfitRankingInfoModel : OVApplicationBaseModel {
  int64_t closeCount = 0;
  double date = 0;
  int64_t integral = 0;
  std::string nickname;
  std::string profilePhoto;
  std::string profit;
  int64_t ranking = 0;
  int64_t userId = 0;
  float tradeVolume = 0;
};

BOOST_DESCRIBE_STRUCT(OVTradingStatisticsProfitRankingInfoModel, (OVApplicationBaseModel),
                      (closeCount, date, integral, nickname, profilePhoto, profit, ranking, userId, tradeVolume))

struct OVTradingStatisticsModel : OVApplicationBaseModel {
  std::string closeProfitLoss;
  double firstProfitTime = 0;  // milliseconds since 1970; 0: no profit yet
  int64_t leverage = 0;
  std::optional<std::string> openVolume;
  std::string profitTradeCount;
  std::string tradeCount;
  int64_t registerDay = 0;
  double registerTime = 0;  // milliseconds since 1970
  double tradeCycle = 0;    // seconds

  const std::optional<boost::json::object>& profitRankingInfo() const { return profitRankingInfo_; }
  // Keeps the object and replaces the typed entry with its mapping (none for none).
  void setProfitRankingInfo(std::optional<boost::json::object> info);
  const std::shared_ptr<OVTradingStatisticsProfitRankingInfoModel>& u_profitRankingInfo() const {
    return u_profitRankingInfo_;
  }

  bool modelCustomTransformFromDictionary(const boost::json::object& dic) override;

 private:
  std::optional<boost::json::object> profitRankingInfo_;
  std::shared_ptr<OVTradingStatisticsProfitRankingInfoModel> u_profitRankingInfo_;
};

BOOST_DESCRIBE_STRUCT(OVTradingStatisticsModel, (OVApplicationBaseModel),
                      (closeProfitLoss, firstProfitTime, leverage, openVolume, profitTradeCount, tradeCount,
                       registerDay, registerTime, tradeCycle))
