#include "MARKETS/VW/OVMarketsWarningTipView.h"

#include "CATEGORY/NSString+TextSize.h"
#include "CATEGORY/UIButton+Common.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "MARKETS/VW/OVMarketsWarningMetrics.h"
#include "Notifications/UserNotificationCenter.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Application/Application.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {

constexpr const char* kOpenSettingsURL = "app-settings:";
constexpr double kTipAnimation = 0.25;

}  // namespace

std::shared_ptr<OVMarketsWarningTipView> OVMarketsWarningTipView::create() {
  auto tip = std::make_shared<OVMarketsWarningTipView>();
  tip->p_setupViews();
  return tip;
}

void OVMarketsWarningTipView::getShouldShowWarningTip(std::function<void(bool)> completion) {
  if (!completion) return;
  notifications::UserNotificationCenter::current().getNotificationSettingsWithCompletionHandler(
      [completion = std::move(completion)](notifications::NotificationSettings settings) {
        completion(settings.authorizationStatus == notifications::AuthorizationStatus::Denied);
      });
}

void OVMarketsWarningTipView::p_setupViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const double w = warningScreenWidth();
  setFrame({0, 0, w, kHeight});
  setBackgroundColor(warningBandColor());
  setClipsToBounds(true);
  auto weak = foundation::weakSelf(this);

  closeB = std::make_shared<ui::Button>();
  closeB->setImage(ui::Image::named("icon_close"));
  closeB->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
  closeB->setFrame({w - 10 - 12, (kHeight - 12) / 2, 12, 12});
  ov_addEvent(*closeB, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_closeAction();
  });
  addSubview(closeB);

  const ui::Font font = ui::Font::systemFont(10);
  const std::string open = OVLocalizedString("Deal_Warning_Open");
  const double fitted = std::ceil(boundingRectWithfont(open, font, {1000, 14}).width);
  openB = std::make_shared<ui::Button>();
  openB->setTitle(open);
  openB->setTitleColor(theme.titleColor);
  openB->titleLabel()->setFont(font);
  openB->setFrame({closeB->frame().minX() - 8 - (fitted + 18), (kHeight - 14) / 2, fitted + 18, 14});
  openB->setCornerRadius(2);
  openB->setBorderWidth(warningHairline());
  openB->setBorderColor(theme.titleColor);
  openB->setClipsToBounds(true);
  ov_addEvent(*openB, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_openAction();
  });
  addSubview(openB);

  textL = ui::MarqueeLabel::create({15, 0, w - 73 - fitted, kHeight});
  textL->setText(OVLocalizedString("System_Notification_Tip"));
  textL->setTextColor(theme.titleColor);
  textL->setFont(font);
  addSubview(textL);
  viewHeight = kHeight;
}

void OVMarketsWarningTipView::pinToTopOf(const ui::ViewPtr& host) {
  host->addSubview(shared_from_this());
  ui::makeConstraints(*this, [&](ui::ConstraintMaker& m) {
    m.left().right().equalTo(host);
    top_ = m.top().equalTo(host).group();
    height_ = m.height().equalTo(0).group();
  });
}

void OVMarketsWarningTipView::setTopOffset(double top) {
  if (!top_ || top == topOffset_) return;
  topOffset_ = top;
  top_->setOffset(top);
  if (auto host = superview()) host->setNeedsLayout();
}

bool OVMarketsWarningTipView::isShown() const {
  return height_ && !height_->constraints().empty() && height_->constraints().front()->constant() > 0;
}

void OVMarketsWarningTipView::p_setHeight(double height, const ui::ViewPtr& layoutRoot) {
  if (!height_) return;
  height_->setOffset(height);
  if (!layoutRoot) return;
  ui::animate(kTipAnimation, 0, ui::AnimationOptionCurveEaseIn, [layoutRoot] { layoutRoot->layoutIfNeeded(); });
}

void OVMarketsWarningTipView::sizeTip(std::function<void(bool)> then) {
  auto weak = foundation::weakSelf(this);
  getShouldShowWarningTip([weak, then = std::move(then)](bool show) {
    dispatch::main().async([weak, then, show] {
      auto self = weak.lock();
      if (!self) return;
      self->p_setHeight(show ? self->viewHeight : 0, self->superview());
      if (then) then(show);
    });
  });
}

void OVMarketsWarningTipView::p_openAction() {
  notifications::UserNotificationCenter::current().getNotificationSettingsWithCompletionHandler(
      [](notifications::NotificationSettings) {
        dispatch::main().async([] { openApplicationSettings(); });
      });
}

void OVMarketsWarningTipView::openApplicationSettings() {
  auto& application = ui::Application::sharedApplication();
  if (application.canOpenURL(kOpenSettingsURL)) application.openURL(kOpenSettingsURL);
}

void OVMarketsWarningTipView::p_closeAction() { p_setHeight(0, superview()); }
