#include "SETTING/VW/OVApplicationNoticeSettingTipView.h"

#include "CATEGORY/UIColor+ILHexStringColor.h"
#include "COMPONENT/BASE/OVApplicationCommonCustomTitleView.h"
#include "Foundation/Dispatch.h"
#include "Foundation/WeakSelf.h"
#include "Notifications/UserNotificationCenter.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/Image.h"
#include "UIKit/Text/MarqueeLabel.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

namespace {
constexpr double kCloseSide = 12, kCloseRight = 10, kOpenGap = 8, kOpenExtraWidth = 18, kOpenHeight = 14;
constexpr double kTextLeft = 15, kTextRightGap = 10;
}  // namespace

std::shared_ptr<OVApplicationNoticeSettingTipView> OVApplicationNoticeSettingTipView::create() {
  auto view = std::make_shared<OVApplicationNoticeSettingTipView>();
  view->p_setupViews();
  return view;
}

OVApplicationNoticeSettingTipView::OVApplicationNoticeSettingTipView()
    : ui::View(ui::Rect{0, 0, OVScreenShortSide(), kViewHeight}) {}

void OVApplicationNoticeSettingTipView::getShouldShowWarningTip(std::function<void(bool)> block) {
  if (!block) return;
  notifications::UserNotificationCenter::current().getNotificationSettingsWithCompletionHandler(
      [block = std::move(block)](notifications::NotificationSettings settings) {
        block(settings.authorizationStatus == notifications::AuthorizationStatus::Denied);
      });
}

void OVApplicationNoticeSettingTipView::p_setupViews() {
  auto& theme = OVApplicationThemeManager::sharedManager();
  const double width = bounds().width();
  setBackgroundColor(colorWithHexStringOrClear("EEF1FA"));
  setClipsToBounds(true);
  auto weak = foundation::weakSelf(this);

  closeB = std::make_shared<ui::Button>();
  closeB->setImage(ui::Image::named("icon_close"));
  closeB->setImageEdgeInsets({3, 3, 3, 3});
  closeB->imageView()->setContentMode(ui::ContentMode::ScaleAspectFit);
  closeB->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
  closeB->setFrame({width - kCloseRight - kCloseSide, (kViewHeight - kCloseSide) / 2, kCloseSide, kCloseSide});
  closeB->addTarget(
      [weak](ui::Control&, ui::ControlEvent) {
        if (auto self = weak.lock(); self && self->block) self->block();
      },
      ui::ControlEventTouchUpInside);
  addSubview(closeB);

  openB = std::make_shared<ui::Button>();
  openB->setTitle(OVLocalizedString("Deal_Warning_Open"), ui::ControlStateNormal);
  openB->setTitleColor(theme.titleColor, ui::ControlStateNormal);
  openB->titleLabel()->setFont(ui::Font::systemFont(10));
  openB->sizeToFit();
  const double fitted = openB->bounds().width();
  openB->setCornerRadius(2);
  openB->setBorderWidth(1 / ui::Screen::mainScreen().scale());
  openB->setBorderColor(theme.titleColor.withAlpha(0.5));
  openB->setClipsToBounds(true);
  const double openWidth = fitted + kOpenExtraWidth;
  openB->setFrame({closeB->frame().minX() - kOpenGap - openWidth, closeB->frame().midY() - kOpenHeight / 2, openWidth,
                   kOpenHeight});
  openB->addTarget(
      [weak](ui::Control&, ui::ControlEvent) {
        if (auto self = weak.lock()) self->p_openAction();
      },
      ui::ControlEventTouchUpInside);
  addSubview(openB);

  const double textWidth =
      width - kTextLeft - kCloseRight - kCloseSide - kOpenGap - fitted - kOpenExtraWidth - kTextRightGap;
  textL = ui::MarqueeLabel::create({kTextLeft, 0, std::max(0.0, textWidth), kViewHeight});
  textL->setText(OVLocalizedString("System_Notification_Tip"));
  textL->setTextColor(theme.titleColor);
  textL->setFont(ui::Font::systemFont(10));
  addSubview(textL);
}

void OVApplicationNoticeSettingTipView::p_openAction() {
  getShouldShowWarningTip([](bool denied) {
    if (!denied) return;
    dispatch::main().async([] {
      auto& application = ui::Application::sharedApplication();
      if (application.canOpenURL(ui::ApplicationOpenSettingsURLString))
        application.openURL(ui::ApplicationOpenSettingsURLString);
    });
  });
}
