#pragma once
// Shared set-up of the symbol detail screen tests: the demo user signed in under a navigation
// stack, the route table registered, the one-off coach mark already seen, and helpers that open a
// symbol by its link, wait until its chart page has loaded and render the window to PNG
// ($VUVUZ_RENDER_DIR). Test thread (the main thread).

#include "DemoPositionsFixture.h"

#include "Foundation/URLPatternRegistry.h"
#include "Foundation/UserDefaults.h"
#include "LAUNCH/NEWBIE/ZUDNewNewbieController.h"
#include "MARKETS/VC/OVMarketsDetailPagerController.h"
#include "MARKETS/VW/OVMarketsDetailOperationView.h"
#include "UIKit/Drawing/Render.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UTIL/ROUTER/OVRouterClassList.h"
#include "support/RenderPath.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace resttest {

class SymbolDetailScreen : public DemoPositionsTest {
 protected:
  void SetUp() override {
    DemoPositionsTest::SetUp();
    // The one-off coach mark would cover the screen; its own test clears the key.
    foundation::UserDefaults::standardUserDefaults().setBool(true, kQuotationFirstAppearKey);
    OVSetLocalizedStringsStandIn({});
    foundation::URLPatternRegistry::shared().removeAllForTesting();
    OVRouterRegisterClasses();
    OVRouter::doRegisterAllDefaultConfigRouters();
    showAndSignIn();
  }
  // Opens `code` by its link and waits until its chart page has its payload and positions.
  std::shared_ptr<OVMarketsDetailPagerController> openByLink(const std::string& code) {
    EXPECT_TRUE(OVRouter::openURLString("vuvuz://orv/quotation/detail?symbolCode=" + code));
    return loaded();
  }
  std::shared_ptr<OVMarketsDetailPagerController> loaded() {
    auto screen = std::dynamic_pointer_cast<OVMarketsDetailPagerController>(nav_->topViewController());
    EXPECT_TRUE(screen);
    if (!screen) return nullptr;
    EXPECT_TRUE(waitFor([&] { return screen->dataView && screen->vipView; }));
    settle();
    return screen;
  }
  void shot(const std::shared_ptr<ui::ViewController>& screen, const std::string& name) {
    window_->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*window_, renderPath(name).string(), 2)) << name;
    (void)screen;
  }
  static double barTop(const OVMarketsDetailPagerController& s) { return s.operationView->frame().minY(); }
};

}  // namespace resttest
