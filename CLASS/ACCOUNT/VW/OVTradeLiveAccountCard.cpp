#include "ACCOUNT/VW/OVTradeLiveAccountCard.h"

#include "ACCOUNT/VW/OVTradeAccountOpenLiveView.h"
#include "ACCOUNT/VW/OVTradeAccountTitleView.h"
#include "ACCOUNT/VW/OVTradeKYCView.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "COMMON/POPUP/OVPopup.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "COMPONENT/TITLEVALUE/OVTitleValueView.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/MANAGER/OVTradeAccountManager.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "WITHDRAW/VW/OVApplicationWithdrawRewardDeductAlert.h"

#include <algorithm>

namespace {

constexpr int64_t kMillisecondsPerDay = 86400000;

ui::AttributedString cashBonusTitle() {
  ui::AttributedString title(OVLocalizedString("Bonus_Cash_Bonus") + " ");
  ui::TextAttachment info;
  info.image = mx_imageTintedWithColor(ui::Image::named("icon_account_cash_bonus_info"), ui::Color::whiteColor());
  info.bounds = {{0, -2}, {11, 11}};
  title.append(ui::AttributedString::withAttachment(info));
  return title;
}

void showExpiryAlert(const std::string& content) {
  auto deposit = [] {
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/account/recharge"),
                            OVRouter::currentViewController());
  };
  auto popup = OVPopup::viewWithTitle(std::nullopt, content,
                                      {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, nullptr),
                                       ZUDAlertAction::actionWithTitle(OVLocalizedString("Capital_Deposit"), 1, deposit)});
  if (auto top = OVRouter::currentViewController()) popup->ov_showAlertPopupOn(top);
}

// The identity panel across the card, `gap` below `above`; it ends the card.
std::shared_ptr<OVTradeKYCView> addKycPanel(ui::View& card, const ui::ViewPtr& above, double gap) {
  auto panel = OVTradeKYCView::create();
  card.addSubview(panel);
  ui::makeConstraints(*panel, [&](ui::ConstraintMaker& make) {
    make.left().right().equalTo(0);
    make.top().equalTo(ui::anchor(above, ui::LayoutAttribute::Bottom)).offset(gap);
    make.bottom().equalTo(0);
  });
  return panel;
}

}  // namespace

// Live card ---

void OVTradeLiveAccountCard::onInitView() {
  OVTradeDemoAccountCard::onInitView();
  cashBonus_ = "--";
  titleView->setIsLive(true);
  liveView->setHidden(true);
  ui::removeConstraints(*liveView);

  cashBonusView = OVTitleValueView::initWithFrame<OVTitleValueNewView>({}, 1);
  cashBonusView->setSpacing(2);
  cashBonusView->titleLabel()->setTextColor(ui::Color::whiteColor());
  cashBonusView->titleLabel()->setFont(ui::Font::systemFont(12));
  cashBonusView->titleLabel()->setTextAlignment(ui::TextAlignment::Right);
  cashBonusView->titleLabel()->setAttributedText(cashBonusTitle());
  cashBonusView->valueLabel()->setTextColor(ui::Color::whiteColor());
  cashBonusView->valueLabel()->setFont(OVCommon::numberFontWithFontName("Roboto-Regular", 14));
  cashBonusView->valueLabel()->setTextAlignment(ui::TextAlignment::Right);
  cashBonusView->valueLabel()->setText("--");
  auto weak = foundation::weakSelf(this);
  ov_addActionWithClosure(*cashBonusView, [weak] {
    if (auto self = weak.lock()) self->p_cashBonusAction();
  });
  backgroundImageView->addSubview(cashBonusView);

  layout_backgroudImageView();

  const double w = (shortSide() - 30 - 40 - 30) / 3;
  p_placeFigureColumns(w);
  levelView->titleLabel()->setTextAlignment(ui::TextAlignment::Center);
  levelView->valueLabel()->setTextAlignment(ui::TextAlignment::Center);
  auto profitColumn = profitView;
  auto levelColumn = levelView;
  ui::makeConstraints(*cashBonusView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(levelColumn, ui::LayoutAttribute::Right)).offset(15);
    make.top().equalTo(ui::anchor(profitColumn, ui::LayoutAttribute::Top));
    make.width().equalTo(w);
  });
}

