#include "UTIL/VERSION/OVApplicationVersionAlertView.h"

#include "CATEGORY/UIButton+Common.h"
#include "CATEGORY/UIImage+TintColor.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include "UIKit/Application/Application.h"

namespace {

constexpr double kWidth = 300;

}  // namespace

std::shared_ptr<OVApplicationVersionAlertView> OVApplicationVersionAlertView::showVersionUpdateAlert(
    const ui::ViewControllerPtr& controller, std::shared_ptr<const OVApplicationVersionModel> versionModel,
    bool disableClose, std::function<void()> dismissBlock) {
  auto popup = std::make_shared<OVApplicationVersionAlertView>();
  popup->disableClose = disableClose;
  popup->versionModel = std::move(versionModel);
  popup->initWithFrame({});
  popup->setOnDismissBlock(std::move(dismissBlock));
  popup->backgoundTapDismissEnable = false;
  popup->ov_showAlertPopupOn(controller);
  return popup;
}

void OVApplicationVersionAlertView::setupViews() {
  OVBasePopup::setupViews();
  const auto& theme = OVApplicationThemeManager::sharedManager();
  setBackgroundColor(ui::Color::white(1));
  setCornerRadius(8);
  setClipsToBounds(true);

  topBackgroundImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("version_topBg"));
  topBackgroundImageView_->setFrame(ui::Rect(0, -1, kWidth, 90));
  titleLabel_ = std::make_shared<ui::Label>(ui::Rect(40, 10, kWidth - 80, 22));
  titleLabel_->setText(OVLocalizedString("Version_Update_Title"));
  titleLabel_->setFont(ui::Font::systemFont(16));
  titleLabel_->setTextColor(ui::Color::white(1));
  titleLabel_->setTextAlignment(ui::TextAlignment::Center);
  titleLabel_->setNumberOfLines(0);
  versionLabel_ = std::make_shared<ui::Label>(ui::Rect(15, 32, kWidth - 30, 22));
  versionLabel_->setText(versionModel ? versionModel->currentVersion : "");
  versionLabel_->setFont(ui::Font::boldSystemFont(16));
  versionLabel_->setTextColor(ui::Color::white(1));
  versionLabel_->setTextAlignment(ui::TextAlignment::Center);
  contentLabel_ = std::make_shared<ui::Label>(ui::Rect(40, 94, kWidth - 80, 60));
  contentLabel_->setText(versionModel ? versionModel->info : "");
  contentLabel_->setFont(ui::Font::systemFont(14));
  contentLabel_->setTextColor(theme.titleColor);
  contentLabel_->setNumberOfLines(0);
  updateButton_ = std::make_shared<ui::Button>(ui::Rect((kWidth - 120) / 2, 174, 120, 32));
  updateButton_->setTitle(OVLocalizedString("Version_UpdateImmediately"));
  updateButton_->titleLabel()->setFont(ui::Font::systemFont(12));
  updateButton_->setTitleColor(theme.themeTextColor);
  updateButton_->setBackgroundColor(theme.mainColor);
  updateButton_->setContentEdgeInsets(ui::EdgeInsets{0, 10, 0, 10});
  updateButton_->setCornerRadius(16);
  closeButton_ = std::make_shared<ui::Button>(ui::Rect(kWidth - 35, 10, 25, 25));
  closeButton_->setImage(mx_imageTintedWithColor(ui::Image::named("icon_close"), ui::Color::white(1)));
  closeButton_->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
  closeButton_->setHidden(disableClose);
  setFrame(ui::Rect(0, 0, kWidth, 226));

  for (const auto& view : std::initializer_list<ui::ViewPtr>{topBackgroundImageView_, titleLabel_, contentLabel_,
                                                              updateButton_, versionLabel_, closeButton_})
    addSubview(view);

  std::weak_ptr<OVApplicationVersionAlertView> weak =
      std::static_pointer_cast<OVApplicationVersionAlertView>(shared_from_this());
  ov_addEvent(*updateButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_updateAction();
  });
  ov_addEvent(*closeButton_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->p_onCloseAction();
  });
}

void OVApplicationVersionAlertView::p_updateAction() {
  if (versionModel && !versionModel->url.empty()) {
    std::weak_ptr<OVApplicationVersionAlertView> weak =
        std::static_pointer_cast<OVApplicationVersionAlertView>(shared_from_this());
    ui::Application::sharedApplication().openURL(versionModel->url, {}, [weak](bool) {
      if (auto self = weak.lock(); self && !self->disableClose) self->ov_dismissPopup();
    });
    return;
  }
  if (!disableClose) ov_dismissPopup();
}
