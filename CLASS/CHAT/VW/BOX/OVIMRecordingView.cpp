#include "CHAT/VW/BOX/OVIMRecordingView.h"

#include "CATEGORY/OVCommon.h"
#include "CHAT/VW/BOX/OVIMBox.h"
#include "Foundation/Clock.h"
#include "Foundation/WeakSelf.h"
#include "RUNINFO/OVApplicationThemeManager.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Layout/Constraint.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <algorithm>
#include <cstdio>

std::shared_ptr<OVIMRecordingView> OVIMRecordingView::create() {
  auto view = std::make_shared<OVIMRecordingView>();
  view->buildViews();
  return view;
}

OVIMRecordingView::~OVIMRecordingView() {
  if (timer_) timer_->invalidate();
}

void OVIMRecordingView::buildViews() {
  const auto& theme = OVApplicationThemeManager::sharedManager();
  const auto screen = ui::Screen::mainScreen().size();
  setFrame({0, 0, std::min(screen.width, screen.height) - 16, kHeight});
  setCornerRadius(kHeight / 2);
  setBackgroundColor(theme.backgroundColor);

  auto weak = foundation::weakSelf(this);
  deleteButton = std::make_shared<ui::Button>();
  deleteButton->setImage(ui::Image::named("icon_chat_delete"));
  deleteButton->setAccessibilityLabel(OVLocalizedString("Btn_Delete"));
  deleteButton->addTarget([weak](ui::Control&, ui::ControlEvent) {
    if (auto self = weak.lock()) self->deleteTapped();
  }, ui::ControlEventTouchUpInside);
  addSubview(deleteButton);

  timeLabel = std::make_shared<ui::Label>();
  timeLabel->setText("00:00");
  timeLabel->setFont(OVCommon::numberFontWithFontName("Roboto-Medium", 16));
  timeLabel->setTextAlignment(ui::TextAlignment::Center);
  timeLabel->setTextColor(theme.titleColor_new);
  addSubview(timeLabel);

  voiceImageView = std::make_shared<ui::ImageView>();
  voiceImageView->setImage(ui::Image::named("icon_chat_record"));
  addSubview(voiceImageView);

  hintLabel = std::make_shared<ui::Label>();
  hintLabel->setText(OVLocalizedString("Chat_Recording_Tip"));
  hintLabel->setFont(ui::Font::systemFont(12));
  hintLabel->setTextColor(theme.subTitleColor);
  hintLabel->setNumberOfLines(2);
  hintLabel->setAdjustsFontSizeToFitWidth(true);
  addSubview(hintLabel);

  sendButton = std::make_shared<ui::Button>();
  sendButton->setImage(ui::Image::named("icon_chat_send"));
  sendButton->setAccessibilityLabel(OVLocalizedString("Btn_Send"));
  sendButton->addTarget([weak](ui::Control&, ui::ControlEvent) {
    if (auto self = weak.lock()) self->sendTapped();
  }, ui::ControlEventTouchUpInside);
  addSubview(sendButton);

  auto self = std::static_pointer_cast<ui::View>(shared_from_this());
  ui::makeConstraints(*deleteButton, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(self).offset(12);
    make.centerY().equalTo(self);
    make.size().equalTo(ui::Size{24, 24});
  });
  ui::makeConstraints(*timeLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(deleteButton, ui::LayoutAttribute::Right)).offset(20);
    make.centerY().equalTo(self);
  });
  ui::makeConstraints(*voiceImageView, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(timeLabel, ui::LayoutAttribute::Right)).offset(5);
    make.centerY().equalTo(self);
    make.size().equalTo(ui::Size{20, 20});
  });
  ui::makeConstraints(*sendButton, [&](ui::ConstraintMaker& make) {
    make.right().equalTo(self).offset(-15);
    make.centerY().equalTo(self);
    make.size().equalTo(ui::Size{32, 32});
  });
  ui::makeConstraints(*hintLabel, [&](ui::ConstraintMaker& make) {
    make.left().equalTo(ui::anchor(voiceImageView, ui::LayoutAttribute::Right)).offset(12);
    make.right().equalTo(ui::anchor(sendButton, ui::LayoutAttribute::Left)).offset(-10);
    make.centerY().equalTo(self);
  });
}

foundation::Timer& OVIMRecordingView::timer() {
  if (!timer_) {
    auto weak = foundation::weakSelf(this);
    timer_ = foundation::Timer::scheduledTimerWithTimeInterval(1, true, [weak](foundation::Timer&) {
      if (auto self = weak.lock()) self->tick();
    });
    timer_->setFireDate(foundation::Timer::distantFuture);
  }
  return *timer_;
}

void OVIMRecordingView::tellDelegate(void (OVIMBoxDelegate::*operation)(OVIMBox&)) {
  auto box = chatBox.lock();
  if (!box) return;
  if (auto delegate = box->delegate.lock()) ((*delegate).*operation)(*box);
}

void OVIMRecordingView::start() {
  setHidden(false);
  tellDelegate(&OVIMBoxDelegate::chatBoxDidStartRecordingVoice);
  timer().fire();
  timer().setFireDate(foundation::Clock::current().now() + 1);
}

void OVIMRecordingView::tick() {
  if (count_ >= kMaxSeconds) {
    sendTapped();
    return;
  }
  char text[32];
  std::snprintf(text, sizeof text, "00:%02lld", static_cast<long long>(count_));
  timeLabel->setText(text);
  ++count_;
}

void OVIMRecordingView::sendTapped() { finish(&OVIMBoxDelegate::chatBoxDidStopRecordingVoice); }

void OVIMRecordingView::deleteTapped() { finish(&OVIMBoxDelegate::chatBoxDidCancelRecordingVoice); }

void OVIMRecordingView::finish(void (OVIMBoxDelegate::*operation)(OVIMBox&)) {
  tellDelegate(operation);
  setHidden(true);
  resetClock();
}

void OVIMRecordingView::resetClock() {
  count_ = 0;
  timer().setFireDate(foundation::Timer::distantFuture);
}
