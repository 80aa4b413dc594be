#include "USER/LOGIN/VW/POPUP/OVApplicationRegisterSuccessPopup.h"

#include "ACCOUNT/VC/OVTradeActiveAccountFlowController.h"
#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "USER/MANAGER/OVApplicationWelcomeBonusInfoModel.h"
#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
using A = ui::LayoutAttribute;
constexpr double kPopupWidth = 315;
}  // namespace

std::string OVApplicationRegisterSuccessPopup::cashBonusAmount() {
  const auto& bonus = OVCustomerRewardInfoManager::sharedManager().bonusInfoModel;
  return mx_decimalNumberString(bonus ? std::optional<std::string_view>(bonus->openAccountCashBonus) : std::nullopt);
}

void OVApplicationRegisterSuccessPopup::setupViews() {
  OVBasePopup::setupViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto weak = foundation::weakSelf(this);

  p_addCard(true, 15);

  backgroundImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_register_success_bg"));
  backgroundImageView->setContentMode(ui::ContentMode::ScaleAspectFill);
  closeButton = p_closeCross("icon_register_success_close");

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setText(OVLocalizedString("Register_Success_Title"));
  titleLabel->setFont(OVCommon::numberFontWithFontName("HarmonyOS_Sans_Bold", 22));
  titleLabel->setTextColor(ui::Color::whiteColor());
  titleLabel->setNumberOfLines(0);

  subTitleLabel = std::make_shared<ui::Label>();
  subTitleLabel->setText(OVLocalizedString("Register_Success_SubTitle"));
  subTitleLabel->setFont(ui::Font::systemFont(14, ui::FontWeight::Medium));
  subTitleLabel->setTextColor(ui::Color::hexOr("ECF7FF", ui::Color::whiteColor()));
  subTitleLabel->setNumberOfLines(0);

  const std::string amount = ov_moneyNumberText(cashBonusAmount(), "USD", "0.00");
  cashBonusLabel = OVEdgeLabel::ov_createEdgeLabelWith({0, 10, 0, 10}, "", theme.titleColor_new,
                                                       ui::Font::systemFont(13, ui::FontWeight::Medium),
                                                       ui::TextAlignment::Center);
  ui::TextAttributes plain;
  plain.font = cashBonusLabel->font();
  plain.foregroundColor = theme.titleColor_new;
  ui::AttributedString bonus = toAttrMWith(ov_moneyUnitText("USD") + amount + " " + OVLocalizedString("Bonus_Cash_Bonus"), plain);
  ui::TextAttributes number = plain;
  number.font = OVCommon::numberFontWithFontName("Roboto-Medium", 13);
  changeWithText(bonus, amount, number);
  cashBonusLabel->setAttributedText(bonus);
  cashBonusLabel->setCornerRadius(14);
  cashBonusBackgroundView = std::make_shared<ui::View>();
  cashBonusBackgroundView->setBackgroundColor(theme.mainColor);
  cashBonusBackgroundView->setCornerRadius(14);

  flowLabel = std::make_shared<ui::Label>();
  flowLabel->setFont(ui::Font::systemFont(14, ui::FontWeight::Semibold));
  flowLabel->setTextColor(ui::Color::whiteColor());
  flowLabel->setNumberOfLines(0);
  ui::TextAttributes steps;
  steps.font = flowLabel->font();
  steps.foregroundColor = ui::Color::whiteColor();
  steps.paragraphStyle = ui::ParagraphStyle{};
  steps.paragraphStyle->lineSpacing = 9;
  flowLabel->setAttributedText(toAttrMWith("• " + OVLocalizedString("Market_Analysize_Subscribe_Bind_Mail") + "\n• " +
                                               OVLocalizedString("Register_Success_Leverage") + "\n• " +
                                               OVLocalizedString("Register_Success_Complete"),
                                           steps));

  button = ov_buttonInitWithTitle(OVLocalizedString("AccountList_OpenLiveTitle"), theme.titleColor,
                                  ui::Font::systemFont(15, ui::FontWeight::Semibold), [weak](ui::Button&) {
                                    if (auto s = weak.lock()) s->p_onOpenLiveAction();
                                  });
  button->setBackgroundColor(theme.mainColor);
  button->setCornerRadius(22);
  const double buttonWidth = button->sizeThatFits({kPopupWidth, 44}).width + 60;

  for (const ui::ViewPtr& v : std::vector<ui::ViewPtr>{backgroundImageView, closeButton, titleLabel, subTitleLabel,
                                                       cashBonusBackgroundView, cashBonusLabel, flowLabel, button})
    container->addSubview(v);

  p_pinCard(kPopupWidth);
  // The picture fills whatever the texts need; its own height would stretch the steps' label and
  // open wide empty bands, making the card tall enough to cut the page's figures behind it.
  backgroundImageView->setContentHuggingPriority(1, ui::LayoutAxis::Vertical);
  backgroundImageView->setContentCompressionResistancePriority(1, ui::LayoutAxis::Vertical);
  ui::makeConstraints(*backgroundImageView, [&](ui::ConstraintMaker& m) { m.edges().equalTo(container); });
  p_pinCloseCrossTopRight(*closeButton);
  // The title stops short of the close cross in the corner; the lines under it take the width.
  ui::makeConstraints(*titleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(container).offset(20);
    m.right().equalTo(ui::anchor(closeButton, A::Left)).offset(-8);
    m.top().equalTo(container).offset(30);
  });
  ui::makeConstraints(*subTitleLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(titleLabel);
    m.right().equalTo(container).offset(-20);
    m.top().equalTo(ui::anchor(titleLabel, A::Bottom)).offset(8);
  });
  const double badgeWidth = cashBonusLabel->sizeThatFits({kPopupWidth, 28}).width;
  ui::makeConstraints(*cashBonusLabel, [&](ui::ConstraintMaker& m) {
    m.height().equalTo(28);
    m.width().equalTo(badgeWidth);
    m.left().equalTo(ui::anchor(titleLabel, A::Left));
    m.top().equalTo(ui::anchor(subTitleLabel, A::Bottom)).offset(12);
  });
  ui::makeConstraints(*cashBonusBackgroundView, [&](ui::ConstraintMaker& m) { m.edges().equalTo(cashBonusLabel); });
  ui::makeConstraints(*flowLabel, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(subTitleLabel);
    m.top().equalTo(ui::anchor(cashBonusLabel, A::Bottom)).offset(24);
  });
  ui::makeConstraints(*button, [&](ui::ConstraintMaker& m) {
    m.height().equalTo(44);
    m.width().equalTo(buttonWidth);
    m.centerX().equalTo(container);
    m.top().equalTo(ui::anchor(flowLabel, A::Bottom)).offset(48);
    m.bottom().equalTo(container).offset(-24);
  });
  // The last gap fixes the card's height; the presenter sizes the alert from its bounds.
  p_fitToCard(kPopupWidth);
}

void OVApplicationRegisterSuccessPopup::p_onOpenLiveAction() {
  ov_dismissPopup([] {
    auto* navigation = OVCommon::currentNavigationViewController();
    if (!navigation) return;
    auto flow = std::make_shared<OVTradeActiveAccountFlowController>();
    flow->setHidesBottomBarWhenPushed(true);
    navigation->pushViewController(flow, true);
  });
}
