#include "ADVISORY/VW/NEW/OVAdvisoryBonusHeaderView.h"

#include "COMPONENT/POPUP/OVBasePopup.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/REWARD/VW/OVCustomerRewardTexts.h"

std::shared_ptr<OVAdvisoryBonusHeaderView> OVAdvisoryBonusHeaderView::viewWithType(uint64_t type) {
  auto header = std::make_shared<OVAdvisoryBonusHeaderView>();
  header->type = type;
  header->setFrame({{0, 0}, {OVBasePopup::shorterScreenSide(), kHeight}});
  header->setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor);
  header->band = std::make_shared<ui::View>();
  header->band->setBackgroundColor(ovRewardHex("FAFAFA"));
  header->band->setCornerRadius(2);
  header->addSubview(header->band);
  ui::makeConstraints(*header->band, [](ui::ConstraintMaker& m) {
    m.left().equalTo(12);
    m.right().equalTo(-12);
    m.top().equalTo(15);
    m.bottom().equalTo(0);
  });
  auto columns = std::make_shared<ui::View>();
  header->addSubview(columns);
  ui::makeConstraints(*columns, [](ui::ConstraintMaker& m) {
    m.left().right().bottom().equalTo(0);
    m.top().equalTo(15);
  });
  header->p_addTitles(*columns, 24, ovRewardHex("FAFAFA"));
  return header;
}
