#include "TOPUP/VC/OVFundsFormScreen.h"

#include "CATEGORY/UIButton+Common.h"
#include "UTIL/ROUTER/UIViewController+Jump.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/VW/OVFundsRowCard.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "WITHDRAW/VW/OVApplicationSafeServiceView.h"
#include "WITHDRAW/VW/OVApplicationTradingSafeAlert.h"

void OVFundsFormScreen::p_addNextButton() {
  auto weak = foundation::weakSelf(this);
  nexButton_ = plainStyle(OVLocalizedString("Btn_Next"));
  ov_addEvent(*nexButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onNextButtonAction();
  });
  view()->addSubview(nexButton_);
  ui::makeConstraints(*nexButton_, [](ui::ConstraintMaker& make) {
    make.left().equalTo(25);
    make.right().equalTo(-25);
    make.height().equalTo(44);
    make.bottom().equalTo(-34);
  });
}

void OVFundsFormScreen::p_setupFundsTable(const std::optional<ui::Color>& footerBackground) {
  auto table = tableView();
  table->setSeparatorStyle(ui::TableViewSeparatorStyle::None);
  table->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor_new);
  table->setRowHeight(ui::kTableViewAutomaticDimension);
  table->setEstimatedRowHeight(120);
  ov_addFundsTableBottomLine(*view(), table);

  auto weak = foundation::weakSelf(this);
  safeView = OVApplicationSafeServiceView::create();
  safeView->setBlock([weak] {
    if (auto self = weak.lock()) self->p_showSafeAlert();
  });
  const ui::Size banner = safeView->frame().size;
  auto footer = std::make_shared<ui::View>(ui::Rect{{0, 0}, {banner.width, banner.height + 15}});
  if (footerBackground) footer->setBackgroundColor(*footerBackground);
  safeView->setFrame({{0, 15}, banner});
  footer->addSubview(safeView);
  table->setTableFooterView(footer);
}

void OVFundsFormScreen::p_push(const ui::ViewControllerPtr& screen) {
  screen->setHidesBottomBarWhenPushed(true);
  if (auto* navigation = navigationController()) navigation->pushViewController(screen, true);
}

void OVFundsFormScreen::p_refreshHeights() {
  auto table = tableView();
  if (!table) return;
  ui::animate(0, [table] {
    table->beginUpdates();
    table->endUpdates();
  });
}

void OVFundsFormScreen::p_showSafeAlert() {
  auto alert = OVApplicationTradingSafeAlert::initWithType(isDraw_);
  auto weak = foundation::weakSelf(this);
  alert->serviceBlock = [weak] {
    if (auto self = weak.lock()) gotoDefaultCustomServiceController(*self);
  };
  alert->ov_showAlertPopupOn(shared_from_this());
}
