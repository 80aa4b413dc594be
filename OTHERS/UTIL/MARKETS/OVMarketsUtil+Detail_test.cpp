#include "UTIL/MARKETS/OVMarketsUtil.h"

#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "MARKETS/VC/OVMarketsDetailController.h"
#include "MARKETS/VC/OVMarketsDetailPagerController.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UTIL/ROUTER/OVRouter.h"

#include "support/ControllerTesting.h"

#include <gtest/gtest.h>

class OVMarketsUtilDetail : public testsupport::ControllerTest {};

TEST_F(OVMarketsUtilDetail, PushesTheDetailOfASymbolWithACodeOnTheTopScreensStack) {
  auto top = std::make_shared<ui::ViewController>();
  auto nav = std::make_shared<ui::NavigationController>(top);
  show(nav);
  auto symbol = [](const char* code, const char* desc) {
    auto s = std::make_shared<OVMarketsSymbolModel>();
    s->symbolCode = code;
    s->desc = desc;
    return s;
  };

  OVMarketsUtil::pushQuotationDetailWithSymbol(nullptr);
  OVMarketsUtil::pushQuotationDetailWithSymbol(symbol("", "no code"), 0);
  EXPECT_EQ(nav->viewControllers().size(), 1u) << "nothing to open";

  OVMarketsUtil::pushQuotationDetailWithSymbol(symbol("EURUSD", "Euro"));
  ASSERT_EQ(nav->viewControllers().size(), 2u);
  auto detail = std::dynamic_pointer_cast<OVMarketsDetailPagerController>(nav->viewControllers().back());
  ASSERT_TRUE(detail);
  ASSERT_TRUE(detail->symbolModel());
  EXPECT_EQ(detail->symbolModel()->symbolCode, "EURUSD");
  EXPECT_EQ(detail->symbolModel()->desc, "Euro");
  EXPECT_TRUE(detail->hidesBottomBarWhenPushed());
}
