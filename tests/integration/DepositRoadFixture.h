#pragma once
// The deposit road on a navigation stack in a key window against the simulated back end, logged
// in as the demo user: the deposit route's channel list, the form for a channel, typing an amount,
// the "deposit" events logged, and shots written to VUVUZ_RENDER_DIR as PNG files.
#include "RestFixture.h"

#include "COMMON/POPUP/OVApplicationTYPopupView.h"
#include "Foundation/URLPatternRegistry.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "Services/KitJournal.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVApplicationPathwayModel.h"
#include "TOPUP/ML/OVApplicationPathwayRateModel.h"
#include "TOPUP/VC/OVApplicationPathwayListViewController.h"
#include "TOPUP/VC/OVApplicationTopupViewController.h"
#include "TOPUP/VC/OVTransferInfoViewController.h"
#include "TOPUP/VW/OVApplicationDepositChannelListCell.h"
#include "TOPUP/VW/OVApplicationTopupAmountTableViewCell.h"
#include "TOPUP/VW/OVApplicationTopupH5ResultConfirmView.h"
#include "TOPUP/VW/OVQuickTopupInputGridCell.h"
#include "COMPONENT/INPUT/OVActionDisabledInput.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Render.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouterClassList.h"
#include "UTIL/ROUTER/OVRouterClasses.h"
#include "UTIL/WEBVIEW/OVBrowerController.h"
#include "WebKit/WebKitTypes.h"
#include "support/ListedPopups.h"
#include "support/TopScreen.h"

#include <cstdlib>
#include <filesystem>

namespace deposittest {

using resttest::RestTest;

inline std::string depositRenderPath(const std::string& file) {
  const char* dir = std::getenv("VUVUZ_RENDER_DIR");
  return (std::filesystem::path(dir ? dir : ::testing::TempDir()) / file).string();
}

class DepositRoadFixture : public RestTest {
 protected:
  void SetUp() override {
    RestTest::SetUp();
    OVSetLocalizedStringsStandIn({});
    OVTradeAccountManager::shardManager().reset();
    foundation::URLPatternRegistry::shared().removeAllForTesting();
    OVRouterRegisterClasses();
    ASSERT_TRUE(OVRouter::doRegisterAllDefaultConfigRouters());
    urls->setOpenableSchemes({"https", "http"});
    ui::Application::sharedApplication().setURLHandler(urls);
    OVApplicationThemeManager::applyDefaultBarAppearance(*nav_->navigationBar());
    window_->setRootViewController(nav_);
    window_->makeKeyAndVisible();
    settle();
    logIn();
    ASSERT_TRUE(waitFor([] { return !OVTradeAccountManager::shardManager().accountList.empty(); }));
    KitJournal::clear();
  }
  void TearDown() override {
    testsupport::clearListedPopups();
    OVCustomerManager::sharedManager().logout();
    OVTradeAccountManager::shardManager().reset();
    window_.reset();
    foundation::URLPatternRegistry::shared().removeAllForTesting();
    OVRouterClasses::removeAllForTesting();
    RestTest::TearDown();
  }
  static void settle() { foundation::RunLoop::main().runFor(0.05); }

  template <class Screen>
  std::shared_ptr<Screen> pushed() {
    auto screen = testsupport::topScreen<Screen>(*nav_);
    settle();
    return screen;
  }
  void shot(const std::string& name) {
    settle();
    window_->layoutIfNeeded();
    EXPECT_TRUE(ui::renderViewToPng(*window_, depositRenderPath(name), 2));
  }
  // Opens the route and waits for the loaded channel list.
  std::shared_ptr<OVApplicationPathwayListViewController> channelList() {
    nav_->popToRootViewController(false);
    settle();
    OVRouter::openURLString("vuvuz://orv/account/recharge");
    auto list = pushed<OVApplicationPathwayListViewController>();
    if (list) waitFor([&] { return !list->nexButton()->isHidden(); });
    settle();
    return list;
  }
  // The form for the listed channel of that id, after its rate arrived.
  std::shared_ptr<OVApplicationTopupViewController> form(int64_t channelId) {
    auto list = channelList();
    if (!list) return nullptr;
    const auto channels = list->channels();
    for (size_t i = 0; i < channels.size(); ++i)
      if (channels[i]->channelId == channelId) list->didSelectRowAtIndexPath(*list->tableView(), ui::IndexPath{0, int64_t(i)});
    list->nexButton()->sendActionsForControlEvents(ui::ControlEventTouchUpInside);
    auto screen = pushed<OVApplicationTopupViewController>();
    if (screen) waitFor([&] { return screen->rateChannelModel != nullptr; });
    settle();
    return screen;
  }
  // The "deposit" events logged so far, with `word` in their parameters.
  static size_t deposits(const std::string& word = "") {
    size_t n = 0;
    for (const auto& line : KitJournal::lines())
      if (line.rfind("attribution.event deposit ", 0) == 0 && line.find(word) != std::string::npos) ++n;
    return n;
  }
  static void type(OVApplicationTopupViewController& screen, const std::string& text) {
    auto& field = *screen.amountCell()->inputV()->inputView();
    field.beginEditing();
    for (char ch : text) field.insertText(std::string(1, ch));
    field.endEditing();
    settle();
  }

  std::shared_ptr<ui::RecordingURLHandler> urls = std::make_shared<ui::RecordingURLHandler>();
  std::shared_ptr<ui::Window> window_ = std::make_shared<ui::Window>();
  std::shared_ptr<ui::ViewController> home_ = std::make_shared<ui::ViewController>();
  std::shared_ptr<ui::NavigationController> nav_ = std::make_shared<ui::NavigationController>(home_);
};

}  // namespace deposittest