void OVTradeLiveAccountCard::layout_backgroudImageView() {
  ui::makeConstraints(*backgroundImageView, [](ui::ConstraintMaker& make) { make.bottom().equalTo(0); });
}

void OVTradeLiveAccountCard::onMTAccountManagerCapitalChanged(const std::shared_ptr<OVTradeCapitalModel>& capital) {
  OVTradeDemoAccountCard::onMTAccountManagerCapitalChanged(capital);
  setCashBonus(capital ? std::optional<std::string>(capital->cashBonusBalance) : std::nullopt);
}

void OVTradeLiveAccountCard::setCashBonus(const std::optional<std::string>& balance) {
  cashBonus_ = OVMarketsUtil::currencyString(balance);
  // The demo card's build reports the capital before this column exists.
  if (cashBonusView) cashBonusView->valueLabel()->setText(p_shown(cashBonus_));
}

void OVTradeLiveAccountCard::eyeButtonTapped(ui::Button& button) {
  OVTradeDemoAccountCard::eyeButtonTapped(button);
  cashBonusView->valueLabel()->setText(p_shown(cashBonus_));
}

void OVTradeLiveAccountCard::p_cashBonusAction() {
  const auto& capital = OVTradeAccountManager::shardManager().capitalModel;
  if (!capital || capital->cashBonusUseRuleTips.empty()) return;
  auto alert = OVApplicationWithdrawRewardDeductAlert::viewWithTitle(
      capital->cashBonusUseRuleTips, capital->cashBonusDescContent,
      OVLocalizedString("Bonus_Cash_Bonus") + " " + OVLocalizedString("Genius_Rules"),
      {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_IKnow"), 1, nullptr)});
  if (auto top = OVCommon::currentViewController()) alert->ov_showAlertPopupOn(top);
}

// Live KYC card ---

void OVTradeLiveAccountKycCard::onInitView() {
  OVTradeLiveAccountCard::onInitView();
  kycView = addKycPanel(*this, backgroundImageView, 12);
}

// Live expired card ---

int64_t OVTradeLiveAccountExpiredCard::expiryDaysForTimeLeft(int64_t milliseconds) {
  return std::max<int64_t>(1, milliseconds / kMillisecondsPerDay + 1);
}

void OVTradeLiveAccountExpiredCard::p_placeExpiredLabel(bool endsCard) {
  const double pad = OVApplicationThemeManager::sharedManager().xPadding;
  auto picture = backgroundImageView;
  ui::remakeConstraints(*expiredLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(pad);
    make.right().equalTo(-pad);
    make.top().equalTo(ui::anchor(picture, ui::LayoutAttribute::Bottom)).offset(6);
    if (endsCard) make.bottom().equalTo(0);
  });
}

void OVTradeLiveAccountExpiredCard::onInitView() {
  OVTradeLiveAccountCard::onInitView();
  const auto* account = OVTradeAccountManager::shardManager().currentAccount();
  std::string text, tip;
  if (account && account->expired) {
    text = tip = OVLocalizedString("Live_Account_Expired");
  } else {
    const int64_t dayCount = expiryDaysForTimeLeft(p_timeLeftMs());
    const std::string days = std::to_string(dayCount);
    text = ov_stringWithFormat(OVLocalizedString("Live_Account_Expired_In_Days"), {days});
    tip = OVLocalizedPlural("Live_Account_Expired_In_Days_Tip", dayCount);
  }
  expiredLabel = tipLabel(text);
  ov_addActionWithClosure(*expiredLabel, [tip] { showExpiryAlert(tip); });
  addSubview(expiredLabel);

  p_placePicture(8);
  p_placeExpiredLabel(true);
}

// Live expired KYC card ---

void OVTradeLiveAccountExpiredKycCard::onInitView() {
  OVTradeLiveAccountExpiredCard::onInitView();
  p_placePicture(8);
  p_placeExpiredLabel(false);
  kycView = addKycPanel(*this, expiredLabel, 15);
}
