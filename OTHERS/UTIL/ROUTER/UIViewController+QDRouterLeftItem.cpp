#include "UTIL/ROUTER/UIViewController+QDRouterLeftItem.h"

#include "UIKit/Views/BarButtonItem.h"
#include "UIKit/Controllers/NavigationController.h"

void qdl_addLeftCloseBarButtonForPresentinNavigation(ui::ViewController& controller) {
  ui::NavigationController* navigation = controller.navigationController();
  if (!navigation || !navigation->presentingViewController()) return;
  std::weak_ptr<ui::ViewController> weak = controller.weak_from_this();
  controller.navigationItem()->setLeftBarButtonItem(
      std::make_shared<ui::BarButtonItem>("Done", [weak](ui::BarButtonItem&) {
        if (auto screen = weak.lock()) onClosePageAction(*screen);
      }));
}

void onClosePageAction(ui::ViewController& controller) {
  if (ui::NavigationController* navigation = controller.navigationController())
    navigation->dismissViewController(true);
}
