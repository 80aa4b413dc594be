#include "ACCOUNT/VW/OVApplicationKycQuitPopup.h"

#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+Style.h"
#include "CATEGORY/OVCommon.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+Money.h"

std::string OVApplicationKycQuitPopup::amountText(const std::optional<std::string>& bonus) {
  return ov_moneyText(bonus && !bonus->empty() ? *bonus : std::string("0"));
}

void OVApplicationKycQuitPopup::setupViews() {
  OVBasePopup::setupViews();
  auto& theme = OVApplicationThemeManager::sharedManager();

  const auto& record = OVTradeAccountManager::shardManager().kycInfo;
  const std::string amount =
      amountText(record && !record->bonus.empty() ? std::optional<std::string>(record->bonus) : std::nullopt);
  const std::string phrase = amount + " " + OVLocalizedString("Bonus_Cash_Bonus");

  ui::TextAttributes titleStyle;
  titleStyle.font = OVCommon::numberFontWithFontName("HarmonyOS_Sans_Bold", 24);
  titleStyle.foregroundColor = theme.titleColor_new;
  titleStyle.paragraphStyle = ui::ParagraphStyle{};
  titleStyle.paragraphStyle->lineSpacing = 3;
  ui::AttributedString title = toAttrMWith(ov_stringWithFormat(OVLocalizedString("Open_Account_Flow_Quit_Giveup"), {phrase}), titleStyle);
  ui::TextAttributes titleBonus = titleStyle;
  titleBonus.foregroundColor = theme.mainTextColor;
  changeWithText(title, phrase, titleBonus);

  ui::TextAttributes subStyle;
  subStyle.font = ui::Font::systemFont(14, ui::FontWeight::Semibold);
  // The bullet's grey, darkened until it reads on the card, as the account-opening quit alert's.
  subStyle.foregroundColor = ui::darkenedToContrast(ui::Color::hexOr("9B9B9B", theme.subTitleColor), theme.backgroundColor,
                                                    ui::kTextContrast);
  subStyle.paragraphStyle = ui::ParagraphStyle{};
  subStyle.paragraphStyle->lineSpacing = 9;
  ui::AttributedString sub = toAttrMWith("\u2022 " + ov_stringWithFormat(OVLocalizedString("Mine_Complete_Get_Bonus"), {phrase}), subStyle);
  ui::TextAttributes subBonus = subStyle;
  subBonus.foregroundColor = theme.mainTextColor;
  subBonus.font = OVCommon::numberFontWithFontName("Roboto-Bold", 14);
  changeWithText(sub, phrase, subBonus);

  p_buildQuitCard({.closeImage = "icon_open_account_flow_close",
                   .title = std::move(title),
                   .bullets = std::move(sub),
                   .giveupTitle = OVLocalizedString("Btn_Giveup") + " " + amount,
                   .afterGiveup = [] {
                     if (auto* navigation = OVCommon::currentNavigationViewController())
                       navigation->popToRootViewController(true);
                   }});
  p_layoutQuitCard();
}
