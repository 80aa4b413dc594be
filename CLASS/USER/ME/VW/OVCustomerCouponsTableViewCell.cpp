#include "USER/ME/VW/OVCustomerCouponsTableViewCell.h"

#include "CATEGORY/UIView+Badge.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/BadgeView.h"
#include "USER/ME/VW/OVCustomerGirdView.h"
#include "USER/ME/VW/OVCustomerGridRows.h"
#include "USER/ME/VW/OVCustomerPanel.h"
#include "USER/MENU/OVApplicationOptionsManager.h"
#include "UTIL/ROUTER/OVRouter.h"

OV_REGISTER_TABLE_CELL(OVCustomerCouponsTableViewCell);

void OVCustomerCouponsTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  contentView()->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor_new);
  OVCustomerManager::sharedManager().addDelegate(
      std::static_pointer_cast<OVCustomerCouponsTableViewCell>(shared_from_this()));
  auto weak = foundation::weakSelf(this);
  menusObserver_ = ovObserveMenusUpdate([weak] {
    if (auto self = weak.lock()) self->p_update();
  });
  layout();
}

void OVCustomerCouponsTableViewCell::p_update() {
  for (const auto& subview : contentView()->subviews()) subview->removeFromSuperview();
  layout();
}

void OVCustomerCouponsTableViewCell::layout() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  container = ovAddCustomerPanel(*contentView(), theme.backgroundColor, 8, true);
  testButton.reset();
  groupButton.reset();
  testDot.reset();
  groupDot.reset();
  entries.clear();

  const auto& menus = OVApplicationOptionsManager::sharedManager().menus();
  const double w = OVCustomerGirdView::width();
  std::vector<double> heights;
  if (menus) {
    for (const auto& item : *menus) heights.push_back(32 + OVCustomerGirdView::titleHeight(item ? item->menuName : ""));
  }
  const auto rows = ovCustomerGridRows(heights, 4, w, 20, 20);
  auto weak = foundation::weakSelf(this);
  for (std::size_t i = 0; i < heights.size(); ++i) {
    const auto& item = (*menus)[i];
    auto entry = OVCustomerGirdView::create();
    entry->setTitle(item ? item->menuName : "");
    if (item) entry->setImageName(item->icon);
    const int64_t tag = kEntryTagBase + static_cast<int64_t>(i);
    entry->setTag(tag);
    entry->tapBlock = [weak, tag] {
      if (auto self = weak.lock()) self->p_onButtonAction(tag);
    };
    container->addSubview(entry);
    ui::makeConstraints(*entry, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(rows.origins[i].x);
      m.top().equalTo(rows.origins[i].y);
      m.size().equalTo(ui::Size{w, heights[i]});
    });
    entries.push_back(entry);
    if (!item) continue;
    if (item->menu == "QUESTION") testButton = entry;
    if (item->menu == "GROUP") groupButton = entry;
  }
  // The dot sits on the entry's icon, not on its far corner.
  if (testButton) testDot = ov_addDotBadge(*testButton, 8, {-(w - 24) / 2, 0});
  if (groupButton) groupDot = ov_addDotBadge(*groupButton, 8, {-(w - 24) / 2, 0});

  const double height = heights.empty() ? 0 : rows.bottom + 20;
  ui::makeConstraints(*container, [&](ui::ConstraintMaker& m) { m.height().equalTo(height); });
}

void OVCustomerCouponsTableViewCell::p_onButtonAction(int64_t tag) {
  const auto& menus = OVApplicationOptionsManager::sharedManager().menus();
  const int64_t index = tag - kEntryTagBase;
  if (!menus || index < 0 || index >= static_cast<int64_t>(menus->size())) return;
  const auto& item = (*menus)[static_cast<std::size_t>(index)];
  if (item && !item->link.empty()) OVRouter::openURLString(item->link);
}

void OVCustomerCouponsTableViewCell::userManagerOnUnReadMessageCountChanged() {
  if (testDot) testDot->setCount(OVCustomerManager::sharedManager().unCompletedTest() != 0 ? 1 : 0);
}
