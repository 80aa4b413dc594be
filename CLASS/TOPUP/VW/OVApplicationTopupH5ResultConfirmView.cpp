#include "TOPUP/VW/OVApplicationTopupH5ResultConfirmView.h"

#include "COMMON/POPUP/OVApplicationTYPopupView.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

std::shared_ptr<OVApplicationTopupH5ResultConfirmView> OVApplicationTopupH5ResultConfirmView::initWithAlertView(
    const std::shared_ptr<OVApplicationTYPopupView>& alertView) {
  auto overlay = std::make_shared<OVApplicationTopupH5ResultConfirmView>();
  overlay->addSubview(alertView);
  overlay->alertView_ = alertView;
  overlay->setBackgroundColor(ui::Color::black().withAlpha(0.4));
  return overlay;
}

std::shared_ptr<OVApplicationTopupH5ResultConfirmView> OVApplicationTopupH5ResultConfirmView::showAlertViewOnParentView(
    const std::shared_ptr<ui::View>& parent, std::function<void()> okActionBlock) {
  auto& theme = OVApplicationThemeManager::sharedManager();
  auto card = ui::PopupAlertView::create<OVApplicationTYPopupView>("", OVLocalizedString("Deposit_H5ResultConfirm_Title"));
  card->setCornerRadius(6);
  card->setClipsToBounds(true);
  card->setButtonHeight(36);
  auto overlay = initWithAlertView(card);
  std::weak_ptr<OVApplicationTopupH5ResultConfirmView> weak = overlay;
  card->addAction({OVLocalizedString("Deposit_H5_Undone"), ui::PopupAlertView::ActionStyle::Cancel, [weak] {
                     if (auto self = weak.lock()) self->hide();
                   }});
  card->addAction({OVLocalizedString("Deposit_H5_Complete"), ui::PopupAlertView::ActionStyle::Default,
                   [weak, ok = std::move(okActionBlock)] {
                     if (ok) ok();
                     if (auto self = weak.lock()) self->hide();
                   }});
  const auto& buttons = card->buttons();
  for (size_t i = 0; i < buttons.size(); ++i) {
    buttons[i]->titleLabel()->setFont(ui::Font::systemFont(13));
    const bool cancel = i == 0;
    buttons[i]->setBackgroundColor(cancel ? theme.titleColor.withAlpha(0.2) : theme.mainColor);
    buttons[i]->setTitleColor(cancel ? theme.titleColor : theme.themeTextColor);
  }
  overlay->show(parent);
  return overlay;
}

void OVApplicationTopupH5ResultConfirmView::show(const std::shared_ptr<ui::View>& parent) {
  if (!superview() && parent) parent->addSubview(shared_from_this());
  auto card = alertView();
  setAlpha(0);
  if (card) card->setTransform(card->transform().scaled(0.1, 0.1));
  auto weak = foundation::weakSelf(this);
  ui::animate(0.3, [weak] {
    auto self = weak.lock();
    if (!self) return;
    if (auto c = self->alertView()) c->setTransform(ui::AffineTransform::identity());
    self->setAlpha(1);
  });
}

void OVApplicationTopupH5ResultConfirmView::hide() {
  if (!superview()) return;
  auto weak = foundation::weakSelf(this);
  ui::animate(
      0.3,
      [weak] {
        auto self = weak.lock();
        if (!self) return;
        if (auto c = self->alertView()) c->setTransform(c->transform().scaled(0.1, 0.1));
        self->setAlpha(0);
      },
      [weak](bool) {
        if (auto self = weak.lock()) self->removeFromSuperview();
      });
}

void OVApplicationTopupH5ResultConfirmView::didMoveToSuperview() {
  auto parent = superview();
  if (!parent) return;
  setFrame(parent->bounds());
  layoutAlertView();
}

void OVApplicationTopupH5ResultConfirmView::layoutAlertView() {
  auto card = alertView();
  if (!card) return;
  const ui::Rect area = bounds();
  card->setContentWidth(area.size.width * 0.8);
  card->layoutContent();
  card->setCenter({area.size.width / 2, area.size.height / 2});
}
