#include "TOPUP/VW/OVFundsRowCard.h"

#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"

std::shared_ptr<ui::View> ov_addFundsRowCard(ui::View& contentView, double bottomPriority) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  contentView.setBackgroundColor(theme.backgroundColor_new);
  auto card = std::make_shared<ui::View>();
  card->setBackgroundColor(theme.backgroundColor);
  card->setCornerRadius(8);
  contentView.addSubview(card);
  ui::makeConstraints(*card, [&](ui::ConstraintMaker& make) {
    make.left().top().equalTo(15);
    make.right().equalTo(-15);
    make.bottom().equalTo(0).priority(bottomPriority);
  });
  return card;
}

void ov_addFundsTableBottomLine(ui::View& root, const std::shared_ptr<ui::View>& table) {
  auto line = std::make_shared<ui::View>();
  line->setBackgroundColor(OVApplicationThemeManager::sharedManager().separatorColor_new);
  root.addSubview(line);
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(0);
    make.top().equalTo(ui::anchor(table, ui::LayoutAttribute::Bottom));
    make.height().equalTo(0.5);
  });
}
