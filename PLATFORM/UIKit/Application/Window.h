#pragma once
// The root of a view tree shown on a screen: it holds the root view controller (whose view
// fills it) and the views of full-screen presentations above it, becomes the key window, and
// sits at a window level among the application's windows (overlays above normal windows).
// Owned by whoever made it (the application delegate); the application lists it weakly. Main
// thread only.

#include "UIKit/Views/View.h"

#include <memory>

namespace ui {

class TouchDispatcher;
class ViewController;

using WindowLevel = double;
inline constexpr WindowLevel kWindowLevelNormal = 0;
inline constexpr WindowLevel kWindowLevelStatusBar = 1000;
inline constexpr WindowLevel kWindowLevelAlert = 2000;

class Window : public View {
 public:
  // The main screen's bounds.
  Window();
  explicit Window(const Rect& frame);
  ~Window() override;

  // Root controller -------------------------------------------------------------------------
  const std::shared_ptr<ViewController>& rootViewController() const { return root_; }
  // The old root leaves (with what it presents) and the new root's view fills the window,
  // with the appearance calls when the window is visible.
  void setRootViewController(std::shared_ptr<ViewController> controller);
  // The end of the root's chain of presented controllers (the root when it presents nothing).
  std::shared_ptr<ViewController> topPresentedViewController() const;

  // Key window and visibility ---------------------------------------------------------------
  // Shows the window and makes it the application's one key window.
  void makeKeyAndVisible();
  void makeKeyWindow();
  // Shows the window without taking the key state (overlay windows).
  void makeVisible();
  // Takes the window off screen; the root disappears and the key state moves on.
  void resignVisible();
  bool isKeyWindow() const;
  bool isVisible() const { return visible_; }
  WindowLevel windowLevel() const { return level_; }
  void setWindowLevel(WindowLevel level) { level_ = level; }

  // Orientation -------------------------------------------------------------------------------
  // Turns the interface when the controller on top (the root or the topmost full-screen
  // presentation) does not support the current orientation.
  void applySupportedOrientation();

  // Touches -----------------------------------------------------------------------------------
  // Where raw pointer input for this window's views goes (made on first use, so the window must
  // be held by a shared_ptr by then). A window taken off screen cancels the fingers on it.
  TouchDispatcher& touchDispatcher();

  void layoutSubviews() override;

 protected:
  virtual void becomeKeyWindow() {}
  virtual void resignKeyWindow() {}

 private:
  friend class Application;
  void appear();

  std::shared_ptr<ViewController> root_;
  std::unique_ptr<TouchDispatcher> touches_;
  bool visible_ = false;
  WindowLevel level_ = kWindowLevelNormal;
};

}  // namespace ui
