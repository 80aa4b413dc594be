#include "COMPONENT/BASE/OVApplicationBaseTableViewCell.h"

#include "UIKit/Layout/Constraint.h"

#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "CATEGORY/UIView+LSCore.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Drawing/Path.h"

void OVApplicationBaseTableViewCell::buildViews() {
  ui::TableViewCell::buildViews();
  const auto& background = OVApplicationThemeManager::sharedManager().backgroundColor;
  setBackgroundColor(background);
  contentView()->setBackgroundColor(background);
  setSelectionStyle(ui::TableViewCellSelectionStyle::None);
  qrn_onInitViews();
  qrn_onLayoutSuviews();
}

void OVApplicationBaseShadowTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  bgView = std::make_shared<ui::View>();
  bgView->setBackgroundColor(backgroundColor());
  bgView->setCornerRadius(10);
  ui::View::Shadow shadow;
  shadow.color = OVApplicationThemeManager::sharedManager().darkBackgroundColor;
  shadow.offset = {0, 0};
  shadow.opacity = 1;
  shadow.radius = 10;
  bgView->setShadow(shadow);
  bgView->setClipsToBounds(false);
  contentView()->addSubview(bgView);
}

void OVApplicationBaseShadowTableViewCell::layoutSubviews() {
  OVApplicationBaseTableViewCell::layoutSubviews();
  const ui::Rect b = contentView()->bounds();
  bgView->setFrame({{15, 5}, {std::max(0.0, b.size.width - 30), std::max(0.0, b.size.height - 10)}});
}

void OVApplicationBaseShadowTableViewCell::pinCardForSelfSizing() {
  if (cardPinned_ || !bgView) return;
  cardPinned_ = true;
  ui::makeConstraints(*bgView, [](ui::ConstraintMaker& make) {
    make.top().equalTo(5);
    make.bottom().equalTo(-5);
    make.left().equalTo(15);
    make.right().equalTo(-15);
  });
}

void OVApplicationBaseContainerTableViewCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  contentView()->setBackgroundColor(theme.backgroundColor_new);
  container = std::make_shared<ui::View>(ui::Rect{{12, 0}, {OVScreenShortSide() - 24, classRowHeight()}});
  container->setBackgroundColor(theme.backgroundColor);
  addSubview(container);  // above the content view
}

void OVApplicationBaseContainerTableViewCell::setRectCorner(uint64_t corners) {
  rectCorner_ = corners;
  mx_addRoundedCorners(*container, uint8_t(corners & ui::CornerAll), {6, 6});
}
