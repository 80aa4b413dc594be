#include "COMMON/LAUNCH/OVApplicationLoadController.h"

#include "Foundation/Dispatch.h"
#include "RUNINFO/OVApplicationThemeManager.h"

#include <utility>

std::shared_ptr<OVApplicationLoadController> OVApplicationLoadController::loadViewControllerWithLanuchOptions(
    boost::json::object launchOptions, CompleteDisplayBlock onCompleteDisplayBlock) {
  return std::make_shared<OVApplicationLoadController>(std::move(launchOptions),
                                                       std::move(onCompleteDisplayBlock));
}

void OVApplicationLoadController::viewDidLoad() {
  view()->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);
  // The block replaces this controller as the window's root, so it runs once the window has
  // finished installing this one: on the next turn of the main queue.
  std::weak_ptr<ui::ViewController> weak = weak_from_this();
  dispatch::main().async([weak] {
    auto self = std::static_pointer_cast<OVApplicationLoadController>(weak.lock());
    if (!self) return;
    if (auto block = std::exchange(self->onComplete_, nullptr)) block(self->options_);
  });
}
