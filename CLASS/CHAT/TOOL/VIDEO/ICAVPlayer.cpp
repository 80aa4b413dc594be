#include "CHAT/TOOL/VIDEO/ICAVPlayer.h"

#include "Foundation/WeakSelf.h"
#include "UIKit/Application/Application.h"
#include "UIKit/Application/Window.h"
#include "UIKit/Controllers/ViewController.h"
#include "UIKit/Gestures/TapGestureRecognizer.h"

std::shared_ptr<ICAVPlayer> ICAVPlayer::initWithPlayerURL(const std::string& url) {
  auto player = std::make_shared<ICAVPlayer>();
  player->url_ = url;
  player->setBackgroundColor(ui::Color::black());
  auto weak = foundation::weakSelf(player.get());
  player->addGestureRecognizer(std::make_shared<ui::TapGestureRecognizer>([weak](ui::GestureRecognizer&) {
    if (auto me = weak.lock()) me->removeFromSuperview();
  }));
  return player;
}

void ICAVPlayer::presentFromVideoView(const ui::View& /*from*/, ui::ViewPtr container, bool /*animated*/,
                                      std::function<void()> completion) {
  if (!container) {
    ui::Window* window = ui::Application::sharedApplication().keyWindow();
    if (window && window->rootViewController()) container = window->rootViewController()->view();
  }
  if (!container) return;
  setFrame(container->bounds());
  container->addSubview(std::static_pointer_cast<ui::View>(shared_from_this()));
  if (completion) completion();
}
