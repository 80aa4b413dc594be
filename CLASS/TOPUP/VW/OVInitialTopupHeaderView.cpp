#include "TOPUP/VW/OVInitialTopupHeaderView.h"

#include "UIKit/ColorContrast.h"
#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+Attribute.h"
#include "CATEGORY/NSString+Decimal.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/OVDateFormatter.h"
#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "CATEGORY/UILabel+Category.h"
#include "CATEGORY/UIView+Common.h"
#include "CATEGORY/UIView+LSCore.h"
#include "COMPONENT/POPUP/OVBasePopup.h"
#include "COMPONENT/SMALLVIEW/OVEdgeLabel.h"
#include "Foundation/Timer.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "TOPUP/ML/OVApplicationTopupActivityInfoModel.h"
#include "TOPUP/VW/OVInitialTopupCycleCell.h"
#include "TOPUP/VW/OVInitialTopupStarterCreditView.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"
#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/ConstraintSolver.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/H5/OVH5.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/MARKETS/OVMarketsUtil.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <cstdio>
#include <cstdlib>

namespace {
constexpr int64_t kTierTag = 1000;

ui::Color headerHex(const char* text) { return colorWithHexStringOrClear(text); }

std::string monthDay(const std::string& milliseconds) {
  return ov_dateText(foundation::Date(std::strtod(milliseconds.c_str(), nullptr) / 1000), OVDateShown::day);
}
}  // namespace

std::shared_ptr<OVInitialTopupHeaderView> OVInitialTopupHeaderView::viewWithInfoModel(
    std::shared_ptr<OVApplicationTopupActivityInfoModel> info) {
  auto header = std::make_shared<OVInitialTopupHeaderView>();
  header->infoModel = info ? std::move(info) : std::make_shared<OVApplicationTopupActivityInfoModel>();
  header->models = header->infoModel->u_depositBonus;
  header->historyModel = header->infoModel->u_depositHistory;
  if (header->infoModel->firstDeposit && header->infoModel->firstDepositActivityInfo)
    header->setExpiredTime(header->infoModel->firstDepositActivityInfo->extraCashbackRemainingTime / 1000);
  header->p_setupViews();
  return header;
}

OVInitialTopupHeaderView::~OVInitialTopupHeaderView() {
  if (timer_) timer_->invalidate();
  if (tickerTimer_) tickerTimer_->invalidate();
}

std::string OVInitialTopupHeaderView::capText() const {
  if (infoModel->firstDeposit) return OVMarketsUtil::currencyString(infoModel->u_maxCashBonus());
  const auto& limited = infoModel->limitedTimeActivityInfo;
  return OVMarketsUtil::currencyString(limited ? std::optional<std::string_view>(limited->cashBonusLimit) : std::nullopt);
}

