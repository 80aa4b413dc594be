#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include "UIKit/Controllers/NavigationController.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Text/Font.h"

void OVPlaceholderController::viewWillAppear(bool animated) {
  ui::ViewController::viewWillAppear(animated);
  if (auto* stack = dynamic_cast<ui::NavigationController*>(parentViewController()))
    stack->setNavigationBarHidden(false, animated);
}

void OVPlaceholderController::viewDidLoad() {
  view()->setBackgroundColor(ui::Color::whiteColor());
  label_ = std::make_shared<ui::Label>();
  label_->setText(name_);
  label_->setFont(ui::Font::systemFont(17, ui::FontWeight::Medium));
  label_->setTextColor(ui::Color::rgb255(51, 51, 51));
  label_->setTextAlignment(ui::TextAlignment::Center);
  label_->setNumberOfLines(0);
  view()->addSubview(label_);
}

void OVPlaceholderController::viewDidLayoutSubviews() {
  if (label_) label_->setFrame(view()->bounds());
}

void OVPlaceholderController::setPlaceholderName(std::string name) {
  name_ = std::move(name);
  if (label_) label_->setText(name_);
}
