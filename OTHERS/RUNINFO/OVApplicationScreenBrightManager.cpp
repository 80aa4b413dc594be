#include "RUNINFO/OVApplicationScreenBrightManager.h"

#include "UIKit/Application/Application.h"

OVApplicationScreenBrightManager& OVApplicationScreenBrightManager::sharedManager() {
  static OVApplicationScreenBrightManager manager;
  return manager;
}

OVApplicationScreenBrightManager::~OVApplicationScreenBrightManager() {
  if (!isNotifing()) return;
  endNotifing();
  ui::Application::sharedApplication().setIdleTimerDisabled(false);
}

bool OVApplicationScreenBrightManager::isNotifing() const {
  // The application may have dropped its observers (a test's reset): then no watch runs.
  return observer_ != 0 && ui::Application::sharedApplication().hasIdleTimerObserver(observer_);
}

void OVApplicationScreenBrightManager::startNotifing() {
  if (isNotifing()) return;
  observer_ = ui::Application::sharedApplication().addIdleTimerObserver([](bool disabled) {
    if (!disabled) ui::Application::sharedApplication().setIdleTimerDisabled(true);
  });
}

void OVApplicationScreenBrightManager::endNotifing() {
  if (observer_ != 0) ui::Application::sharedApplication().removeIdleTimerObserver(observer_);
  observer_ = 0;
}
