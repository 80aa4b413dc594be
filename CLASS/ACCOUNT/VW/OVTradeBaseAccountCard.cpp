#include "ACCOUNT/VW/OVTradeBaseAccountCard.h"

#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Common.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+Money.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/Clock.h"
#include "Foundation/Timer.h"
#include "Foundation/UserDefaults.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "USER/MANAGER/OVApplicationWelcomeBonusInfoModel.h"
#include "USER/REWARD/MANAGER/OVCustomerRewardInfoManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <variant>

namespace {

constexpr const char* kRegisterSuccessTimeKey = "kRegisterSuccessTimeKey";

// The stored registration time as seconds since 1970, text or number alike.
std::optional<double> storedRegistrationTime() {
  const auto value = foundation::UserDefaults::standardUserDefaults().objectForKey(appendUserID(kRegisterSuccessTimeKey));
  if (!value) return std::nullopt;
  if (const auto* d = std::get_if<double>(&*value)) return *d;
  if (const auto* i = std::get_if<std::int64_t>(&*value)) return double(*i);
  if (const auto* s = std::get_if<std::string>(&*value)) {
    char* end = nullptr;
    const double parsed = std::strtod(s->c_str(), &end);
    if (end != s->c_str() && std::isfinite(parsed)) return parsed;
  }
  return std::nullopt;
}

}  // namespace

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
  if (!timer_) {
    auto weak = foundation::weakSelf(this);
    timer_ = foundation::Timer::scheduledTimerWithTimeInterval(1, true, [weak](foundation::Timer&) {
      if (auto self = weak.lock()) self->handleTimer();
    });
    timer_->setFireDate(foundation::Timer::distantFuture);
  }
  return timer_;
}

int64_t OVTradeBaseAccountCard::countFromRegistration(double registered, double now) {
  const auto elapsed = static_cast<int64_t>(now - registered);
  return kCycleSeconds - elapsed % kCycleSeconds;
}

void OVTradeBaseAccountCard::startTimer() {
  const double now = foundation::Clock::current().secondsSince1970();
  count_ = countFromRegistration(storedRegistrationTime().value_or(now), now);
  timer()->setFireDate(foundation::Timer::distantPast);
}

void OVTradeBaseAccountCard::handleTimer() {
  --count_;
  if (count_ == -1) count_ = kCycleSeconds;
}

ui::AttributedString OVTradeBaseAccountCard::countdownLineWithCount(int64_t count) {
  const int64_t hours = count / 3600;
  const int64_t minutes = (count - 3600 * hours) / 60;
  const int64_t seconds = count - 60 * (minutes + 60 * hours);
  char clock[48];
  std::snprintf(clock, sizeof clock, "%02ld:%02ld:%02ld", long(hours), long(minutes), long(seconds));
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