void OVInitialTopupHeaderView::p_setupViews() {
  using A = ui::LayoutAttribute;
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto self = shared_from_this();
  auto weak = foundation::weakSelf(this);
  const double side = OVBasePopup::shorterScreenSide();
  const bool first = infoModel->firstDeposit;
  const auto& limited = infoModel->limitedTimeActivityInfo;
  setBackgroundColor(headerHex("F5F5F5"));

  auto top = std::make_shared<ui::ImageView>(
      ui::Image::named(first ? "first_deposit_topbg" : "first_deposit_topbg_activity"));
  top->setBackgroundColor(theme.mainColor);
  top->setUserInteractionEnabled(true);
  addSubview(top);
  ui::makeConstraints(*top, [&](ui::ConstraintMaker& m) {
    m.top().left().right().equalTo(self);
    m.width().equalTo(side);
  });

  // Safe-trading pill ---
  auto pill = std::make_shared<ui::View>();
  pill->setCornerRadius(9);
  pill->setBorderWidth(1.0 / ui::Screen::mainScreen().scale());
  pill->setBorderColor(ui::Color::whiteColor());
  auto shield = std::make_shared<ui::ImageView>(ui::Image::named("first_deposit_safe_shield"));
  auto safe = labelWithText(OVLocalizedString("Activity_Deposit_Safe_Tip"), ui::Font::systemFont(11),
                            ui::Color::whiteColor(), ui::TextAlignment::Left);
  safe->setNumberOfLines(0);
  safe->setAdjustsFontSizeToFitWidth(true);
  pill->addSubview(shield);
  pill->addSubview(safe);
  pill->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>(
      [](ui::GestureRecognizer&) { OVRouter::openURLString(OVH5::vuvuzUrl(), nullptr); }));
  addSubview(pill);
  ui::makeConstraints(*pill, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(self).offset(12);
    m.left().equalTo(self).offset(theme.xPadding);
    m.right().lessThanOrEqualTo(self).offset(-theme.xPadding);
  });
  ui::makeConstraints(*shield, [&](ui::ConstraintMaker& m) {
    m.width().equalTo(11);
    m.height().equalTo(13);
    m.left().equalTo(pill).offset(6.5);
    m.centerY().equalTo(pill);
  });
  ui::makeConstraints(*safe, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(shield, A::Right)).offset(5);
    m.right().equalTo(pill).offset(-13);
    m.top().bottom().equalTo(pill);
  });

  // Promotion text with its cap ---
  const std::string cap = capText();
  std::string description = infoModel->u_description;
  for (size_t at = description.find("#{bonusCap}"); at != std::string::npos; at = description.find("#{bonusCap}", at + cap.size()))
    description.replace(at, 11, cap);
  ui::TextAttributes white;
  white.foregroundColor = ui::Color::whiteColor();
  ui::AttributedString promotion = toAttrMWith(description, white);
  ui::TextAttributes capStyle;
  // The cap's orange, lightened until it reads as large text on the picture's blue (about 4A5EF9).
  capStyle.foregroundColor = ui::lightenedToContrast(headerHex("FF952E"), headerHex("4A5EF9"), ui::kLargeTextContrast);
  changeWithText(promotion, cap, capStyle);
  promotionL = labelWithText("", ui::Font::named("PingFangSC-Semibold", 16).value_or(ui::Font::systemFont(16, ui::FontWeight::Semibold)),
                             ui::Color::whiteColor(), ui::TextAlignment::Left);
  promotionL->setNumberOfLines(0);
  promotionL->setAdjustsFontSizeToFitWidth(true);
  promotionL->setAttributedText(promotion);
  top->addSubview(promotionL);
  ui::makeConstraints(*promotionL, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(top).offset(15);
    m.top().equalTo(ui::anchor(pill, A::Bottom)).offset(8);
    m.right().equalTo(top).offset(-(side * 124 / 375));
  });

  // Recent-deposit ticker ---
  if (!historyModel.empty()) {
    cycle = std::make_shared<ui::View>();
    cycle->setClipsToBounds(true);
    cycleRow = OVInitialTopupCycleCell::init();
    cycleRow->setModel(historyModel.front());
    cycle->addSubview(cycleRow);
    top->addSubview(cycle);
    ui::makeConstraints(*cycle, [&](ui::ConstraintMaker& m) {
      m.left().right().equalTo(top);
      m.top().equalTo(ui::anchor(promotionL, A::Bottom)).offset(12);
      m.height().equalTo(50);
      m.bottom().equalTo(top).offset(-65);
    });
    ui::makeConstraints(*cycleRow, [&](ui::ConstraintMaker& m) { m.edges().equalTo(cycle); });
    if (historyModel.size() > 1) {
      tickerTimer_ = foundation::Timer::scheduledTimerWithTimeInterval(5, true, [weak](foundation::Timer&) {
        if (auto s = weak.lock()) s->p_advanceTicker();
      });
    }
  } else {
    ui::makeConstraints(*top, [&](ui::ConstraintMaker& m) { m.height().greaterThanOrEqualTo(164); });
    ui::makeConstraints(*promotionL, [&](ui::ConstraintMaker& m) { m.bottom().lessThanOrEqualTo(top).offset(-65); });
  }

  // White card with the tiers ---
  contentView = std::make_shared<ui::View>();
  contentView->setBackgroundColor(theme.backgroundColor);
  addSubview(contentView);
  ui::makeConstraints(*contentView, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(self).offset(15);
    m.right().equalTo(self).offset(-15);
    m.top().equalTo(ui::anchor(top, A::Bottom)).offset(-50);
    m.bottom().equalTo(self);
  });
  auto title = labelWithText(first ? OVLocalizedString("First_Deposit_Activity")
                                   : ov_stringWithFormat(OVLocalizedString("Activity_Deposit_Max_Bonus"), {cap}),
                             ui::Font::boldSystemFont(14), theme.titleColor, ui::TextAlignment::Left);
  const std::string remainder =
      mx_decimalWithType(1, limited ? std::optional<std::string_view>(limited->cashBonusLimit) : std::nullopt,
                         limited ? std::optional<std::string_view>(limited->acquiredCashBonus) : std::nullopt)
          .value_or("0");
  auto tip = labelWithText(first ? ov_stringWithFormat("%@%@", {"* ", OVLocalizedString("First_Deposit_Tip")})
                                 : ov_stringWithFormat(OVLocalizedString("Activity_Deposit_Current_Bonus"),
                                                       {OVMarketsUtil::currencyString(remainder)}),
                           ui::Font::systemFont(11, ui::FontWeight::Semibold), OVApplicationThemeManager::textToneOn(headerHex("CDD9F0"), ui::Color::whiteColor()),
                           ui::TextAlignment::Left);
  contentView->addSubview(title);
  contentView->addSubview(tip);
  ui::makeConstraints(*title, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(contentView).offset(10);
    m.top().equalTo(contentView).offset(18);
    m.height().equalTo(18);
  });
  // A long language's note wraps and pushes the tiers down rather than running off the card.
  tip->setNumberOfLines(0);
  ui::makeConstraints(*tip, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(contentView).offset(10);
    m.right().equalTo(contentView).offset(-10);
    m.top().equalTo(ui::anchor(title, A::Bottom));
    m.height().greaterThanOrEqualTo(15);
  });
  ui::ViewPtr last = tip;
  for (size_t i = 0; i < models.size(); ++i) {
    auto card = OVInitialTopupStarterCreditView::init();
    card->setTag(kTierTag + int64_t(i));
    card->setModel(models[i]);
    card->selectBlock = [weak, i] {
      if (auto s = weak.lock()) s->p_selectIndex(int64_t(i));
    };
    contentView->addSubview(card);
    ui::makeConstraints(*card, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(contentView).offset(10);
      m.right().equalTo(contentView).offset(-10);
      m.height().equalTo(65);
      m.top().equalTo(ui::anchor(last, A::Bottom)).offset(25);
    });
    auto badge = OVEdgeLabel::ov_createEdgeLabelWith(
        {2, 5, 2, 5}, ov_stringWithFormat("%@%@%@", {"+", models[i]->cashPercent, "%"}), theme.themeTextColor,
        ui::Font::systemFont(14, ui::FontWeight::Semibold), ui::TextAlignment::Center);
    badge->setBackgroundColor(headerHex("FFB526"));
    badge->setAdjustsFontSizeToFitWidth(true);
    contentView->addSubview(badge);
    ui::makeConstraints(*badge, [&](ui::ConstraintMaker& m) {
      m.width().equalTo(60);
      m.height().equalTo(20);
      // A tab on the tile's top edge, above its border rather than over it.
      m.left().equalTo(card);
      m.bottom().equalTo(ui::anchor(card, A::Top));
    });
    mx_addRoundedCorners(*badge, ui::CornerTopLeft | ui::CornerTopRight, {10, 10}, {{0, 0}, {60, 20}});
    last = card;
  }

  // Bottom row: the offer with its countdown, or the period ---
  std::string pillText;
  if (first && expiredTime_ > 0)
    pillText = OVLocalizedString("First_Deposit_Double");
  else if (!first && limited && !limited->startTime.empty() && !limited->endTime.empty())
    pillText = ov_stringWithFormat("%@ %@-%@", {OVLocalizedString("Activity_Deposit_Time_Limit"),
                                                monthDay(limited->startTime), monthDay(limited->endTime)});
  if (pillText.empty()) {
    ui::makeConstraints(*last, [&](ui::ConstraintMaker& m) { m.bottom().equalTo(contentView).offset(-10); });
  } else {
    doubleTimeL = labelWithText(pillText, ui::Font::systemFont(14, ui::FontWeight::Medium), theme.themeTextColor,
                                ui::TextAlignment::Center);
    const double labelWidth = std::min(doubleTimeL->sizeThatFits({side, 30}).width, side - 70);
    doubleTimeGrandientView = std::make_shared<ui::View>();
    doubleTimeGrandientView->setCornerRadius(15);
    doubleTimeGrandientView->setClipsToBounds(true);
    ov_makeLayerGrandientWithFrame(*doubleTimeGrandientView, {{0, 0}, {labelWidth + 20, 30}}, 0, headerHex("FF9112"),
                                   headerHex("FFB526"));
    contentView->addSubview(doubleTimeGrandientView);
    contentView->addSubview(doubleTimeL);
    ui::makeConstraints(*doubleTimeL, [&](ui::ConstraintMaker& m) {
      m.width().equalTo(labelWidth);
      m.height().equalTo(30);
      m.right().equalTo(contentView).offset(-20);
      m.left().greaterThanOrEqualTo(contentView).offset(20);
      m.top().equalTo(ui::anchor(last, A::Bottom)).offset(10);
      if (!first) m.bottom().equalTo(contentView);
    });
    ui::makeConstraints(*doubleTimeGrandientView, [&](ui::ConstraintMaker& m) {
      m.left().equalTo(doubleTimeL).offset(-10);
      m.right().equalTo(doubleTimeL).offset(10);
      m.top().bottom().equalTo(doubleTimeL);
    });
    if (first) {
      // The time left shows from the first frame, not only after the first tick.
      countDownL = labelWithText(timeString(), ui::Font::systemFont(14, ui::FontWeight::Medium), ui::Color::whiteColor(),
                                 ui::TextAlignment::Center);
      countDownL->setBackgroundColor(ui::darkenedToContrast(headerHex("EE3643"), ui::Color::whiteColor(), ui::kTextContrast));
      countDownL->setCornerRadius(10);
      countDownL->setClipsToBounds(true);
      contentView->addSubview(countDownL);
      const double countWidth = countDownL->sizeThatFits({side, 20}).width + 28;
      ui::makeConstraints(*countDownL, [&](ui::ConstraintMaker& m) {
        m.height().equalTo(20);
        m.width().equalTo(countWidth);
        m.right().equalTo(contentView).offset(-10);
        m.top().equalTo(ui::anchor(doubleTimeL, A::Bottom)).offset(10);
        m.bottom().equalTo(contentView);
      });
    }
  }

  setFrame({{0, 0}, {side, ui::fittingHeight(*this, side).value_or(0)}});
  layoutIfNeeded();
  mx_addRoundedCorners(*contentView, ui::CornerTopLeft | ui::CornerTopRight, {10, 10});
}

