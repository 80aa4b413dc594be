#include "ADVISORY/VC/NEW/OVAdvisoryBonusStyle.h"

#include "COMMON/PAGER/OVApplicationCommonPagerViewController.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "USER/REWARD/VW/OVCustomerRewardTexts.h"

void ovAdvisoryBonusStyleTitles(OVApplicationCommonPagerViewController& pager) {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  auto& titles = *pager.categoryView;
  titles.setBackgroundColor(theme.backgroundColor);
  titles.collectionBackgroundColor = theme.backgroundColor;
  titles.titleFont = ui::Font::systemFont(16);
  titles.titleSelectedFont = ui::Font::systemFont(16, ui::FontWeight::Semibold);
  titles.titleColor = ovRewardHex("62676D");
  titles.titleSelectedColor = theme.mainTextColor;
  titles.indicator = ui::PagingTitleBar::Indicator{theme.mainColor, 22, 3};
  titles.reloadData();
  if (pager.line) pager.line->setHidden(true);
}
