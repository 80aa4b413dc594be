#include "MARKETS/VC/OVMarketsWarningController.h"

#include "MARKETS/ML/OVMarketsSymbolModel.h"
#include "UIKit/Views/NavigationItem.h"

void OVMarketsWarningController::viewDidLoad() {
  OVApplicationBaseViewController::viewDidLoad();
  navigationItem()->setTitle(model ? model->symbolCode : "");
}
