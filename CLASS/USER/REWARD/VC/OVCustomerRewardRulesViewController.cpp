#include "USER/REWARD/VC/OVCustomerRewardRulesViewController.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UIView+Common.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "USER/REWARD/ML/OVCustomerRewardRuleModel.h"
#include "USER/REWARD/VW/OVCustomerRewardNavigationView.h"
#include "USER/REWARD/VW/OVCustomerRewardRulesView.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

void OVCustomerRewardRulesViewController::viewDidLoad() {
  OVCustomerRewardScrollScreen::viewDidLoad();
  auto root = view();
  const auto hex = [](const char* t) { return colorWithHexString(t).value_or(ui::Color::black()); };
  ov_makeLayerGrandientWithFrame(*root, root->bounds(), 1, {0, 0.5, 1},
                                 {hex("4251FF"), OVApplicationThemeManager::sharedManager().mainColor, hex("6677FF")});
  rulesView = OVCustomerRewardRulesView::initWithRulesModel(rulesModel ? *rulesModel : OVCustomerRewardRuleModel{});
  p_setupScroll(rulesView);
  navigationView->setTitle(OVLocalizedString("Bonus_Rules"));
  navigationView->hiddenRightButton();
}
