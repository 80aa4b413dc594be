#include "ACCOUNT/VW/OVTradeActiveAccountFlowQuitAlert.h"

#include "ACCOUNT/VC/OVTradeActiveAccountFlowController.h"
#include "ACCOUNT/VW/OVTradeActiveAccountFlowProgressView.h"
#include "ACCOUNT/VW/OVRegistrationCountdown.h"
#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+LSCore.h"
#include "CATEGORY/OVCommon.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/Timer.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "USER/MANAGER/OVApplicationWelcomeBonusInfoModel.h"
#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"


namespace {

std::string quitAlertDollars(const std::string* amount) {
  return ov_moneyText(amount && !amount->empty() ? *amount : std::string("0"));
}
}  // namespace

OVTradeActiveAccountFlowQuitAlert::~OVTradeActiveAccountFlowQuitAlert() {
  if (timer_) timer_->invalidate();
}

// Inputs -----------------------------------------------------------------------------------------

std::string OVTradeActiveAccountFlowQuitAlert::openingAmount() {
  const auto& bonus = OVCustomerRewardInfoManager::sharedManager().bonusInfoModel;
  return quitAlertDollars(bonus ? &bonus->openAccountCashBonus : nullptr);
}

std::string OVTradeActiveAccountFlowQuitAlert::totalAmount() {
  const auto& bonus = OVCustomerRewardInfoManager::sharedManager().bonusInfoModel;
  return quitAlertDollars(bonus ? &bonus->totalWelcomeBonus : nullptr);
}

int64_t OVTradeActiveAccountFlowQuitAlert::stepsLeft() {
  auto flow = std::dynamic_pointer_cast<OVTradeActiveAccountFlowController>(OVCommon::currentViewController());
  if (!flow || !flow->progressView) return 3;
  return 4 - flow->progressView->currentStep();
}

int64_t OVTradeActiveAccountFlowQuitAlert::countFromRegistration(double registered, double now) {
  return ov_registrationSecondsLeft(registered, now);
}

std::optional<double> OVTradeActiveAccountFlowQuitAlert::registrationTime() { return ov_registrationTime(); }

// Building ---------------------------------------------------------------------------------------

