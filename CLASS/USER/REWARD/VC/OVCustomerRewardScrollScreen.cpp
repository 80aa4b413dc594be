#include "USER/REWARD/VC/OVCustomerRewardScrollScreen.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "USER/REWARD/VW/OVCustomerRewardNavigationView.h"

void OVCustomerRewardScrollScreen::p_setupScroll(const ui::ViewPtr& content) {
  auto root = view();
  scroll = std::make_shared<ui::ScrollView>();
  scroll->setFrame(root->bounds());
  scroll->setContentInsetAdjustmentBehavior(ui::ContentInsetAdjustmentBehavior::Never);
  scroll->setDelegate(std::dynamic_pointer_cast<ui::ScrollViewDelegate>(foundation::weakSelf(this).lock()));
  root->addSubview(scroll);
  ui::makeConstraints(*scroll, [&](ui::ConstraintMaker& m) { m.edges().equalTo(root); });
  scroll->addSubview(content);
  content_ = content;
  p_fitContent();

  navigationView = OVCustomerRewardNavigationView::init();
  navigationView->setWeakSuperVC(foundation::weakSelf(this).lock());
  root->addSubview(navigationView);
}

void OVCustomerRewardScrollScreen::scrollViewDidScroll(ui::ScrollView& scrollView) {
  if (navigationView) navigationView->handle(scrollView.contentOffset().y);
}

void OVCustomerRewardScrollScreen::viewDidLayoutSubviews() {
  OVApplicationBaseViewController::viewDidLayoutSubviews();
  p_fitContent();
}

void OVCustomerRewardScrollScreen::p_fitContent() {
  if (!content_ || !scroll) return;
  const double width = OVBasePopup::shorterScreenSide();
  const double height = ui::fittingHeight(*content_, width).value_or(0);
  if (content_->frame().size == ui::Size{width, height}) return;
  content_->setFrame({0, 0, width, height});
  scroll->setContentSize({width, height + 15});
}
