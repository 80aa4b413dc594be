#pragma once
// The bonus centre's REST service: the summary, the exchange, both record lists, the recommended
// tasks and the friends' help, all under "/activity/bonus/". Its pages are named "pageNum". No
// state; class operations only; completions on the main thread, exactly once, whatever the code.

#include "NETWORK/NETWORK/OVBaseNetwork.h"

#include <cstdint>

class OVCustomerRewardNetService : public OVBaseNetwork {
 public:
  // GET "/activity/bonus/bonusInfo".
  static QDLTask getBonusInfoWithModelClass(const std::optional<OVModelClass>& modelClass,
                                            OVCompletionClosure completion);
  // POST "/activity/bonus/bonusExchange" with no parameters: the server exchanges what it counts convertible.
  static QDLTask exchangeBonusWithModelClass(const std::optional<OVModelClass>& modelClass,
                                             OVCompletionClosure completion);
  // POST "/activity/bonus/bonusRecord", a page.
  static QDLTask bonusRecordsWithPageNo(int64_t pageNo, int64_t pageSize, const std::optional<OVModelClass>& modelClass,
                                        OVCompletionClosure completion);
  // POST "/activity/bonus/exchangeRecord", a page.
  static QDLTask bonusExchangeRecordsWithPageNo(int64_t pageNo, int64_t pageSize,
                                                const std::optional<OVModelClass>& modelClass,
                                                OVCompletionClosure completion);
  // GET "/activity/bonus/recommendTask", a list.
  static QDLTask bonusRecommandTaskWithModelClass(const std::optional<OVModelClass>& modelClass,
                                                  OVCompletionClosure completion);
  // GET "/activity/bonus/friendHelpDetail": one object per page, without "haveNext".
  static QDLTask bonusFriendsHelpDetailWithPageNo(int64_t pageNo, int64_t pageSize,
                                                  const std::optional<OVModelClass>& ModelClass,
                                                  OVCompletionClosure completion);
};
