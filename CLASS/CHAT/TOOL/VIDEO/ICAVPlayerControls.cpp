#include "CHAT/TOOL/VIDEO/ICAVPlayerControls.h"

#include "CATEGORY/UIButton+Common.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Drawing/Image.h"
#include "UTIL/LOCALIZED/OVLocalizedString.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr double kButton = 44;
constexpr double kMargin = 12;
constexpr double kBarHeight = 56;
constexpr double kRefresh = 0.25;  // seconds between readings of the player

std::string clockText(double seconds) {
  const long whole = seconds > 0 ? static_cast<long>(std::floor(seconds + 1e-6)) : 0;
  char text[32];
  std::snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
  return text;
}

}  // namespace

std::string ICAVPlayerControls::timeText(double current, double duration) {
  if (duration <= 0) return clockText(current);
  return clockText(std::min(current, duration)) + " / " + clockText(duration);
}

std::shared_ptr<ICAVPlayerControls> ICAVPlayerControls::controlsFor(std::weak_ptr<media::MoviePlayer> player,
                                                                   const ui::Rect& bounds,
                                                                   std::function<void()> close) {
  auto view = std::make_shared<ICAVPlayerControls>();
  view->setFrame(bounds);
  view->player_ = std::move(player);
  const ui::EdgeInsets safe = ui::Screen::mainScreen().safeAreaInsets();
  const double width = bounds.width();

  view->close_ = std::make_shared<ui::Button>(ui::Rect{kMargin, safe.top + kMargin, kButton, kButton});
  view->close_->setImage(ui::Image::named("icon_home_close"));
  view->close_->setImageEdgeInsets({6, 6, 6, 6});
  view->close_->setAccessibilityLabel(OVLocalizedString("Btn_Close"));
  ov_addEvent(*view->close_, ui::ControlEventTouchUpInside, [close = std::move(close)](ui::Button&) {
    if (close) close();
  });
  view->addSubview(view->close_);

  auto bar = std::make_shared<ui::View>(
      ui::Rect{0, bounds.height() - safe.bottom - kBarHeight, width, kBarHeight + safe.bottom});
  bar->setBackgroundColor(ui::Color::white(0, 0.6));
  view->addSubview(bar);

  view->play_ = std::make_shared<ui::Button>(ui::Rect{kMargin, (kBarHeight - kButton) / 2, kButton, kButton});
  view->play_->setImageEdgeInsets({6, 6, 6, 6});
  auto weak = foundation::weakSelf(view.get());
  ov_addEvent(*view->play_, ui::ControlEventTouchUpInside, [weak](ui::Button&) {
    if (auto self = weak.lock()) self->togglePlay();
  });
  bar->addSubview(view->play_);

  view->time_ = std::make_shared<ui::Label>();
  view->time_->setFont(ui::Font::numberFont(13));
  view->time_->setTextColor(ui::Color::white(1));
  view->time_->setTextAlignment(ui::TextAlignment::Right);
  const double timeWidth = 96;
  view->time_->setFrame({width - kMargin - timeWidth, 0, timeWidth, kBarHeight});
  bar->addSubview(view->time_);

  const double trackX = kMargin + kButton + kMargin;
  view->progress_ = std::make_shared<ui::ProgressView>();
  view->progress_->setFrame({trackX, kBarHeight / 2 - 1.5, width - trackX - timeWidth - 2 * kMargin, 3});
  view->progress_->setTrackTintColor(ui::Color::white(0.3));
  view->progress_->setProgressTintColor(ui::Color::white(1));
  bar->addSubview(view->progress_);

  view->refresh();
  view->timer_ = foundation::Timer::scheduledTimerWithTimeInterval(kRefresh, true, [weak](foundation::Timer&) {
    if (auto self = weak.lock()) self->refresh();
  });
  return view;
}

ICAVPlayerControls::~ICAVPlayerControls() { stop(); }

void ICAVPlayerControls::stop() {
  if (timer_) timer_->invalidate();
  timer_.reset();
}

bool ICAVPlayerControls::pointInside(ui::Point p) const {
  // Only the controls take touches; a tap elsewhere reaches the player, which closes on it.
  for (const auto& sub : subviews())
    if (!sub->isHidden() && sub->frame().contains(p)) return true;
  return false;
}

void ICAVPlayerControls::togglePlay() {
  auto player = player_.lock();
  if (!player) return;
  if (player->isPlaying()) player->pause();
  else player->play();
  refresh();
}

void ICAVPlayerControls::refresh() {
  auto player = player_.lock();
  const bool playing = player && player->isPlaying();
  play_->setImage(ui::Image::named(playing ? "icon_chat_subspend_white" : "icon_chat_play_white"));
  play_->setAccessibilityLabel(OVLocalizedString(playing ? "Chat_Video_Pause" : "Chat_Video_Play"));
  const double current = player ? player->currentTime() : 0;
  const double duration = player ? player->duration() : 0;
  progress_->setProgress(duration > 0 ? static_cast<float>(std::min(1.0, current / duration)) : 0);
  time_->setText(timeText(current, duration));
}
