#include "Photos/PhotoNavigationController.h"

#include "UIKit/Views/StatusBar.h"

namespace photos {

namespace {

std::shared_ptr<PhotoConfiguration> orDefault(std::shared_ptr<PhotoConfiguration> configuration) {
  return configuration ? std::move(configuration) : PhotoConfiguration::defaultConfiguration();
}

}  // namespace

PhotoNavigationController::PhotoNavigationController(const std::shared_ptr<PhotoBrowserController>& viewer,
                                                     std::shared_ptr<PhotoConfiguration> configuration,
                                                     ui::StatusBarStyle previousStatusBarStyle)
    : ui::NavigationController(viewer),
      configuration_(orDefault(std::move(configuration))),
      previousStatusBarStyle_(previousStatusBarStyle) {
  if (viewer) viewer->setConfiguration(configuration_);
}

std::shared_ptr<PhotoBrowserController> PhotoNavigationController::viewer() const {
  const auto& stack = viewControllers();
  return stack.empty() ? nullptr : std::dynamic_pointer_cast<PhotoBrowserController>(stack.front());
}

void PhotoNavigationController::loadView() {
  // Before the root's view loads: its bar buttons take the bar's tint when they are made.
  ui::NavigationBar& bar = *navigationBar();
  bar.setTranslucent(false);
  bar.setBarTintColor(configuration_->navigationBarColor);
  bar.setTintColor(configuration_->navigationTitleColor);
  ui::TextAttributes title = bar.titleTextAttributes();
  title.foregroundColor = configuration_->navigationTitleColor;
  bar.setTitleTextAttributes(title);
  ui::NavigationController::loadView();
}

void PhotoNavigationController::viewWillAppear(bool animated) {
  ui::NavigationController::viewWillAppear(animated);
  ui::StatusBar::shared().setStyle(configuration_->statusBarStyle);
}

void PhotoNavigationController::viewWillDisappear(bool animated) {
  ui::NavigationController::viewWillDisappear(animated);
  if (isBeingDismissed()) ui::StatusBar::shared().setStyle(previousStatusBarStyle_);
}

}  // namespace photos
