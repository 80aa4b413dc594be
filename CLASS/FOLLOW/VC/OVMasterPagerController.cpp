#include "FOLLOW/VC/OVMasterPagerController.h"

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Views/PagingTitleBar.h"

void OVMasterPagerController::p_setupMasterPager() {
  p_setupPager();
  const double pixel = 1 / ui::Screen::mainScreen().scale();
  auto line = std::make_shared<ui::View>(
      ui::Rect{{0, kTitleBarHeight - pixel}, {OVBasePopup::shorterScreenSide(), pixel}});
  line->setBackgroundColor(OVApplicationThemeManager::sharedManager().separatorColor);
  pageTitleView->addSubview(line);
}