// Selection ---

void OVInitialTopupHeaderView::selectAmount(const std::string& amount) {
  const double wanted = std::strtod(amount.c_str(), nullptr);
  int64_t index = 0;
  for (size_t i = 0; i < models.size(); ++i)
    if (models[i] && std::strtod(models[i]->money.c_str(), nullptr) == wanted) {
      index = int64_t(i);
      break;
    }
  if (contentView && contentView->viewWithTag(kTierTag + index)) p_selectIndex(index);
}

void OVInitialTopupHeaderView::p_selectIndex(int64_t index) {
  for (size_t i = 0; i < models.size(); ++i)
    if (auto card = std::dynamic_pointer_cast<OVInitialTopupStarterCreditView>(contentView->viewWithTag(kTierTag + int64_t(i))))
      card->setSelected(int64_t(i) == index);
  if (selectBlock) selectBlock(index);
}

void OVInitialTopupHeaderView::unselectAll() {
  for (size_t i = 0; i < models.size(); ++i)
    if (auto card = std::dynamic_pointer_cast<OVInitialTopupStarterCreditView>(contentView->viewWithTag(kTierTag + int64_t(i))))
      card->setSelected(false);
}

void OVInitialTopupHeaderView::p_advanceTicker() {
  if (historyModel.empty() || !cycleRow) return;
  cycleIndex_ = (cycleIndex_ + 1) % historyModel.size();
  cycleRow->setModel(historyModel[cycleIndex_]);
}

