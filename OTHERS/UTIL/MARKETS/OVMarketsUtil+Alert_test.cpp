#include "UTIL/MARKETS/OVMarketsUtil.h"

#include "COMMON/POPUP/OVPopup.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "support/ListedPopups.h"
#include "support/ScopedDefaultTimeZone.h"

#include <gtest/gtest.h>

TEST(OVMarketsUtilAlert, MarketClosedAlertNamesTheNextOpenTimeInTheDeviceZone) {
  OVSetLocalizedStringsStandIn({{"Deal_ISClosed", "Market closed"}, {"Quotation_NextOpenTime", "Next open"},
                                {"Btn_IKnow", "OK"}});
  testsupport::ScopedDefaultTimeZone zone("Asia/Shanghai");
  testsupport::clearListedPopups();
  OVMarketsUtil::showNextOpenTimeAlert(0, nullptr);
  EXPECT_TRUE(testsupport::listedPopups<OVPopup>().empty()) << "no alert without a time";

  OVMarketsUtil::showNextOpenTimeAlert(1766016000000.0, nullptr);  // 2025-12-18 00:00:00 UTC
  const auto listed = testsupport::listedPopups<OVPopup>();
  ASSERT_EQ(listed.size(), 1u);
  const auto& alert = *listed.front();
  EXPECT_EQ(alert.title(), "Market closed");
  EXPECT_EQ(alert.content(), "Next open: 12/18/2025, 8:00\u00a0AM\n(GMT+8)");
  ASSERT_EQ(alert.actions().size(), 1u);
  EXPECT_EQ(alert.actions()[0]->title(), "OK");
  EXPECT_EQ(alert.actions()[0]->type(), 1u);
  testsupport::clearListedPopups();
}
