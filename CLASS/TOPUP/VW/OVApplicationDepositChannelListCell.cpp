#include "TOPUP/VW/OVApplicationDepositChannelListCell.h"

#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/NSString+Money.h"
#include "CATEGORY/NSString+Percent.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIImageView+WebCache.h"
#include "CATEGORY/UIView+LSCore.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/Clock.h"
#include "Foundation/Timer.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVApplicationPathwayModel.h"
#include "UIKit/ColorContrast.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedPlural.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/SYMBOL/OVSymbolManager.h"
#include "WITHDRAW/ML/OVApplicationWithdrawChannelModel.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

OV_REGISTER_TABLE_CELL(OVApplicationDepositChannelListCell);

namespace {

ui::Color channelHex(const char* text) { return ui::Color::hexOr(text, ui::Color::black()); }
// The promotion tag's cream ground, and an orange of the tag darkened until it reads on it.
ui::Color tagGround() { return channelHex("FFF9F4"); }
ui::Color tagText(const char* hex) { return ui::darkenedToContrast(channelHex(hex), tagGround(), ui::kTextContrast); }

double channelNumber(const std::string& text) {
  if (text.empty()) return 0;
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  return end == text.c_str() || !std::isfinite(value) ? 0 : value;
}

bool channelIsHot(const std::string& tag) {
  std::string lower = tag;
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return char(std::tolower(c)); });
  return lower.find("hot") != std::string::npos;
}

std::string channelLimitLine(const std::string& low, const std::string& high) {
  return OVLocalizedString("WithDraw_Limit") + " " + ov_moneyRangeText(low, high);
}

}  // namespace

OVApplicationDepositChannelListCell::~OVApplicationDepositChannelListCell() { p_stopTimer(); }

void OVApplicationDepositChannelListCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  contentView()->setBackgroundColor(theme.backgroundColor_new);
  container = std::make_shared<ui::View>();
  container->setBackgroundColor(theme.backgroundColor);
  container->setCornerRadius(8);
  container->setClipsToBounds(true);
  container->setBorderColor(channelHex("E5E5E5"));
  container->setBorderWidth(theme.separatorHeight);
  contentView()->addSubview(container);
  ui::makeConstraints(*container, [](ui::ConstraintMaker& make) {
    make.left().equalTo(12);
    make.right().equalTo(-12);
    make.top().equalTo(10);
    make.bottom().equalTo(0);
  });

  logoImageView = std::make_shared<ui::ImageView>();
  container->addSubview(logoImageView);
  ui::makeConstraints(*logoImageView, [](ui::ConstraintMaker& make) {
    make.left().top().equalTo(13);
    make.size().equalTo(36);
  });

  titleLabel = std::make_shared<ui::Label>();
  titleLabel->setFont(ui::Font::systemFont(15, ui::FontWeight::Medium));
  titleLabel->setTextColor(theme.titleColor_new);
  titleLabel->setContentCompressionResistancePriority(250, ui::LayoutAxis::Horizontal);
  // Beside the fee a long channel name ("Visa / Mastercard (HKD)" at 320 points) shrinks before it
  // is cut.
  titleLabel->setAdjustsFontSizeToFitWidth(true);
  titleLabel->setMinimumScaleFactor(0.65);
  container->addSubview(titleLabel);

  tagImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_hot"));
  tagImageView->setHidden(true);
  container->addSubview(tagImageView);
  ui::makeConstraints(*tagImageView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Right)).offset(5);
    make.centerY().equalTo(titleLabel);
    make.width().equalTo(10);
    make.height().equalTo(12);
  });

  feeLabel = std::make_shared<ui::Label>();
  feeLabel->setFont(ui::Font::systemFont(13));
  feeLabel->setTextColor(theme.subTitleColor_new_lighter);
  feeLabel->setTextAlignment(ui::TextAlignment::Right);
  container->addSubview(feeLabel);

  cashContainer = std::make_shared<ui::View>();
  cashContainer->setBackgroundColor(tagGround());
  cashContainer->setCornerRadius(2);
  cashContainer->setClipsToBounds(true);
  cashContainer->setBorderColor(channelHex("FFE0AB"));
  cashContainer->setBorderWidth(theme.separatorHeight);
  cashContainer->setHidden(true);
  container->addSubview(cashContainer);
  ui::makeConstraints(*cashContainer, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(titleLabel, ui::LayoutAttribute::Left));
    make.bottom().equalTo(ui::anchor(logoImageView, ui::LayoutAttribute::Bottom)).offset(-2);
    make.height().equalTo(15);
    make.right().lessThanOrEqualTo(-15);
  });
  countdownLabel = OVEdgeLabel::ov_createEdgeLabelWith({0, 4, 0, 4}, "00:00:00", theme.themeTextColor,
                                                       OVCommon::numberFontWithFontName("Roboto-Medium", 10),
                                                       ui::TextAlignment::Center);
  countdownLabel->setBackgroundColor(channelHex("FF8A00"));
  countdownLabel->setHidden(true);
  countdownLabel->setContentCompressionResistancePriority(750, ui::LayoutAxis::Horizontal);
  cashContainer->addSubview(countdownLabel);
  cashBonusL = OVEdgeLabel::ov_createEdgeLabelWith({0, 4, 0, 4}, "", tagText("FA9100"),
                                                   ui::Font::systemFont(10, ui::FontWeight::Medium),
                                                   ui::TextAlignment::Center);
  cashBonusL->setHidden(true);
  // On the narrowest screens the bonus words give way first, shrinking before they are cut; the
  // countdown stays whole.
  cashBonusL->setContentCompressionResistancePriority(500, ui::LayoutAxis::Horizontal);
  cashBonusL->setAdjustsFontSizeToFitWidth(true);
  cashBonusL->setMinimumScaleFactor(0.7);
  cashBonusL->setLineBreakMode(ui::LineBreakMode::TruncateTail);
  cashContainer->addSubview(cashBonusL);
  ui::makeConstraints(*countdownLabel, [](ui::ConstraintMaker& make) {
    make.left().top().bottom().equalTo(0);
    make.width().equalTo(0);
  });
  ui::makeConstraints(*cashBonusL, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(countdownLabel, ui::LayoutAttribute::Right));
    make.top().bottom().right().equalTo(0);
  });

  seperator = std::make_shared<ui::View>();
  seperator->setBackgroundColor(theme.separatorColor_new);
  container->addSubview(seperator);
  ui::makeConstraints(*seperator, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.right().equalTo(-15);
    make.top().equalTo(ui::anchor(logoImageView, ui::LayoutAttribute::Bottom)).offset(9);
    make.height().equalTo(theme.separatorHeight);
  });

  limitLabel = std::make_shared<ui::Label>();
  limitLabel->setFont(ui::Font::systemFont(12));
  limitLabel->setTextColor(channelHex("0253B1"));
  container->addSubview(limitLabel);
  ui::makeConstraints(*limitLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.right().equalTo(-15);
    make.top().equalTo(ui::anchor(seperator, ui::LayoutAttribute::Bottom)).offset(6);
  });
  descriptionLabel = std::make_shared<ui::Label>();
  descriptionLabel->setFont(ui::Font::systemFont(12));
  descriptionLabel->setTextColor(theme.subTitleColor_new_lighter);
  descriptionLabel->setNumberOfLines(0);
  container->addSubview(descriptionLabel);
  ui::makeConstraints(*descriptionLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(15);
    make.right().equalTo(-15);
    make.top().equalTo(ui::anchor(limitLabel, ui::LayoutAttribute::Bottom));
    make.bottom().equalTo(-15).priority(250);
    make.bottom().lessThanOrEqualTo(-10);
  });

  openTimeLabel = OVEdgeLabel::ov_createEdgeLabelWith({0, 20, 0, 10}, "", OVApplicationThemeManager::textToneOn(channelHex("00B6FF"), channelHex("DDF6FF")), ui::Font::systemFont(10),
                                                      ui::TextAlignment::Center);
  openTimeLabel->setBackgroundColor(channelHex("DDF6FF"));
  openTimeLabel->setHidden(true);
  container->addSubview(openTimeLabel);
  ui::makeConstraints(*openTimeLabel, [](ui::ConstraintMaker& make) {
    make.top().right().equalTo(0);
    make.height().equalTo(18);
  });
  openTimeLabel->setLayoutSubviewsCallback([](ui::View& tag) { mx_addRoundedCorners(tag, 4, {8, 8}); });
  openTimeImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_deposit_time"));
  openTimeLabel->addSubview(openTimeImageView);
  ui::makeConstraints(*openTimeImageView, [](ui::ConstraintMaker& make) {
    make.left().equalTo(5);
    make.centerY().equalTo(0);
    make.size().equalTo(10);
  });
  p_placeTitle(false);
}

