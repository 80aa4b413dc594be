#pragma once
// The navigation container of each tab: portrait only, its bar in the theme's look (opaque, so
// screens start below it), and the tab bar stays visible while an animated pop to the root runs.
// Owned by the root tab bar; main thread only.

#include "UIKit/Controllers/NavigationController.h"

class OVApplicationNavigationController : public ui::NavigationController {
 public:
  explicit OVApplicationNavigationController(ui::ViewControllerPtr root = nullptr)
      : ui::NavigationController(std::move(root)) {}

  void viewDidLoad() override;
  std::vector<ui::ViewControllerPtr> popToRootViewController(bool animated) override;

  bool shouldAutorotate() const override { return false; }
  uint32_t supportedInterfaceOrientations() const override { return ui::InterfaceOrientationMaskPortrait; }
  ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override {
    return ui::InterfaceOrientation::Portrait;
  }
};
