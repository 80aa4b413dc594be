#pragma once
// A container that shows its child screens side by side (primary first, detail last). Only what
// screen lookups need: the children in order. It owns its children. Main thread only.

#include "UIKit/Controllers/ViewController.h"

#include <vector>

namespace ui {

class SplitViewController : public ViewController {
 public:
  const std::vector<ViewControllerPtr>& viewControllers() const { return childViewControllers(); }
  void setViewControllers(std::vector<ViewControllerPtr> controllers) {
    while (!childViewControllers().empty()) {
      const auto child = childViewControllers().back();
      child->willMoveToParentViewController(nullptr);
      if (child->isViewLoaded()) child->view()->removeFromSuperview();
      child->removeFromParentViewController();
    }
    for (auto& c : controllers) {
      addChildViewController(c);
      view()->addSubview(c->view());
      c->didMoveToParentViewController(this);
    }
  }
};

}  // namespace ui
