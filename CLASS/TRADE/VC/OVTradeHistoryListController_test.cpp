// The closed-deals and funds-records screens the route table opens on their own: without the
// history page's switch bar above them, each names its list in the navigation bar.
#include "TRADE/VC/OVTradeHistoryListController.h"

#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <gtest/gtest.h>

TEST(TradeHistoryRouteScreens, EachSingleListScreenIsTitled) {
  const auto closed = std::make_shared<OVTradeClosePositionController>();
  const auto funds = std::make_shared<OVTradeCapitalFlowController>();
  EXPECT_EQ(closed->title(), OVLocalizedString("Trade_Closed"));
  EXPECT_EQ(funds->title(), OVLocalizedString("Trade_History"));
  EXPECT_NE(closed->title(), funds->title());
}