// Countdown ---

const std::shared_ptr<foundation::Timer>& OVInitialTopupHeaderView::timer() {
  if (!timer_) {
    auto weak = foundation::weakSelf(this);
    timer_ = foundation::Timer::scheduledTimerWithTimeInterval(1, true, [weak](foundation::Timer&) {
      if (auto s = weak.lock()) s->p_tick();
    });
    timer_->setFireDate(foundation::Timer::distantFuture);
  }
  return timer_;
}

void OVInitialTopupHeaderView::setExpiredTime(double seconds) {
  expiredTime_ = seconds;
  if (seconds > 0) timer()->setFireDate(foundation::Timer::distantPast);
}

void OVInitialTopupHeaderView::p_tick() {
  if (expiredTime_ > 0) {
    expiredTime_ -= 1;
    if (countDownL) countDownL->setText(timeString());
    return;
  }
  timer()->setFireDate(foundation::Timer::distantFuture);
  if (countDownEndBlock) countDownEndBlock();
}

std::string OVInitialTopupHeaderView::timeString() const { return timeString(expiredTime_); }

std::string OVInitialTopupHeaderView::timeString(double t) {
  const auto hours = static_cast<long>(t / 3600);
  const auto minutes = static_cast<long>((t - 3600.0 * double(hours)) / 60);
  const auto seconds = static_cast<long>(t - 3600.0 * double(hours) - 60.0 * double(minutes));
  char text[64];
  std::snprintf(text, sizeof text, "%02ld:%02ld:%02ld", hours, minutes, seconds);
  return text;
}
