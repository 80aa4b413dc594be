#include "MARKETS/VW/OVMarketsTrackingFluctuationListCell.h"

#include "CATEGORY/NSDate+Display.h"
#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/OVDateFormatter.h"
#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIView+Common+QuickTranscation.h"
#include "CATEGORY/UIView+ZUDHud.h"
#include "COMPONENT/BASE/OVClassRegistry.h"
#include "Foundation/WeakSelf.h"
#include "HOME/API/OVHomeNetwork.h"
#include "HOME/OTHER/OVPushSwitchOffer.h"
#include "HOME/OTHER/OVSwitchManager.h"
#include "MARKETS/ML/OVMarketsTrackingListModel.h"
#include "MARKETS/ML/OVSymbolDirectionModel.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Layout/Constraint.h"
#include "USER/MANAGER/OVCustomerManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"
#include "UTIL/ROUTER/OVRouter.h"

#include <algorithm>

OV_REGISTER_TABLE_CELL(OVMarketsTrackingFluctuationListCell);

namespace {

using A = ui::LayoutAttribute;
constexpr std::uint64_t kFluctuationPushSwitch = 201;
constexpr double kTimeWidth = 50;
constexpr double kTimeFontSize = 12;

// The day over the time, each on one line: the font shrinks until the wider one fits the column
// (a time with seconds and "PM" is wider than the column at full size and would break in two).
void showTime(ui::Label& label, const std::string& day, const std::string& time) {
  const ui::Font full = ui::Font::systemFont(kTimeFontSize);
  const double widest = std::max(mx_sizeWithFont(day, full).width, mx_sizeWithFont(time, full).width);
  label.setFont(widest > kTimeWidth ? ui::Font::systemFont(kTimeFontSize * kTimeWidth / widest) : full);
  label.setText(day + "\n" + time);
}

ui::ViewPtr fluctuationSegment() {
  auto v = std::make_shared<ui::View>();
  v->setBackgroundColor(ui::Color::hexOr("F1F1F1", ui::Color::black()));
  return v;
}

}  // namespace

void OVMarketsTrackingFluctuationListCell::qrn_onInitViews() {
  OVApplicationBaseTableViewCell::qrn_onInitViews();
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto content = contentView();

  line = fluctuationSegment();
  bottomLine = fluctuationSegment();
  cycleOutView = std::make_shared<ui::View>();
  cycleOutView->setCornerRadius(6);
  cycleInView = std::make_shared<ui::View>();
  cycleInView->setCornerRadius(4);
  timeLabel = std::make_shared<ui::Label>();
  timeLabel->setFont(ui::Font::systemFont(kTimeFontSize));
  timeLabel->setTextColor(theme.titleColor_new);
  timeLabel->setTextAlignment(ui::TextAlignment::Center);
  timeLabel->setNumberOfLines(0);
  timeLabel->setAdjustsFontSizeToFitWidth(true);
  timeLabel->setText("00:00:00");
  symbolLabel = std::make_shared<ui::Label>();
  symbolLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Semibold));
  symbolLabel->setTextColor(theme.titleColor_new);
  subscribeButton = std::make_shared<ui::Button>();
  subscribeButton->setAccessibilityLabel(OVLocalizedString("Calendar_Alert"));
  subscribeButton->setImage(ui::Image::named("icon_calendar_alert"));
  subscribeButton->setImage(ui::Image::named("icon_calendar_alerted"), ui::ControlStateSelected);
  contentLabel = std::make_shared<ui::Label>();
  contentLabel->setFont(ui::Font::systemFont(13));
  contentLabel->setTextColor(theme.subTitleColor_new);
  contentLabel->setNumberOfLines(0);
  chgLabel = std::make_shared<ui::Label>();
  chgLabel->setFont(ui::Font::systemFont(16, ui::FontWeight::Medium));
  chgLabel->setTextAlignment(ui::TextAlignment::Right);
  for (const auto& v : {line, bottomLine, cycleOutView, cycleInView}) content->addSubview(v);
  for (const ui::ViewPtr& v : std::initializer_list<ui::ViewPtr>{timeLabel, symbolLabel, subscribeButton, contentLabel,
                                                                 chgLabel})
    content->addSubview(v);

  auto dot = cycleOutView;
  ui::makeConstraints(*cycleOutView, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(content).offset(20);
    m.centerX().equalTo(ui::anchor(content, A::Left)).offset(84.5);
    m.size().equalTo(ui::Size{12, 12});
  });
  ui::makeConstraints(*cycleInView, [&](ui::ConstraintMaker& m) {
    m.center().equalTo(dot);
    m.size().equalTo(ui::Size{8, 8});
  });
  ui::makeConstraints(*line, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(content);
    m.left().equalTo(content).offset(84);
    m.width().equalTo(1);
    m.bottom().equalTo(ui::anchor(dot, A::Top));
  });
  ui::makeConstraints(*bottomLine, [&](ui::ConstraintMaker& m) {
    m.top().equalTo(ui::anchor(dot, A::Bottom));
    m.left().equalTo(content).offset(84);
    m.width().equalTo(1);
    m.bottom().equalTo(content);
  });
  ui::makeConstraints(*timeLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(content).offset(20);
    m.width().equalTo(kTimeWidth);
    m.centerY().equalTo(dot);
  });
  auto chg = chgLabel;
  ui::makeConstraints(*chgLabel, [&](ui::ConstraintMaker& m) {
    m.right().equalTo(content).offset(-20);
    m.top().equalTo(content).offset(30);
  });
  ui::makeConstraints(*symbolLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(dot, A::Right)).offset(12);
    m.top().equalTo(ui::anchor(dot, A::Top)).offset(-2);
  });
  auto symbol = symbolLabel;
  auto bell = subscribeButton;
  ui::makeConstraints(*subscribeButton, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(ui::anchor(symbol, A::Right)).offset(5);
    m.centerY().equalTo(symbol);
    m.size().equalTo(ui::Size{16, 16});
    m.right().lessThanOrEqualTo(ui::anchor(chg, A::Left)).offset(-12);
  });
  ui::makeConstraints(*contentLabel, [&](ui::ConstraintMaker& m) {
    m.left().equalTo(symbol);
    m.top().equalTo(ui::anchor(symbol, A::Bottom)).offset(6);
    m.right().lessThanOrEqualTo(ui::anchor(chg, A::Left)).offset(-12);
  });

  auto weak = foundation::weakSelf(this);
  ov_addEvent(*subscribeButton, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onSubscribe();
  });
  addLongPressToShowQuickTranscationWithBlock(*this, [weak]() -> std::optional<OVSymbolDirectionModel> {
    auto self = weak.lock();
    if (!self || !self->model_) return std::nullopt;
    return OVSymbolDirectionModel::modelWithSymbol(self->model_->symbol, self->model_->u_direction ? 0 : 1);
  });
  observer_ = foundation::NotificationCenter::defaultCenter().addObserver(
      kMarketFluctuationSubscribeStatedChangedNotification, [weak](const foundation::Notification& n) {
        auto self = weak.lock();
        if (!self || !self->model_) return;
        const auto* code = n.userInfo.if_contains("symbolCode");
        const auto* status = n.userInfo.if_contains("status");
        if (!code || !code->is_string() || code->as_string() != self->model_->symbol) return;
        if (status && status->is_bool()) self->p_applySubscribed(status->as_bool());
      });
}

