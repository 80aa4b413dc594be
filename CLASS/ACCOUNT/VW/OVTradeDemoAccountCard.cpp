#include "ACCOUNT/VW/OVTradeDemoAccountCard.h"
#include "Foundation/NotificationCenter.h"

#include "ACCOUNT/VW/OVTradeAccountOpenLiveView.h"
#include "ACCOUNT/VW/OVTradeAccountTitleView.h"
#include "CATEGORY/NSString+Format.h"
#include "CATEGORY/OVCommon.h"
#include "CATEGORY/UIButton+Common.h"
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

namespace {

constexpr int64_t kDayMs = 86400000;
constexpr int64_t kHourMs = 3600000;
constexpr const char* kMasked = "****";

std::shared_ptr<OVTitleValueNewView> figure(const std::string& titleKey, const ui::Font& valueFont, double spacing) {
  auto view = OVTitleValueView::initWithFrame<OVTitleValueNewView>({}, 1);
  view->titleLabel()->setFont(ui::Font::systemFont(12));
  view->titleLabel()->setTextColor(ui::Color::whiteColor());
  view->titleLabel()->setTextAlignment(ui::TextAlignment::Left);
  view->valueLabel()->setFont(valueFont);
  view->valueLabel()->setTextColor(ui::Color::whiteColor());
  view->valueLabel()->setTextAlignment(ui::TextAlignment::Left);
  view->setTitle(OVLocalizedString(titleKey), "--");
  view->setSpacing(spacing);
  return view;
}

ui::NavigationController* topNavigation() {
  auto top = OVRouter::currentViewController();
  return top ? OVRouter::navigationControllerFromController(top.get()) : nullptr;
}

void openLiveFromTop() { OVTradeAccountManager::shardManager().doOpenLiveAccoutOnController(topNavigation()); }

// The countdown line into an info label, after the base tick.
void drawInfoLine(OVEdgeLabel& label, int64_t count) {
  label.setAttributedText(OVTradeBaseAccountCard::countdownLineWithCount(count));
}

// A tip label under `above`, `gap` below it, its margins the theme's padding.
void placeTip(ui::View& label, const ui::ViewPtr& above, double gap) {
  const double pad = OVApplicationThemeManager::sharedManager().xPadding;
  ui::remakeConstraints(label, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(pad);
    make.centerX().equalTo(0);
    make.top().equalTo(ui::anchor(above, ui::LayoutAttribute::Bottom)).offset(gap);
  });
}

std::shared_ptr<OVEdgeLabel> infoLabelOpeningLive() {
  auto label = OVTradeBaseAccountCard::tipLabel("");
  ov_addActionWithClosure(*label, openLiveFromTop);
  return label;
}

}  // namespace

// Plain demo card ---

void OVTradeDemoAccountCard::onInitView() {
  OVTradeBaseAccountCard::onInitView();
  auto weak = foundation::weakSelf(this);
  const double s = shortSide();

  titleView = OVTradeAccountTitleView::create();
  titleView->setIsLive(false);
  addSubview(titleView);

  backgroundImageView = std::make_shared<ui::ImageView>(ui::Image::named("icon_account_bg"));
  backgroundImageView->setUserInteractionEnabled(true);
  addSubview(backgroundImageView);

  totalEquityView = figure("Capital_TotalEquity", OVCommon::numberFontWithFontName("Roboto-Medium", 26), 0);
  profitView = figure("Position_Profit", OVCommon::numberFontWithFontName("Roboto-Regular", 14), 2);
  levelView = figure("Capital_MarginLevel", OVCommon::numberFontWithFontName("Roboto-Regular", 14), 2);
  backgroundImageView->addSubview(totalEquityView);
  backgroundImageView->addSubview(profitView);
  backgroundImageView->addSubview(levelView);

  eyeButton = std::make_shared<ui::Button>();
  eyeButton->setImage(mx_imageTintedWithColor(ui::Image::named("icon_account_eye_open"), ui::Color::whiteColor()));
  eyeButton->setImage(mx_imageTintedWithColor(ui::Image::named("icon_account_eye_close"), ui::Color::whiteColor()),
                      ui::ControlStateSelected);
  eyeButton->setAccessibilityLabel(OVLocalizedString("Account_Amounts_Toggle"));
  ov_addEvent(*eyeButton, ui::ControlEventTouchUpInside, [weak](ui::Button& button) {
    if (auto self = weak.lock()) self->eyeButtonTapped(button);
  });
  backgroundImageView->addSubview(eyeButton);

  liveView = OVTradeAccountOpenLiveView::create();
  addSubview(liveView);

  ui::makeConstraints(*titleView, [](ui::ConstraintMaker& make) {
    make.left().right().top().equalTo(0);
    make.height().equalTo(22);
  });
  p_placePicture(7);
  ui::makeConstraints(*eyeButton, [](ui::ConstraintMaker& make) {
    make.size().equalTo(ui::Size{15, 15});
    make.right().equalTo(-20);
    make.top().equalTo(20);
  });
  auto eye = eyeButton;
  ui::makeConstraints(*totalEquityView, [&](ui::ConstraintMaker& make) {
    make.top().equalTo(13);
    make.left().equalTo(20);
    // Room for the widest figure, up to the eye.
    make.right().equalTo(ui::anchor(eye, ui::LayoutAttribute::Left)).offset(-10);
  });
  p_placeFigureColumns((s - 30 - 40 - 15) / 2);
  p_placeLiveViewBelow(backgroundImageView, 6);

  auto& manager = OVTradeAccountManager::shardManager();
  manager.addDelegate(std::static_pointer_cast<OVTradeDemoAccountCard>(shared_from_this()));
  onMTAccountManagerCapitalChanged(manager.capitalModel);
}

