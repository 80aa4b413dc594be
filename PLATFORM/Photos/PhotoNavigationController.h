#pragma once
// The photo component's navigation screen: a navigation stack with the viewer as its root,
// styled by the component's configuration (bar and title colours, status bar style). While it
// shows, the shared status bar takes the configuration's style; when it is dismissed it hands
// back the style the caller names as previous. Presented modally by the caller; main thread only.

#include "Photos/PhotoBrowserController.h"
#include "Photos/PhotoConfiguration.h"
#include "UIKit/Controllers/NavigationController.h"

#include <memory>

namespace photos {

class PhotoNavigationController : public ui::NavigationController {
 public:
  // `configuration` (none: the default) also becomes the viewer's.
  PhotoNavigationController(const std::shared_ptr<PhotoBrowserController>& viewer,
                            std::shared_ptr<PhotoConfiguration> configuration,
                            ui::StatusBarStyle previousStatusBarStyle);

  const std::shared_ptr<PhotoConfiguration>& configuration() const { return configuration_; }
  ui::StatusBarStyle previousStatusBarStyle() const { return previousStatusBarStyle_; }
  std::shared_ptr<PhotoBrowserController> viewer() const;

  // Controller overrides ---
  void loadView() override;
  void viewWillAppear(bool animated) override;
  void viewWillDisappear(bool animated) override;
  ui::StatusBarStyle preferredStatusBarStyle() const override { return configuration_->statusBarStyle; }
  // The configuration decides, whatever the viewer would prefer.
  ui::ViewController* childViewControllerForStatusBarStyle() const override { return nullptr; }

 private:
  std::shared_ptr<PhotoConfiguration> configuration_;
  ui::StatusBarStyle previousStatusBarStyle_;
};

}  // namespace photos