void OVApplicationDepositChannelListCell::p_placeTitle(bool raised) {
  ui::remakeConstraints(*titleLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(logoImageView, ui::LayoutAttribute::Right)).offset(10);
    make.centerY().equalTo(logoImageView).offset(raised ? -10 : 0);
  });
  // With the badge under the name the fee rises to the name's line: centred on the logo it would lie
  // level with the badge, and a long badge (German at 320 points) would run under it.
  ui::remakeConstraints(*feeLabel, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(-15);
    if (raised)
      make.centerY().equalTo(titleLabel);
    else
      make.centerY().equalTo(logoImageView);
    make.left().greaterThanOrEqualTo(ui::anchor(tagImageView, ui::LayoutAttribute::Right)).offset(8);
  });
}

void OVApplicationDepositChannelListCell::fillCommon(const std::string& icon, const std::string& name,
                                                     const std::string& remark, const std::string& low,
                                                     const std::string& high, const std::string& fee,
                                                     const std::string& tag) {
  ov_setImageWithURL(logoImageView, icon);
  titleLabel->setText(name);
  descriptionLabel->setText(remark);
  limitLabel->setText(channelLimitLine(low, high));
  auto& theme = OVApplicationThemeManager::sharedManager();
  ui::AttributedString line(ov_stringWithFormat("%@ %@", {OVLocalizedString("Remit_Fee"), fee}));
  ui::TextAttributes coloured;
  coloured.foregroundColor = theme.titleColor_new;
  changeWithText(line, fee, coloured);
  feeLabel->setAttributedText(line);
  tagImageView->setHidden(!channelIsHot(tag));
}

void OVApplicationDepositChannelListCell::setChannelModel(std::shared_ptr<OVApplicationPathwayModel> channel) {
  channelModel_ = std::move(channel);
  if (!channelModel_) return;
  const auto& c = *channelModel_;
  fillCommon(c.icon, c.name, c.remark, c.limitMinMoney, c.limitMaxMoney,
             OVMarketsUtil::marginLevelPercentFormmate(c.commission), c.tag);
  if (!c.showPeriod.empty()) {
    openTimeLabel->setText(OVLocalizedString("Deposit_Channel_Open_Time") + ": " + c.showPeriod);
    openTimeLabel->setHidden(false);
  } else {
    openTimeLabel->setHidden(true);
  }
  p_updateBonus();
  p_placeTitle(!cashContainer->isHidden());
  layoutIfNeeded();
}

void OVApplicationDepositChannelListCell::setDrawChannelModel(std::shared_ptr<OVApplicationWithdrawChannelModel> channel) {
  drawChannelModel_ = std::move(channel);
  if (!drawChannelModel_) return;
  const auto& c = *drawChannelModel_;
  fillCommon(c.icon, c.name, c.remark, c.bottom, c.top, c.commission, c.tag);
}

void OVApplicationDepositChannelListCell::p_stopTimer() {
  if (timer_) timer_->invalidate();
  timer_.reset();
  deadline_.reset();
}

void OVApplicationDepositChannelListCell::p_hideBadge() {
  cashBonusL->setHidden(true);
  countdownLabel->setHidden(true);
  cashContainer->setHidden(true);
}