const char* OVTradeDemoAccountCard::maskedText() { return kMasked; }

std::string OVTradeDemoAccountCard::p_shown(const std::string& text) const {
  return eyeButton->isSelected() ? kMasked : text;
}

void OVTradeDemoAccountCard::p_placeLiveViewBelow(const ui::ViewPtr& above, double gap) {
  const ui::Size size = liveView->frame().size;
  ui::remakeConstraints(*liveView, [&](ui::ConstraintMaker& make) {
    make.left().bottom().equalTo(0);
    make.size().equalTo(size);
    make.top().equalTo(ui::anchor(above, ui::LayoutAttribute::Bottom)).offset(gap);
  });
}

void OVTradeDemoAccountCard::p_placeFigureColumns(double width) {
  auto equityView = totalEquityView;
  auto profitColumn = profitView;
  ui::remakeConstraints(*profitView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(equityView, ui::LayoutAttribute::Left));
    make.top().equalTo(ui::anchor(equityView, ui::LayoutAttribute::Bottom)).offset(12);
    make.width().equalTo(width);
  });
  ui::remakeConstraints(*levelView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(profitColumn, ui::LayoutAttribute::Right)).offset(15);
    make.top().equalTo(ui::anchor(profitColumn, ui::LayoutAttribute::Top));
    make.width().equalTo(width);
  });
}

void OVTradeDemoAccountCard::p_placePicture(double belowTitle) {
  auto title = titleView;
  ui::remakeConstraints(*backgroundImageView, [&](ui::ConstraintMaker& make) {
    make.height().equalTo(127);
    make.left().equalTo(15);
    make.right().equalTo(-15);
    make.top().equalTo(ui::anchor(title, ui::LayoutAttribute::Bottom)).offset(belowTitle);
  });
}

int64_t OVTradeDemoAccountCard::p_timeLeftMs() {
  const auto* account = OVTradeAccountManager::shardManager().currentAccount();
  return account ? account->timeLeftBeforeExpire * 1000 : 0;
}

void OVTradeDemoAccountCard::onMTAccountManagerCapitalChanged(const std::shared_ptr<OVTradeCapitalModel>& capital) {
  if (capital) {
    profit = OVMarketsUtil::currencyString(capital->floatProfitLoss);
    equity = OVMarketsUtil::currencyString(capital->equity);
    level = OVMarketsUtil::marginLevelText(capital->marginLevel, capital->margin);
  } else {
    const auto* account = OVTradeAccountManager::shardManager().currentAccount();
    if (account && account->isDemoExpiredAccount()) {
      profit = equity = level = "-- --";
    } else {
      profit = equity = OVMarketsUtil::currencyString("0");
      level = OVMarketsUtil::marginLevelText("0", "0");
    }
  }
  if (eyeButton->isSelected()) return;
  totalEquityView->valueLabel()->setText(equity);
  profitView->valueLabel()->setText(profit);
  levelView->valueLabel()->setText(level);
}

void OVTradeDemoAccountCard::eyeButtonTapped(ui::Button& button) {
  button.setSelected(!button.isSelected());
  totalEquityView->valueLabel()->setText(p_shown(equity));
  profitView->valueLabel()->setText(p_shown(profit));
  levelView->valueLabel()->setText(p_shown(level));
  foundation::NotificationCenter::defaultCenter().post(kFiguresMaskedNotification);
}

// Expired card ---

