#include "USER/AGENT/VC/OVCustomerManagerScrollScreen.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIView+Common.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "USER/REWARD/VW/OVCustomerRewardNavigationView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/QDLUtil/QDLDeviceInfo.h"

#include <algorithm>

namespace {
constexpr double kShortestContent = 667;
constexpr double kBandHeight = 225;
}  // namespace

void OVCustomerManagerScrollScreen::p_setupScrollView() {
  auto root = view();
  const ui::Size screen = ui::Screen::mainScreen().size();
  const double width = std::min(screen.width, screen.height);
  const double height = std::max(screen.width, screen.height);
  scrollView = std::make_shared<ui::ScrollView>();
  scrollView->setFrame({0, 0, width, height});
  scrollView->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
  scrollView->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);
  scrollView->setDelegate(std::dynamic_pointer_cast<ui::ScrollViewDelegate>(foundation::weakSelf(this).lock()));
  if (height < kShortestContent) scrollView->setContentSize({width, kShortestContent});
  root->addSubview(scrollView);

  auto band = std::make_shared<ui::View>(ui::Rect{0, 0, width, QDLDeviceInfo::safeAreaTopAdapter(kBandHeight)});
  ov_makeLayerGrandientWithFrame(*band, band->bounds(), 1, colorWithHexStringOrClear("90ACFF"),
                                 colorWithHexStringOrClear("FFFFFF"));
  scrollView->addSubview(band);
}

void OVCustomerManagerScrollScreen::p_addNavigationView() {
  navigationView = OVCustomerRewardNavigationView::init();
  navigationView->setBlackStyle(true);
  navigationView->setWeakSuperVC(foundation::weakSelf(this).lock());
  navigationView->setTitle(OVLocalizedString("User_Agent"));
  navigationView->hiddenRightButton();
  view()->addSubview(navigationView);
}

void OVCustomerManagerScrollScreen::scrollViewDidScroll(ui::ScrollView& scroll) {
  if (navigationView) navigationView->handle(scroll.contentOffset().y);
}
