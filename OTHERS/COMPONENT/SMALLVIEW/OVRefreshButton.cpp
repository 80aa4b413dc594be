#include "COMPONENT/SMALLVIEW/OVRefreshButton.h"

OVRefreshButton::OVRefreshButton(const ui::Rect& frame) : ui::Button(frame) {
  myImageView()->setImage(ui::Image::named("capital_icon_refresh"));
  myImageView_->setContentMode(ui::ContentMode::Center);
  addSubview(myImageView_);
  indicatorView = std::make_shared<ui::ActivityIndicatorView>(ui::ActivityIndicatorViewStyle::Gray);
  indicatorView->setHidesWhenStopped(true);
  addSubview(indicatorView);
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
