#include "USER/REWARD/VW/OVCustomerRewardHeaderView.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Views/Label.h"
#include "USER/REWARD/VW/OVCustomerRewardColumns.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVCustomerRewardHeaderView> OVCustomerRewardHeaderView::viewWithType(uint64_t type) {
  auto header = std::make_shared<OVCustomerRewardHeaderView>();
  header->initWithType(type);
  return header;
}

void OVCustomerRewardHeaderView::initWithType(uint64_t t) {
  type = t;
  setFrame({{0, 0}, {OVBasePopup::shorterScreenSide(), kHeight}});
  setBackgroundColor(OVApplicationThemeManager::sharedManager().separatorColor_new);
  p_addTitles(*this, 15, ui::Color::clear());
}

void OVCustomerRewardHeaderView::p_addTitles(ui::View& holder, double inset, const ui::Color& background) {
  titles = ovRewardAddColumns(holder, inset, ui::Font::systemFont(14, ui::FontWeight::Medium),
                              colorWithHexString("666666").value_or(ui::Color::black()), true);
  const char* keys[] = {"Bonus_Exchange_Time", "Bonus_Quantity", "Bonus_Status"};
  for (size_t i = 0; i < 3; ++i) {
    titles[i]->setText(OVLocalizedString(keys[i]));
    titles[i]->setBackgroundColor(background);
  }
}
