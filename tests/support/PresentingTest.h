#pragma once
// Test support: a fixture with a key window whose root screen can present, a finger on that
// window, and shortcuts to let a presentation or dismissal run to its end on the manual clock.
// Main thread only.

#include "support/ControllerTesting.h"
#include "support/TouchDriver.h"

#include "UIKit/Controllers/PopupPresentationController.h"
#include "UIKit/Application/Window.h"

#include <memory>

namespace testsupport {

class PresentingTest : public ControllerTest {
 protected:
  PresentingTest() {
    root = make("root");
    show(root);
    finger = std::make_unique<TouchDriver>(window->touchDispatcher(), clock());
  }
  ~PresentingTest() override { finger.reset(); }

  // Lets every running transition finish.
  void finish() {
    settle();
    advance(1);
    settle();
  }
  // What the root screen presents now, as a popup presenter.
  std::shared_ptr<ui::PopupPresentationController> presenter() const {
    return std::dynamic_pointer_cast<ui::PopupPresentationController>(root->presentedViewController());
  }
  // A tap on the dimmed background, away from the popup.
  void tapBackground() {
    finger->tap(ui::Point{5, 5});
    finish();
  }
  void tap(const ui::View& view) {
    finger->tap(view);
    finish();
  }

  std::shared_ptr<RecordingViewController> root;
  std::unique_ptr<TouchDriver> finger;
};

}  // namespace testsupport