void OVMarketsTrackingFluctuationListCell::p_applySubscribed(bool on) {
  if (model_) model_->subscribeStatus = on;
  subscribeButton->setSelected(on);
}

void OVMarketsTrackingFluctuationListCell::setModel(const std::shared_ptr<OVMarketsTrackingListModel>& model) {
  model_ = model;
  if (!model) return;
  auto& theme = OVApplicationThemeManager::sharedManager();
  const ui::Color colour = model->u_direction ? theme.increasePriceColor : theme.decreasePriceColor;
  symbolLabel->setText(model->symbol);
  contentLabel->setText(OVLocalizedString(model->u_direction ? "Symbol_Rapid_Rise" : "Symbol_Rapid_Fall"));
  const ui::Color text = model->u_direction ? theme.increasePriceTextColor : theme.decreasePriceTextColor;
  contentLabel->setTextColor(text);
  cycleOutView->setBackgroundColor(colour.withAlpha(0.1));
  cycleInView->setBackgroundColor(colour);
  chgLabel->setText(OVMarketsTrackingPercentText(model->volatilityPercent));
  chgLabel->setTextColor(text);
  const foundation::Date created(model->createTime / 1000);
  showTime(*timeLabel, ov_dateText(created, OVDateShown::day), ov_dateText(created, OVDateShown::timeAndSeconds));
  subscribeButton->setSelected(model->subscribeStatus);
}

void OVMarketsTrackingFluctuationListCell::handleTopLine(bool shown) { line->setHidden(!shown); }

void OVMarketsTrackingFluctuationListCell::handleBottomLine(bool shown) { bottomLine->setHidden(!shown); }

void OVMarketsTrackingFluctuationListCell::p_onSubscribe() {
  if (!model_) return;
  const bool on = !model_->subscribeStatus;
  if (!OVCustomerManager::sharedManager().isLogin()) {
    OVRouter::openURLString(OVRouter::urlWithScheme("vuvuz", "orv", "/app/login"));
    return;
  }
  auto top = OVCommon::currentViewController();
  ui::ViewPtr view = top ? top->view() : nullptr;
  if (view) ov_showHUDLoading(view);
  const std::string symbol = model_->symbol;
  std::weak_ptr<ui::ViewController> shownOn = top;
  OVHomeNetwork::updateCommonSwitchWithSymbol(
      symbol, "MARKET_FLUCTUATION", on, [symbol, on, view, shownOn](const OVResponse& response) {
        if (view) ov_dismissHUDLoading(view);
        if (response.responseCode != 200) return;
        foundation::NotificationCenter::defaultCenter().post(kMarketFluctuationSubscribeStatedChangedNotification, {},
                                                             {{"symbolCode", symbol}, {"status", on}});
        auto screen = shownOn.lock();
        if (on && screen && !OVSwitchManager::switchForType(kFluctuationPushSwitch)) ov_offerPushSwitch(kFluctuationPushSwitch, "Market_Fluctuation_Close_Tip", screen);
      });
}
