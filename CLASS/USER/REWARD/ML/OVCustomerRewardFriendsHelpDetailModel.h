#pragma once
// One page of friends help: the friends' totals and this page's ranking rows (the friend's name,
// the lots traded and the bonus contributed; the picture is carried, never shown). Texts as sent.
// Plain models; main thread.

#include "NETWORK/OVApplicationBaseModel.h"

#include <memory>
#include <string>
#include <vector>

struct OVCustomerRewardFriendsRankingModel : OVApplicationBaseModel {
  std::string friendIcon;
  std::string friendName;
  std::string helpExchange;
  std::string transactionHands;
};

BOOST_DESCRIBE_STRUCT(OVCustomerRewardFriendsRankingModel, (OVApplicationBaseModel),
                      (friendIcon, friendName, helpExchange, transactionHands))

struct OVCustomerRewardFriendsHelpDetailModel : OVApplicationBaseModel {
  std::string friendBonus;
  std::string friendCount;
  // The page's "friendRankingList" rows, mapped in order.
  std::vector<std::shared_ptr<OVCustomerRewardFriendsRankingModel>> friendRankingListModel;
  static foundation::ModelKeyTable mappingTable() { return {{"friendRankingListModel", {"friendRankingList"}}}; }
};

BOOST_DESCRIBE_STRUCT(OVCustomerRewardFriendsHelpDetailModel, (OVApplicationBaseModel),
                      (friendBonus, friendCount, friendRankingListModel))