void OVTradeActiveAccountFlowQuitAlert::setupViews() {
  OVBasePopup::setupViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  const std::string opening = openingAmount();
  const std::string total = totalAmount();
  const std::string bonusPhrase = ov_stringWithFormat("%@ %@", {opening, OVLocalizedString("Bonus_Cash_Bonus")});

  // White does not read on the chip's light grey-blue: a grey of it that does.
  const ui::Color chip = ui::Color::hexOr("ACBAC2", theme.subTitleColor);
  countDownLabel = OVEdgeLabel::ov_createEdgeLabelWith(
      {0, 12, 0, 17}, ov_stringWithFormat(OVLocalizedString("Open_Account_Flow_Quit_Time"), {"00:00:00"}),
      ui::darkenedToContrast(ui::Color::whiteColor(), chip, ui::kTextContrast),
      ui::Font::systemFont(13, ui::FontWeight::Semibold), ui::TextAlignment::Center);
  countDownLabel->setBackgroundColor(chip);
  countDownLabel->sizeToFit();
  const double badgeWidth = countDownLabel->frame().width();

  // Each colour of the card's text keeps its hue, darkened where it is too faint on the white card.
  const ui::Color card = theme.backgroundColor;
  auto readable = [&](const ui::Color& colour) { return ui::darkenedToContrast(colour, card, ui::kTextContrast); };
  ui::TextAttributes headline;
  headline.font = OVCommon::numberFontWithFontName("HarmonyOS_Sans_Bold", 24);
  headline.foregroundColor = theme.titleColor_new;
  ui::ParagraphStyle headlineParagraph;
  headlineParagraph.alignment = ui::TextAlignment::Left;
  headlineParagraph.lineSpacing = 3;
  headline.paragraphStyle = headlineParagraph;
  ui::AttributedString title =
      toAttrMWith(ov_stringWithFormat(OVLocalizedString("Open_Account_Flow_Quit_Giveup"), {bonusPhrase}), headline);
  ui::TextAttributes phraseStyle;
  phraseStyle.foregroundColor = readable(ui::Color::hexOr("0BB8E0", theme.mainColor));
  changeWithText(title, bonusPhrase, phraseStyle);

  ui::TextAttributes bullet;
  bullet.font = ui::Font::systemFont(14, ui::FontWeight::Semibold);
  bullet.foregroundColor = readable(ui::Color::hexOr("9B9B9B", theme.subTitleColor));
  const std::string first =
      "• " + ov_stringWithFormat(OVLocalizedString("Open_Account_Flow_Quit_Desc1"), {std::to_string(stepsLeft()), opening});
  const std::string second = "\n• " + ov_stringWithFormat(OVLocalizedString("Open_Account_Flow_Quit_Desc2"), {total});
  ui::AttributedString bullets = toAttrMWith(first, bullet);
  ui::TextAttributes openingStyle;
  openingStyle.foregroundColor = readable(ui::Color::hexOr("2A54FF", theme.mainColor));
  openingStyle.font = OVCommon::numberFontWithFontName("Roboto-Bold", 14);
  changeWithText(bullets, opening, openingStyle);
  ui::AttributedString secondLine = toAttrMWith(second, bullet);
  ui::TextAttributes totalStyle;
  totalStyle.foregroundColor = readable(ui::Color::hexOr("FFA200", theme.mainColor));
  totalStyle.font = openingStyle.font;
  changeWithText(secondLine, total, totalStyle);
  bullets.append(secondLine);
  ui::TextAttributes spacing;
  ui::ParagraphStyle bulletParagraph;
  bulletParagraph.alignment = ui::TextAlignment::Left;
  bulletParagraph.lineSpacing = 9;
  spacing.paragraphStyle = bulletParagraph;
  bullets.addAttributes({0, bullets.string().size()}, spacing);

  p_buildQuitCard({.closeImage = "icon_quotation_guide_close",
                   .showsPicture = false,
                   .title = std::move(title),
                   .bullets = std::move(bullets),
                   .giveupTitle = ov_stringWithFormat("%@%@%@", {OVLocalizedString("Btn_Giveup"), " ", opening}),
                   .afterGiveup = [] {
                     if (auto* navigation = OVCommon::currentNavigationViewController())
                       navigation->popViewController(true);
                   }});
  // The badge sits over the picture, under the close cross.
  container->insertSubviewAbove(countDownLabel, *imageView);
  ui::makeConstraints(*countDownLabel, [&](ui::ConstraintMaker& m) {
    m.left().top().equalTo(container);
    m.height().equalTo(32);
    m.width().equalTo(badgeWidth);
  });
  p_layoutQuitCard();
  mx_addRoundedCorners(*countDownLabel, ui::CornerBottomRight, {29, 29}, {{0, 0}, {badgeWidth, 32}});

  count_ = ov_registrationSecondsLeftNow();
  timer()->setFireDate(foundation::Timer::distantPast);
}

// Countdown --------------------------------------------------------------------------------------

const std::shared_ptr<foundation::Timer>& OVTradeActiveAccountFlowQuitAlert::timer() {
  if (!timer_) timer_ = ov_parkedSecondTimer(this, &OVTradeActiveAccountFlowQuitAlert::p_handleTimer);
  return timer_;
}

void OVTradeActiveAccountFlowQuitAlert::p_handleTimer() {
  --count_;
  p_updateCountDownText(ov_countdownClock(count_));
  // 00:00:00 stays for its second; the next tick starts a new window.
  if (count_ == 0) count_ = kWindowSeconds;
}

void OVTradeActiveAccountFlowQuitAlert::p_updateCountDownText(const std::string& clock) {
  countDownLabel->setText(ov_stringWithFormat(OVLocalizedString("Open_Account_Flow_Quit_Time"), {clock}));
}
