#include "COMPONENT/SMALLVIEW/OVRefreshButton.h"

OVRefreshButton::OVRefreshButton(const ui::Rect& frame) : ui::Button(frame) {}

std::shared_ptr<OVRefreshButton> OVRefreshButton::create(const ui::Rect& frame) {
  auto button = std::make_shared<OVRefreshButton>(frame);
  button->myImageView()->setImage(ui::Image::named("capital_icon_refresh"));
  button->myImageView_->setContentMode(ui::ContentMode::Center);
  button->addSubview(button->myImageView_);
  button->indicatorView = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorViewStyle::Gray);
  button->indicatorView->setHidesWhenStopped(true);
  button->addSubview(button->indicatorView);
  return button;
}

const std::shared_ptr<ui::ImageView>& OVRefreshButton::myImageView() {
  if (!myImageView_) myImageView_ = std::make_shared<ui::ImageView>(ui::Image::named("icon_refresh"));
  return myImageView_;
}

void OVRefreshButton::layoutSubviews() {
  ui::Button::layoutSubviews();
  myImageView_->setFrame(bounds());
  indicatorView->setFrame({{(bounds().width() - 20) / 2, (bounds().height() - 20) / 2}, {20, 20}});
}

void OVRefreshButton::startAnimation() {
  myImageView_->setHidden(true);
  indicatorView->setHidden(false);
  indicatorView->startAnimating();
}

void OVRefreshButton::stopAnimation() {
  indicatorView->stopAnimating();
  indicatorView->setHidden(true);
  myImageView_->setHidden(false);
}
