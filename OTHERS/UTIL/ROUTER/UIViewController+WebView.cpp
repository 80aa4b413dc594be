#include "UTIL/ROUTER/UIViewController+WebView.h"

#include "USER/LOGIN/VC/OVApplicationLogInController.h"

#include "UIKit/Controllers/NavigationController.h"

void jumpToLoginControllerAndCloseBlock(ui::ViewController& controller, std::function<void()> closeBlock) {
  auto* navigation = controller.navigationController();
  auto login = std::make_shared<OVApplicationLogInController>();
  login->deallocBlock = std::move(closeBlock);
  if (navigation) navigation->pushViewController(login, true);
}
