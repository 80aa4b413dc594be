#include "UIKit/Views/PopupAlertView.h"

#include "UIKit/Controllers/PopupPresentationController.h"

#include <algorithm>

namespace ui {

PopupAlertView::PopupAlertView(std::string title, std::string message)
    : title_(std::move(title)), message_(std::move(message)) {
  setBackgroundColor(Color::whiteColor());
  setCornerRadius(8);
  setClipsToBounds(true);
  titleLabel_ = std::make_shared<Label>();
  titleLabel_->setFont(Font::systemFont(17, FontWeight::Semibold));
  titleLabel_->setTextAlignment(TextAlignment::Center);
  titleLabel_->setNumberOfLines(0);
  titleLabel_->setText(title_);
  messageLabel_ = std::make_shared<Label>();
  messageLabel_->setFont(Font::systemFont(14));
  messageLabel_->setTextColor(Color::white(0.3));
  messageLabel_->setTextAlignment(TextAlignment::Center);
  messageLabel_->setNumberOfLines(0);
  messageLabel_->setText(message_);
}

void PopupAlertView::build() {
  addSubview(titleLabel_);
  addSubview(messageLabel_);
  layoutContent();
}

void PopupAlertView::addAction(Action action) {
  auto button = std::make_shared<Button>();
  button->setTitle(action.title);
  button->setTitleColor(action.style == ActionStyle::Destructive ? Color::rgba(1, 0.23, 0.19)
                        : action.style == ActionStyle::Cancel    ? Color::white(0.4)
                                                                 : Color::rgba(0, 0.48, 1));
  std::weak_ptr<View> weak = weak_from_this();
  auto handler = action.handler;
  button->addTarget(
      [weak, handler](Control&, ControlEvent) {
        auto self = weak.lock();
        if (!self) return;
        if (auto owner = PopupPresentationController::containing(*self)) {
          owner->dismissPopup(handler);
        } else if (handler) {
          handler();
        }
      },
      ControlEventTouchUpInside);
  addSubview(button);
  buttons_.push_back(button);
  actions_.push_back(std::move(action));
  layoutContent();
}

void PopupAlertView::layoutContent() {
  const double inner = contentWidth_ - 32;
  double y = 20;
  if (!title_.empty()) {
    const double h = titleLabel_->sizeThatFits({inner, 1e6}).height;
    titleLabel_->setFrame({{16, y}, {inner, h}});
    y += h + 8;
  }
  if (!message_.empty()) {
    const double h = messageLabel_->sizeThatFits({inner, 1e6}).height;
    messageLabel_->setFrame({{16, y}, {inner, h}});
    y += h;
  }
  y += 20;
  const double each = buttons_.empty() ? 0 : contentWidth_ / double(buttons_.size());
  for (size_t i = 0; i < buttons_.size(); ++i) buttons_[i]->setFrame({{each * double(i), y}, {each, buttonHeight_}});
  if (!buttons_.empty()) y += buttonHeight_;
  Rect f = frame();
  f.size = {contentWidth_, y};
  setFrame(f);
}

}  // namespace ui