void OVTradeDemoAccountExpiredCard::onInitView() {
  OVTradeDemoAccountCard::onInitView();
  expiredLabel = tipLabel(OVLocalizedString("Coupons_Status_Timeout"));
  auto weak = foundation::weakSelf(this);
  ov_addActionWithClosure(*expiredLabel, [weak] {
    if (auto self = weak.lock()) self->p_expiredAction();
  });
  addSubview(expiredLabel);
  placeTip(*expiredLabel, backgroundImageView, 6);
  layoutLiveView();
  // The report of the refresh that made this card was queued before the card listened.
  onMTAccountManagerCurrentAccountChanged();
}

void OVTradeDemoAccountExpiredCard::layoutLiveView() { p_placeLiveViewBelow(expiredLabel, 15); }

std::optional<std::string> OVTradeDemoAccountExpiredCard::expiryTextForCurrentAccount() {
  const auto* account = OVTradeAccountManager::shardManager().currentAccount();
  if (account && account->expired) return OVLocalizedString("Coupons_Status_Timeout");
  const int64_t t = p_timeLeftMs();
  if (t >= 10 * kDayMs) return std::nullopt;
  if (t >= kDayMs)
    return OVLocalizedPlural("Demo_Account_Expired_In_Days", t / kDayMs + 1);
  return OVLocalizedPlural("Demo_Account_Expired_In_Hours", t > kHourMs ? t / kHourMs + 1 : 1);
}

void OVTradeDemoAccountExpiredCard::onMTAccountManagerCurrentAccountChanged() {
  if (auto text = expiryTextForCurrentAccount()) expiredLabel->setText(*text);
}

void OVTradeDemoAccountExpiredCard::p_expiredAction() {
  auto& manager = OVTradeAccountManager::shardManager();
  const auto* account = manager.currentAccount();
  if (!account || !account->isDemoExpiredAccount()) return;
  ui::NavigationController* navigation = topNavigation();
  std::weak_ptr<ui::ViewController> weakNavigation;
  if (navigation) weakNavigation = navigation->weak_from_this();
  auto on = [weakNavigation]() {
    auto held = weakNavigation.lock();
    return dynamic_cast<ui::NavigationController*>(held.get());
  };
  OVPopup::Actions actions;
  std::string content;
  if (account->canReset) {
    content = OVLocalizedString("Demo_Account_Reopen_Tip");
    actions = {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_Cancel"), 0, nullptr),
               ZUDAlertAction::actionWithTitle(OVLocalizedString("Demo_Account_Reopen"), 1, [on] {
                 OVTradeAccountManager::shardManager().doOpenDemoAccountOnController(on());
               })};
  } else {
    content = OVLocalizedString("Demo_Account_Open_Live_Tip");
    actions = {ZUDAlertAction::actionWithTitle(OVLocalizedString("Btn_IKnow"), 0, nullptr),
               ZUDAlertAction::actionWithTitle(OVLocalizedString("AccountList_OpenLiveTitle"), 1, [on] {
                 OVTradeAccountManager::shardManager().doOpenLiveAccoutOnController(on());
               })};
  }
  auto popup = OVPopup::viewWithTitle(std::nullopt, content, std::move(actions));
  if (navigation) popup->ov_showAlertPopupOn(std::static_pointer_cast<ui::ViewController>(navigation->shared_from_this()));
}

// Info card ---

void OVTradeDemoAccountInfoCard::onInitView() {
  OVTradeDemoAccountCard::onInitView();
  infoLabel = infoLabelOpeningLive();
  addSubview(infoLabel);
  handleTimer();
  placeTip(*infoLabel, backgroundImageView, 6);
  p_placeLiveViewBelow(infoLabel, 15);
  startTimer();
}

void OVTradeDemoAccountInfoCard::handleTimer() {
  OVTradeBaseAccountCard::handleTimer();
  drawInfoLine(*infoLabel, count());
}

// Expired-and-info card ---

void OVTradeDemoAccountExpiredAndInfoCard::onInitView() {
  infoLabel = infoLabelOpeningLive();
  addSubview(infoLabel);
  handleTimer();
  OVTradeDemoAccountExpiredCard::onInitView();
  startTimer();
}

void OVTradeDemoAccountExpiredAndInfoCard::layoutLiveView() {
  placeTip(*infoLabel, expiredLabel, 15);
  p_placeLiveViewBelow(infoLabel, 15);
}

void OVTradeDemoAccountExpiredAndInfoCard::handleTimer() {
  OVTradeBaseAccountCard::handleTimer();
  drawInfoLine(*infoLabel, count());
}
