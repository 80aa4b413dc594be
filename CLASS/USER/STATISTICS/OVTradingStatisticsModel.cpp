#include "USER/STATISTICS/OVTradingStatisticsModel.h"

#include "Foundation/ModelMapping.h"

void OVTradingStatisticsModel::setProfitRankingInfo(std::optional<boost::json::object> info) {
  profitRankingInfo_ = std::move(info);
  u_profitRankingInfo_.reset();
  if (!profitRankingInfo_) return;
  auto entry = std::make_shared<OVTradingStatisticsProfitRankingInfoModel>();
  if (foundation::mapJsonObject(*profitRankingInfo_, *entry)) u_profitRankingInfo_ = std::move(entry);
}

bool OVTradingStatisticsModel::modelCustomTransformFromDictionary(const boost::json::object& dic) {
  const auto* info = dic.if_contains("profitRankingInfo");
  setProfitRankingInfo(info && info->is_object() ? std::optional<boost::json::object>(info->get_object()) : std::nullopt);
  return true;
}
