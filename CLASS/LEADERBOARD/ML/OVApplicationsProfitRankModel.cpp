#include "LEADERBOARD/ML/OVApplicationsProfitRankModel.h"

#include "NETWORK/OVModelClass.h"

bool OVApplicationsProfitRankModel::modelCustomTransformFromDictionary(const boost::json::object& dic) {
  const auto rows = OVModelClass::of<OVApplicationsProfitRankListModel>();
  u_currentUserProfitInfo.reset();
  u_profitRankingList.clear();
  if (const auto* mine = dic.if_contains("currentUserProfitInfo"); mine && mine->is_object())
    u_currentUserProfitInfo = OVModelClass::modelOf<OVApplicationsProfitRankListModel>(rows.map(*mine));
  if (const auto* list = dic.if_contains("profitRankingList"); list && list->is_array())
    for (const auto& entry : list->get_array())
      if (entry.is_object())
        if (auto row = OVModelClass::modelOf<OVApplicationsProfitRankListModel>(rows.map(entry)))
          u_profitRankingList.push_back(std::move(row));
  return true;
}
