#include "ACCOUNT/VW/OVApplicationKycQuitPopup.h"

#include "ACCOUNT/VW/OVQuitCardLayout.h"
#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+Style.h"
#include "CATEGORY/OVCommon.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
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
  constexpr double kWidth = 315;
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = shared_from_this();
  auto weak = foundation::weakSelf(this);

  const auto& record = OVTradeAccountManager::shardManager().kycInfo;
  const std::string amount =
      amountText(record && !record->bonus.empty() ? std::optional<std::string>(record->bonus) : std::nullopt);
  const std::string phrase = amount + " " + OVLocalizedString("Bonus_Cash_Bonus");

  container = std::make_shared<ui::View>();
  container->setBackgroundColor(theme.backgroundColor);
  setCorner(*container, 13);
  addSubview(container);

  imageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_open_account_flow_bg"));

  closeButton = std::make_shared<ui::Button>();
  closeButton->setImage(ui::Image::named("icon_open_account_flow_close"), ui::ControlStateNormal);
  closeButton->setAccessibilityLabel("close");
  ov_addEvent(*closeButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto s = weak.lock()) s->ov_dismissPopup();
  });

  ui::TextAttributes titleStyle;
  titleStyle.font = OVCommon::numberFontWithFontName("HarmonyOS_Sans_Bold", 24);
  titleStyle.foregroundColor = theme.titleColor_new;
  titleStyle.paragraphStyle = ui::ParagraphStyle{};
  titleStyle.paragraphStyle->lineSpacing = 3;
  ui::AttributedString title = toAttrMWith(ov_stringWithFormat(OVLocalizedString("Open_Account_Flow_Quit_Giveup"), {phrase}), titleStyle);
  ui::TextAttributes titleBonus = titleStyle;
  titleBonus.foregroundColor = theme.mainColor;
  changeWithText(title, phrase, titleBonus);
  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setNumberOfLines(0);
  titleLabel->setTextAlignment(ui::TextAlignment::Left);
  titleLabel->setAttributedText(title);

  ui::TextAttributes subStyle;
  subStyle.font = ui::Font::systemFont(14, ui::FontWeight::Semibold);
  subStyle.foregroundColor = ui::Color::hexOr("9B9B9B", theme.subTitleColor);
  subStyle.paragraphStyle = ui::ParagraphStyle{};
  subStyle.paragraphStyle->lineSpacing = 9;
  ui::AttributedString sub = toAttrMWith("\u2022 " + ov_stringWithFormat(OVLocalizedString("Mine_Complete_Get_Bonus"), {phrase}), subStyle);
  ui::TextAttributes subBonus = subStyle;
  subBonus.foregroundColor = theme.mainColor;
  subBonus.font = OVCommon::numberFontWithFontName("Roboto-Bold", 14);
  changeWithText(sub, phrase, subBonus);
  subTitleLabel = std::make_shared<ui::Label>();
  subTitleLabel->setNumberOfLines(0);
  subTitleLabel->setTextAlignment(ui::TextAlignment::Left);
  subTitleLabel->setAttributedText(sub);

  continueButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Continue"), theme.themeTextColor,
                                          ui::Font::systemFont(16, ui::FontWeight::Semibold), [weak](ui::Button&) {
                                            if (auto s = weak.lock()) s->ov_dismissPopup();
                                          });
  continueButton->setBackgroundColor(theme.mainColor);
  continueButton->setCornerRadius(4);
  continueButton->setAccessibilityLabel("continue");

  giveupButton = ov_buttonInitWithTitle(OVLocalizedString("Btn_Giveup") + " " + amount, theme.subTitleColor_new,
                                        ui::Font::systemFont(14, ui::FontWeight::Semibold), [weak](ui::Button&) {
                                          auto s = weak.lock();
                                          if (!s) return;
                                          s->ov_dismissPopup([] {
                                            if (auto* navigation = OVCommon::currentNavigationViewController())
                                              navigation->popToRootViewController(true);
                                          });
                                        });
  giveupButton->setAccessibilityLabel("give up");
  const double giveupWidth = giveupButton->sizeThatFits({kWidth, 20}).width;

  for (const ui::ViewPtr& v :
       std::vector<ui::ViewPtr>{imageView, closeButton, titleLabel, subTitleLabel, continueButton, giveupButton})
    container->addSubview(v);

  ov_layoutQuitCard({self, container, imageView, closeButton, titleLabel, subTitleLabel, continueButton, giveupButton},
                    kWidth, giveupWidth);
}
