#include "ACCOUNT/VW/OVTradeKYCView.h"

#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "Foundation/Decimal.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

// Whether the decimal text is a number above zero.
bool isPositive(const std::string& text) {
  const foundation::Decimal value = foundation::Decimal::parse(text);
  return !value.isNaN() && !value.isZero() && !value.isNegative();
}

}  // namespace

std::shared_ptr<OVTradeKYCView> OVTradeKYCView::create() {
  auto view = std::make_shared<OVTradeKYCView>();
  view->p_setupViews();
  return view;
}

void OVTradeKYCView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  container = std::make_shared<ui::View>();
  container->setBackgroundColor(theme.titleColor);
  container->setCornerRadius(8);
  container->setClipsToBounds(true);
  addSubview(container);

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(ui::Font::systemFont(13, ui::FontWeight::Medium));
  titleLabel->setTextColor(ui::Color::whiteColor());
  titleLabel->setNumberOfLines(0);
  container->addSubview(titleLabel);

  subtitleLabel = std::make_shared<ui::Label>();
  subtitleLabel->setFont(ui::Font::systemFont(12, ui::FontWeight::Medium));
  subtitleLabel->setTextColor(theme.subTitleColor_new_lighter);
  subtitleLabel->setNumberOfLines(0);
  container->addSubview(subtitleLabel);

  button = ov_buttonInitWithTitle("", theme.themeTextColor, ui::Font::systemFont(12, ui::FontWeight::Medium),
                                  [](ui::Button&) {
                                    OVTradeAccountManager::shardManager().kycOnController(
                                        OVCommon::currentNavigationViewController());
                                  });
  button->setBackgroundColor(theme.mainColor);
  button->setCornerRadius(13);
  container->addSubview(button);

  handleKycStatus();
}

void OVTradeKYCView::handleKycStatus() {
  auto& manager = OVTradeAccountManager::shardManager();
  const int64_t status = manager.openInfoStatus();
  const auto& info = manager.kycInfo;

  std::optional<ui::AttributedString> subtitle;
  auto bonusHint = [&]() -> std::optional<ui::AttributedString> {
    if (!info || !isPositive(info->bonus)) return std::nullopt;
    const std::string bonus = ov_moneyText(info->bonus) + " " + OVLocalizedString("Bonus_Cash_Bonus");
    ui::AttributedString hint(ov_stringWithFormat(OVLocalizedString("Mine_Complete_Get_Bonus"), {bonus}));
    ui::TextAttributes orange;
    orange.foregroundColor = ui::Color::hexOr("FF902A", ui::Color::black());
    orange.underline = ui::UnderlineStyle::Single;
    orange.underlineColor = orange.foregroundColor;
    changeWithText(hint, bonus, orange);
    return hint;
  };
  auto reason = [&]() -> std::optional<ui::AttributedString> {
    if (!info || info->rejectReason.empty()) return std::nullopt;
    return ui::AttributedString(info->rejectReason);
  };
  std::string title, buttonTitle;
  bool buttonShown = true;
  switch (status) {
    case 0:
      title = OVLocalizedString("Mine_Kyc");
      buttonTitle = OVLocalizedString("Home_Authorization");
      subtitle = bonusHint();
      break;
    case 1:
      title = OVLocalizedString("Mine_Kyc_Review");
      buttonShown = false;
      subtitle = bonusHint();
      break;
    case 2:
      title = OVLocalizedString("Mine_Kyc_Review_Error");
      buttonTitle = OVLocalizedString("Withdrawal_Modify");
      subtitle = reason();
      break;
    default:
      subtitle = reason();
      break;
  }
  titleLabel->setText(title);
  button->setTitle(buttonTitle);
  button->setHidden(!buttonShown);
  button->sizeToFit();
  if (subtitle) subtitleLabel->setAttributedText(*subtitle);
  subtitleLabel->setHidden(!subtitle);

  ui::makeConstraints(*container, [](ui::ConstraintMaker& make) { make.edges().equalTo(0).insets({0, 15, 0, 15}); });
  const double buttonWidth = button->frame().width() + 32;
  ui::makeConstraints(*button, [&](ui::ConstraintMaker& make) {
    make.height().equalTo(26);
    make.width().equalTo(buttonWidth);
    make.centerY().equalTo(0);
    make.right().equalTo(-13);
  });
  auto shownButton = button;
  const bool withSubtitle = subtitle.has_value();
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    if (buttonShown) {
      make.right().equalTo(ui::anchor(shownButton, ui::LayoutAttribute::Left)).offset(-15);
    } else {
      make.right().equalTo(-15);
    }
    make.top().equalTo(withSubtitle ? 10 : 15);
    if (!withSubtitle) make.bottom().equalTo(-15);
  });
  if (withSubtitle) {
    auto title = titleLabel;
    ui::makeConstraints(*subtitleLabel, [&](ui::ConstraintMaker& make) {
      make.left().equalTo(ui::anchor(title, ui::LayoutAttribute::Left));
      make.right().equalTo(ui::anchor(title, ui::LayoutAttribute::Right));
      make.top().equalTo(ui::anchor(title, ui::LayoutAttribute::Bottom)).offset(4);
      make.bottom().equalTo(-10);
    });
  }
}
