// The logged-out Trade tab against the simulated back end: the welcome-bonus amount line (and
// its caption alone while the amount is unknown), the card's height without a safe area, and a
// visitor's three buttons, which all lead to the log-in route.
#include "RestFixture.h"

#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WorkInFlight.h"
#include "TRADE/VC/OVTradeUnloginController.h"
#include "TRADE/VW/OVTradeUnloginView.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "USER/MANAGER/OVApplicationWelcomeBonusInfoModel.h"
#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"

#include <cstdlib>
#include <filesystem>

namespace tradeunlogin_test {

std::string unloginPicture(const std::string& name) {
  const char* dir = std::getenv("VUVUZ_RENDER_DIR");
  return (std::filesystem::path(dir ? dir : ::testing::TempDir()) / name).string();
}

class LoggedOutTradeTab : public resttest::RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    routes.emplace(std::vector<std::string>{"vuvuz://orv/app/login"});
    OVCustomerRewardInfoManager::sharedManager();  // its first load starts here
    waitFor([] { return foundation::workInFlight() == 0; });
  }
  void TearDown() override {
    window_.reset();
    RestTest::TearDown();
  }
  std::shared_ptr<OVTradeUnloginController> show() {
    screen_ = std::make_shared<OVTradeUnloginController>();
    window_ = std::make_shared<ui::Window>();
    window_->setRootViewController(std::make_shared<ui::NavigationController>(screen_));
    window_->makeKeyAndVisible();
    waitFor([&] { return screen_->isViewLoaded(); });
    window_->layoutIfNeeded();
    return screen_;
  }
  std::shared_ptr<ui::Window> window_;
  std::shared_ptr<OVTradeUnloginController> screen_;
};

TEST_F(LoggedOutTradeTab, AVisitorSeesTheBonusAndEveryButtonAsksToLogIn) {
  ui::ScopedMainScreen screen({{375, 667}, 2, {20, 0, 0, 0}});
  auto page = show()->unloginView;
  ASSERT_TRUE(page);
  EXPECT_DOUBLE_EQ(page->card->frame().height(), 236) << "no safe area";
  EXPECT_DOUBLE_EQ(page->frame().width(), 375);
  ASSERT_TRUE(waitFor([&] { return !page->cangetLabel->attributedText().value_or(ui::AttributedString()).string().empty(); }));
  EXPECT_EQ(page->cangetLabel->attributedText().value_or(ui::AttributedString()).string(), "Trade_Unlogin_Can_Get $150.00");
  window_->layoutIfNeeded();
  EXPECT_TRUE(ui::renderViewToPng(*window_, unloginPicture("trade-logged-out.png"), 1));

  for (auto* button : {page->couponButton.get(), page->openLiveButton.get(), page->openDemoButton.get()}) invoke(*button);
  ASSERT_EQ(routes->opened.size(), 3u);
  for (const auto& url : routes->opened) EXPECT_EQ(url, "vuvuz://orv/app/login");
}

TEST_F(LoggedOutTradeTab, TheAmountLineShowsTheAmountAsReceivedAndOnlyTheCaptionWithoutOne) {
  auto page = show()->unloginView;
  // No answer on its way may overwrite the cases below (the cache's own count can stay up for good
  // when an earlier test dropped the main queue's work with its answer in it).
  ASSERT_TRUE(waitFor([&] { return foundation::workInFlight() == 0; }));
  auto& cache = OVCustomerRewardInfoManager::sharedManager();
  const auto kept = cache.bonusInfoModel;
  const std::pair<const char*, const char*> cases[] = {{"100", "Trade_Unlogin_Can_Get $100.00"},
                                                       {"", "Trade_Unlogin_Can_Get"}};
  for (const auto& [amount, line] : cases) {
    auto info = std::make_shared<OVApplicationWelcomeBonusInfoModel>();
    info->totalWelcomeBonus = amount;
    cache.bonusInfoModel = info;
    page->p_showBonus();
    EXPECT_EQ(page->cangetLabel->attributedText().value_or(ui::AttributedString()).string(), line);
  }
  cache.bonusInfoModel = nullptr;
  page->p_showBonus();
  EXPECT_EQ(page->cangetLabel->attributedText().value_or(ui::AttributedString()).string(), "Trade_Unlogin_Can_Get") << "no answer yet";
  cache.bonusInfoModel = kept;
}

}  // namespace tradeunlogin_test
