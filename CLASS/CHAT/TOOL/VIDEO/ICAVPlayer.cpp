#include "CHAT/TOOL/VIDEO/ICAVPlayer.h"

#include "CATEGORY/UIGestureRecognizer+Extension.h"
#include "Foundation/WeakSelf.h"
#include "UIKit/Animation/Animation.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Screen.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"

#include <algorithm>

namespace {
constexpr double kFade = 0.5;
}

std::shared_ptr<ICAVPlayer> ICAVPlayer::initWithPlayerURL(const std::string& url) {
  auto view = std::make_shared<ICAVPlayer>();
  view->url_ = url;
  view->setBackgroundColor(ui::Color::black());
  view->player_ = media::MoviePlayer::playerWithURL(url);
  view->player_->allowsExternalPlayback = true;
  view->playerLayer_ = std::make_shared<ui::ImageView>();
  view->playerLayer_->setContentMode(ui::ContentMode::ScaleToFill);
  view->addSubview(view->playerLayer_);
  view->player_->layer = view->playerLayer_;
  view->player_->play();
  auto weak = foundation::weakSelf(view.get());
  view->addGestureRecognizer(ov_recognizerWithClosure<ui::TapGestureRecognizer>([weak] {
    if (auto self = weak.lock()) self->dismissAnimated(true, nullptr);
  }));
  view->endToken_ = foundation::NotificationCenter::defaultCenter().addObserver(
      media::kPlayerItemDidPlayToEndTimeNotification, [weak](const foundation::Notification& n) {
        if (auto self = weak.lock()) self->playerItemDidPlayToEndTimeNotification(n);
      });
  return view;
}

ICAVPlayer::~ICAVPlayer() {
  endToken_ = {};
  if (player_) player_->replaceCurrentItemWithNone();
}

void ICAVPlayer::presentFromVideoView(const std::shared_ptr<ui::View>& from, ui::ViewPtr container, bool animated,
                                      std::function<void()> completion) {
  if (!container) {
    ui::Window* window = ui::Application::sharedApplication().keyWindow();
    if (window && window->rootViewController()) container = window->rootViewController()->view();
  }
  if (!container) return;
  toContainerView = container;
  fromView = from;
  container->addSubview(std::static_pointer_cast<ui::View>(shared_from_this()));

  const auto& screen = ui::Screen::mainScreen();
  const double shorter = screen.shorterSide();
  const double longer = std::max(screen.size().width, screen.size().height);
  const ui::Size fromSize = from ? from->frame().size : ui::Size{};
  const double h = fromSize.width > 0 ? fromSize.height * shorter / fromSize.width : 0;
  setFrame({0, 0, shorter, longer});
  setAlpha(0);
  auto weak = foundation::weakSelf(this);
  if (controls_) controls_->removeFromSuperview();
  controls_ = ICAVPlayerControls::controlsFor(player_, bounds(), [weak] {
    if (auto self = weak.lock()) self->dismissAnimated(true, nullptr);
  });
  addSubview(controls_);
  ui::animate(animated ? kFade : 0, [weak, shorter, longer, h] {
    auto self = weak.lock();
    if (!self) return;
    self->playerLayer_->setFrame({0, longer / 2 - h / 2, shorter, h});
    self->setAlpha(1);
  });
  auto& app = ui::Application::sharedApplication();
  fromNavigationBarHidden = app.isStatusBarHidden();
  app.setStatusBarHidden(true);
  if (completion) completion();
}

void ICAVPlayer::dismissAnimated(bool animated, std::function<void()> completion) {
  ui::setAnimationsEnabled(true);
  ui::Application::sharedApplication().setStatusBarHidden(fromNavigationBarHidden);
  if (auto d = delegate.lock()) d->closePlayerViewAction();
  auto weak = foundation::weakSelf(this);
  ui::animate(animated ? kFade : 0, [weak] {
    if (auto self = weak.lock()) self->setAlpha(0);
  }, [weak, completion = std::move(completion)](bool) {
    std::shared_ptr<ICAVPlayerDelegate> told;
    if (auto self = weak.lock()) {
      self->releasePlayer();
      told = self->delegate.lock();
    }
    if (told) told->didClosePlayerView();
    if (completion) completion();
  });
}

void ICAVPlayer::playerItemDidPlayToEndTimeNotification(const foundation::Notification&) {
  // Any item's end rewinds this player, as the platform's notice names no item here.
  if (player_) player_->seekToZero();
}

void ICAVPlayer::releasePlayer() {
  auto keep = std::static_pointer_cast<ui::View>(shared_from_this());
  if (controls_) {
    controls_->stop();
    controls_->removeFromSuperview();
    controls_.reset();
  }
  if (player_) {
    player_->cancelPendingSeeks();
    player_->pause();
  }
  removeFromSuperview();
  if (playerLayer_) playerLayer_->removeFromSuperview();
  if (player_) player_->replaceCurrentItemWithNone();
  player_.reset();
  playerLayer_.reset();
}
