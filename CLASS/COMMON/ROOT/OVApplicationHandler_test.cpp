#include "COMMON/ROOT/OVApplicationHandler.h"

#include "COMMON/ROOT/OVApplicationRootViewController.h"
#include "SETTING/VC/OVApplicationSettingController.h"
#include "USER/ME/MANAGER/OVIntroducerManager.h"
#include "USER/ME/VW/OVIntroducerView.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/ProgressHUD.h"
#include "support/ControllerTesting.h"
#include "support/TemporaryDataRoot.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <cstdlib>

namespace {

class ApplicationRebuild : public testsupport::ControllerTest {
 protected:
  ApplicationRebuild() {
    ::setenv("VUVUZ_FRONT_DOMAIN", "http://127.0.0.1:9", 1);
    OVCustomerManager::sharedManager().reloadForTesting();
    old = OVApplicationRootViewController::create();
    show(old);
  }
  ~ApplicationRebuild() override { ::unsetenv("VUVUZ_FRONT_DOMAIN"); }

  std::shared_ptr<OVApplicationRootViewController> current() const {
    return std::dynamic_pointer_cast<OVApplicationRootViewController>(window->rootViewController());
  }
  static ui::NavigationController& me(OVApplicationRootViewController& root) {
    return dynamic_cast<ui::NavigationController&>(*root.viewControllers().back());
  }
  static bool guideHolds(const std::shared_ptr<OVIntroducerView>& banner) {
    const auto views = OVIntroducerManager::shared().views();
    return std::find(views.begin(), views.end(), banner) != views.end();
  }
  bool hudShowing() const { return ui::ProgressHUD::forView(*window) != nullptr; }

  testsupport::TemporaryDataRoot dataRoot;
  std::shared_ptr<OVApplicationRootViewController> old;
};

TEST_F(ApplicationRebuild, ALanguageChangeEndsOnMeWithTheSettingsScreenPushed) {
  auto banner = OVIntroducerView::create();
  OVIntroducerManager::addView(banner);
  OVApplicationHandler::onChangeAppLanguage();
  settle();
  EXPECT_FALSE(guideHolds(banner)) << "the reset makes the guide forget the old tabs' banners";
  EXPECT_EQ(current(), old) << "the new root waits a second";
  EXPECT_TRUE(hudShowing());
  advance(OVApplicationHandler::kRebuildDelay);
  settle();
  auto root = current();
  ASSERT_NE(root, nullptr);
  EXPECT_NE(root, old);
  EXPECT_EQ(root->selectedIndex(), 4u);
  auto& navigation = me(*root);
  ASSERT_EQ(navigation.viewControllers().size(), 2u);
  auto settings = std::dynamic_pointer_cast<OVApplicationSettingController>(navigation.topViewController());
  ASSERT_NE(settings, nullptr);
  EXPECT_TRUE(settings->hidesBottomBarWhenPushed());
  EXPECT_EQ(navigation.viewControllers().front()->navigationItem()->title(), std::optional<std::string>(""));
  advance(1);
  EXPECT_FALSE(hudShowing());
}

TEST_F(ApplicationRebuild, AColourChangeEndsOnMarketsFromMarketsAndOnMeWithSettingsOtherwise) {
  struct Case {
    bool fromMarkets;
    size_t selected;
    size_t meStack;
  };
  for (const Case& c : {Case{true, 1, 1}, Case{false, 4, 2}}) {
    SCOPED_TRACE(c.fromMarkets ? "from Markets" : "from Me");
    const auto before = current();
    auto banner = OVIntroducerView::create();
    OVIntroducerManager::addView(banner);
    OVApplicationHandler::onChangeAppRiseFallColor(c.fromMarkets);
    settle();
    EXPECT_FALSE(guideHolds(banner));
    advance(OVApplicationHandler::kRebuildDelay);
    settle();
    auto root = current();
    ASSERT_NE(root, before);
    EXPECT_EQ(root->selectedIndex(), c.selected);
    EXPECT_EQ(me(*root).viewControllers().size(), c.meStack);
    advance(1);
  }
}

}  // namespace
