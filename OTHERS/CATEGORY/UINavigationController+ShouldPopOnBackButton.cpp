#include "CATEGORY/UINavigationController+ShouldPopOnBackButton.h"

#include "Foundation/Dispatch.h"
#include "UIKit/Animation/Animation.h"

#include <mutex>

bool overloaded_navigationBar_shouldPopItem(ui::NavigationController& nav, ui::NavigationBar& bar,
                                            ui::NavigationItem&) {
  // The stack already shrank: the pop came from code, and the bar only removes its item.
  if (nav.viewControllers().size() < bar.items().size()) return true;
  bool shouldPop = true;
  auto top = nav.topViewController();
  if (auto* handler = dynamic_cast<BackButtonHandlerProtocol*>(top.get())) shouldPop = handler->navigationShouldPopOnBackButton();
  if (shouldPop) {
    std::weak_ptr<ui::ViewController> weak = nav.weak_from_this();
    dispatch::main().async([weak] {
      if (auto n = std::dynamic_pointer_cast<ui::NavigationController>(weak.lock())) n->popViewController(true);
    });
    return false;
  }
  for (const auto& sub : bar.subviews()) {
    if (sub->alpha() > 0 && sub->alpha() < 1) {
      auto view = sub;
      ui::animate(0.25, [view] { view->setAlpha(1); });
    }
  }
  return false;
}

void installShouldPopOnBackButton() {
  static std::once_flag once;
  std::call_once(once, [] { ui::NavigationController::setShouldPopItemRule(overloaded_navigationBar_shouldPopItem); });
}
