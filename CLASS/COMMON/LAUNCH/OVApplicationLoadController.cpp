#include "COMMON/LAUNCH/OVApplicationLoadController.h"

#include "COMMON/LAUNCH/OVApplicationBannerModel.h"
#include "COMMON/LAUNCH/OVApplicationLoadPageView.h"
#include "Foundation/Dispatch.h"
#include "Foundation/NotificationCenter.h"
#include "Foundation/WeakSelf.h"
#include "NETWORK/OVCommonNetwork.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"

#include <utility>

std::shared_ptr<OVApplicationLoadController> OVApplicationLoadController::loadViewControllerWithLanuchOptions(
    boost::json::object launchOptions, CompleteDisplayBlock onCompleteDisplayBlock) {
  return std::make_shared<OVApplicationLoadController>(std::move(launchOptions),
                                                       std::move(onCompleteDisplayBlock));
}

void OVApplicationLoadController::viewDidLoad() {
  view()->setBackgroundColor(OVApplicationThemeManager::sharedManager().mainColor);
  // The block replaces this controller as the window's root, so it runs once the window has
  // finished installing this one: on the next turn of the main queue.
  auto weak = foundation::weakSelf(this);
  dispatch::main().async([weak] {
    if (auto self = weak.lock())
      self->handOverAndShowAdvertisement();
    requestLaunchAdvertisement();
  });
}

void OVApplicationLoadController::handOverAndShowAdvertisement() {
  ui::Window* window = ui::Application::sharedApplication().keyWindow();
  if (!window || window->rootViewController().get() != this) return;
  auto keepAlive = shared_from_this();  // the hand-over releases this controller as the root
  if (auto block = std::exchange(completeDidplayBlock_, nullptr)) block(launchOptions_);
  if (const auto& root = window->rootViewController()) showCachedAdvertisement(*root);
}

void OVApplicationLoadController::showCachedAdvertisement(ui::ViewController& root) {
  const auto model = OVApplicationBannerModel::cachedLaunchModel();
  // The page decodes the stored picture itself; asking the model first would decode it twice.
  auto page = model ? OVApplicationLoadPageView::initWithModel(model) : nullptr;
  if (page && page->pageImageView()->image()) return root.view()->addSubview(page);
  // No advertisement to wait for: what follows one (the start-up popups) starts now, once the new
  // root has loaded its first tab.
  dispatch::main().async([] { foundation::NotificationCenter::defaultCenter().post(kLaunchAdDisappearNotification); });
}

void OVApplicationLoadController::requestLaunchAdvertisement() {
  // Stored for the next launch; any other answer keeps the stored advertisement.
  OVCommonNetwork::requestBannerWithType("START", OVModelClass::of<OVApplicationBannerModel>(),
                                         [](const OVResponse& response) {
                                           if (response.responseCode != 200) return;
                                           const auto* list = std::get_if<OVModelClass::Models>(&response.responseModels);
                                           if (!list || list->empty()) return;
                                           if (auto banner = std::dynamic_pointer_cast<OVApplicationBannerModel>(list->back()))
                                             banner->cache();
                                         });
}