void OVApplicationDepositChannelListCell::p_updateBonus() {
  p_stopTimer();
  seconds_ = 0;
  countdownLabel->setHidden(true);
  cashContainer->setHidden(false);
  const auto& c = *channelModel_;
  std::string deadline;
  ui::Color countdownColour;
  if (channelNumber(c.rewardCashbonus) > 0) {
    cashBonusL->setTextColor(tagText("FA9100"));
    cashBonusL->setText(ov_percentChangeText(c.rewardCashbonus) + " " + OVLocalizedString("Bonus_Cash_Bonus"));
    deadline = c.cashbonusDeadline;
    countdownColour = channelHex("FF8A00");
  } else if (channelNumber(c.rewardCashback) > 0) {
    cashBonusL->setTextColor(tagText("F8B347"));
    cashBonusL->setText(ov_percentChangeText(c.rewardCashback) + " " + OVLocalizedString("Bonus_CashBack"));
    deadline = c.cashbackDeadline;
    countdownColour = channelHex("F8B347");
  } else {
    cashBonusL->setText("");
    return p_hideBadge();
  }
  cashBonusL->setHidden(false);
  if (deadline.empty()) {
    ui::remakeConstraints(*countdownLabel, [](ui::ConstraintMaker& make) {
      make.left().top().bottom().equalTo(0);
      make.width().equalTo(0);
    });
    return;
  }
  const double end = channelNumber(deadline) / 1000;
  const double remaining = end - foundation::Clock::current().secondsSince1970();
  const auto days = static_cast<int64_t>(remaining / 86400);
  if (days >= 3) {
    countdownLabel->setText(OVLocalizedPlural("Demo_Account_Expired_In_Days", static_cast<int64_t>(days)));
    countdownLabel->setHidden(false);
  } else if (remaining > 0) {
    deadline_ = end;
    seconds_ = static_cast<int64_t>(remaining);
    countdownLabel->setHidden(false);
    // The first tick comes at once, so the badge never shows the placeholder time.
    timer()->setFireDate(foundation::Clock::current().now() + 1);
    p_handleTimer();
  } else {
    cashBonusL->setHidden(true);
    cashContainer->setHidden(true);
  }
  if (!cashBonusL->isHidden()) {
    countdownLabel->setBackgroundColor(countdownColour);
    ui::remakeConstraints(*countdownLabel, [](ui::ConstraintMaker& make) { make.left().top().bottom().equalTo(0); });
  }
}

const std::shared_ptr<foundation::Timer>& OVApplicationDepositChannelListCell::timer() {
  if (!timer_) {
    auto weak = foundation::weakSelf(this);
    timer_ = foundation::Timer::scheduledTimerWithTimeInterval(
        1, true,
        [weak](foundation::Timer&) {
          if (auto self = weak.lock()) self->p_handleTimer();
        },
        foundation::RunLoopMode::Common);
    timer_->setFireDate(foundation::Timer::distantFuture);
  }
  return timer_;
}

void OVApplicationDepositChannelListCell::p_handleTimer() {
  // The seconds left come from the deadline, not from counting ticks: ticks missed while the
  // application was suspended cost nothing.
  if (deadline_) seconds_ = static_cast<int64_t>(*deadline_ - foundation::Clock::current().secondsSince1970());
  if (seconds_ < 1) {
    if (timer_) timer_->setFireDate(foundation::Timer::distantFuture);
    return p_hideBadge();
  }
  --seconds_;
  p_showCountdown();
}

void OVApplicationDepositChannelListCell::p_showCountdown() {
  const int64_t h = seconds_ / 3600;
  const int64_t m = (seconds_ - h * 3600) / 60;
  const int64_t s = seconds_ - h * 3600 - m * 60;
  char text[48];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", long(h), long(m), long(s));
  countdownLabel->setText(text);
}

void OVApplicationDepositChannelListCell::setSelected(bool selected, bool animated) {
  OVApplicationBaseTableViewCell::setSelected(selected, animated);
  if (!container) return;
  auto& theme = OVApplicationThemeManager::sharedManager();
  container->setBorderColor(selected ? theme.mainColor : theme.separatorColor_new);
  container->setBorderWidth(selected ? 1 : 0.5);
}
