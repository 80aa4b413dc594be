#include "ACCOUNT/VW/OVTradeBaseAccountCard.h"

#include "ACCOUNT/VW/OVRegistrationCountdown.h"
#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+Money.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/Timer.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "USER/MANAGER/OVApplicationWelcomeBonusInfoModel.h"
#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>

OVTradeBaseAccountCard::~OVTradeBaseAccountCard() {
  if (timer_) timer_->invalidate();
}

void OVTradeBaseAccountCard::onInitView() {
  setBackgroundColor(OVApplicationThemeManager::sharedManager().backgroundColor_new);
}

double OVTradeBaseAccountCard::shortSide() {
  const ui::Size s = ui::Screen::mainScreen().size();
  return std::min(s.width, s.height);
}

const std::shared_ptr<foundation::Timer>& OVTradeBaseAccountCard::timer() {
  if (!timer_) timer_ = ov_parkedSecondTimer(this, &OVTradeBaseAccountCard::handleTimer);
  return timer_;
}

int64_t OVTradeBaseAccountCard::countFromRegistration(double registered, double now) {
  return ov_registrationSecondsLeft(registered, now);
}

void OVTradeBaseAccountCard::startTimer() {
  count_ = ov_registrationSecondsLeftNow();
  timer()->setFireDate(foundation::Timer::distantPast);
}

void OVTradeBaseAccountCard::handleTimer() {
  --count_;
  if (count_ == -1) count_ = kCycleSeconds;
}

ui::AttributedString OVTradeBaseAccountCard::countdownLineWithCount(int64_t count) {
  const std::string clock = ov_countdownClock(count);
  const auto& summary = OVCustomerRewardInfoManager::sharedManager().bonusInfoModel;
  const std::string amount = summary && !summary->openAccountCashBonus.empty() ? summary->openAccountCashBonus : "0";
  const std::string bonus = ov_moneyText(amount, "USD", "$0.00") + " " + OVLocalizedString("Bonus_Cash_Bonus");
  ui::AttributedString line(ov_stringWithFormat(OVLocalizedString("Mine_Open_Account_CountDown_Text"), {clock, bonus}));
  ui::TextAttributes orange;
  orange.foregroundColor = ui::Color::hexOr("FF902A", ui::Color::black());
  changeWithText(line, clock, orange);
  return line;
}

std::shared_ptr<OVEdgeLabel> OVTradeBaseAccountCard::tipLabel(const std::string& text) {
  auto label = OVEdgeLabel::ov_createEdgeLabelWith({5, 15, 5, 15}, text, ui::Color::hexOr("00B3FF", ui::Color::black()),
                                                   ui::Font::systemFont(12), ui::TextAlignment::Left);
  label->setNumberOfLines(0);
  label->setBackgroundColor(ui::Color::hexOr("2AC6FF", ui::Color::clear()).withAlpha(0.16));
  label->setCornerRadius(4);
  label->setClipsToBounds(true);
  return label;
}
