#include "COMMON/ROOT/OVApplicationHandler.h"

#include "CATEGORY/UIView+ZUDHud.h"
#include "COMMON/ROOT/OVApplicationRootViewController.h"
#include "Foundation/Dispatch.h"
#include "MARKETS/MANAGER/OVMarketsManager.h"
#include "HOME/OTHER/OVFrontConfigManager.h"
#include "NETWORK/NETWORK/OVNetWorkConfig.h"
#include "RUNINFO/OVApplicationConfigSetting.h"
#include "USER/ME/MANAGER/OVIntroducerManager.h"
#include "RUNINFO/OVApplicationRunInfo.h"
#include "SETTING/VC/OVApplicationSettingController.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Application/Window.h"

#include <memory>

namespace {

ui::ViewPtr windowView() {
  ui::Window* window = ui::Application::sharedApplication().keyWindow();
  return window ? window->shared_from_this() : nullptr;
}

// The settings screen on the Me tab, without the tab bar, over a first screen without a title.
void pushSettingsOnMe(OVApplicationRootViewController& root) {
  auto* navigation = dynamic_cast<ui::NavigationController*>(root.viewControllers().back().get());
  if (!navigation) return;
  auto settings = std::make_shared<OVApplicationSettingController>();
  settings->setHidesBottomBarWhenPushed(true);
  if (auto top = navigation->topViewController()) top->navigationItem()->setTitle(std::string());
  navigation->pushViewController(settings, false);
}

// Shows the loading indicator, then after the wait puts `root` in the window.
void swapRootLater(std::shared_ptr<OVApplicationRootViewController> root, bool pushSettings) {
  if (auto window = windowView()) ov_showHUDLoading(window);
  dispatch::main().async([root = std::move(root), pushSettings] {
    dispatch::main().after(OVApplicationHandler::kRebuildDelay, [root, pushSettings] {
      if (ui::Window* window = ui::Application::sharedApplication().keyWindow()) window->setRootViewController(root);
      if (pushSettings) pushSettingsOnMe(*root);
      if (auto window = windowView()) ov_dismissHUDLoading(window);
    });
  });
}

}  // namespace

void OVApplicationHandler::reset() {
  OVApplicationRunInfo::sharedManager().reset();
  OVApplicationConfigSetting::reset();
  OVNetWorkConfig::resetGeneralDeviceInfoHeaderFiled();
  OVMarketsManager::sharedInstance().reset();
  OVIntroducerManager::reset();
}

void OVApplicationHandler::onChangeAppLanguage() {
  reset();
  OVFrontConfigManager::sharedManager().config();
  auto root = OVApplicationRootViewController::create();
  root->setSelectedIndex(root->viewControllers().size() - 1);
  swapRootLater(std::move(root), true);
}

void OVApplicationHandler::onChangeAppRiseFallColor(bool fromMarkets) {
  OVIntroducerManager::reset();
  auto root = OVApplicationRootViewController::create();
  root->selectWithTabItemTag(fromMarkets ? kOVTabTagMarkets : kOVTabTagMe);
  swapRootLater(std::move(root), !fromMarkets);
}
