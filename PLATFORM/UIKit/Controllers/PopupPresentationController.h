#pragma once
// The alert presenter: a controller presented over the whole window that dims what lies beneath
// and shows one content view, centred (alert style) or pinned to the bottom edge (sheet style),
// with a fade or a scale-and-fade transition. A tap on the dimmed background can dismiss it; an
// after-hide action runs once its view has disappeared and a dismiss-complete action when it
// dismisses itself. An alert-style view is lifted above the keyboard while the keyboard is shown.
// The presenter owns its content view. Main thread only.

#include "Foundation/NotificationCenter.h"
#include "UIKit/Controllers/ViewController.h"

#include <functional>
#include <memory>

namespace ui {

enum class PopupStyle { Alert = 0, Sheet = 1 };
// Fade: 0.45 s in and 0.25 s out; an alert grows from half its size, a sheet slides up.
// ScaleFade: 0.3 s both ways; the view grows from a tenth of its size.
enum class PopupTransition { Fade = 0, ScaleFade = 1 };

class PopupPresentationController : public ViewController {
 public:
  static constexpr double kFadeInDuration = 0.45;
  static constexpr double kFadeOutDuration = 0.25;
  static constexpr double kScaleFadeDuration = 0.3;
  static constexpr double kDimmingAlpha = 0.5;

  PopupPresentationController(ViewPtr popupView, PopupStyle style, PopupTransition transition);
  ~PopupPresentationController() override;

  const ViewPtr& popupView() const { return popupView_; }
  PopupStyle style() const { return style_; }
  PopupTransition transition() const { return transition_; }
  const ViewPtr& dimmingView() const { return dimming_; }

  // Settings ---
  // Space kept on each side of the content view in the given style.
  double sideMargin(PopupStyle style) const { return style == PopupStyle::Alert ? alertMargin_ : sheetMargin_; }
  void setSideMargin(PopupStyle style, double margin);
  bool dismissOnBackgroundTap = false;
  // Run with the content view once the presenter's view has disappeared.
  std::function<void(const ViewPtr&)> didHideAction;
  // Run when the presenter dismisses itself (background tap or dismissPopup).
  std::function<void()> dismissCompleteAction;

  // Dismissing ---
  // Dismisses the presenter animated; `completion` runs after dismissCompleteAction.
  void dismissPopup(std::function<void()> completion = {});
  // Asks the presenter that contains `view` to dismiss itself; false when there is none.
  static bool dismissPopupContainingView(const View& view);
  // The presenter whose content view is or contains `view`, or none.
  static std::shared_ptr<PopupPresentationController> containing(const View& view);

  // ViewController ---
  void loadView() override;
  void viewDidLayoutSubviews() override;
  void viewDidDisappear(bool animated) override;

  // Where the content view sits when shown, in the presenter's view.
  Rect restingFrameOfPopup() const;
  // How far the keyboard lifts the content view now.
  double keyboardLift() const { return keyboardLift_; }

 private:
  class Animator;
  void backgroundTapped();
  void keyboardChanged(const foundation::Notification& n, bool showing);

  ViewPtr popupView_;
  PopupStyle style_;
  PopupTransition transition_;
  ViewPtr dimming_;
  double alertMargin_ = 0;
  double sheetMargin_ = 0;
  double keyboardLift_ = 0;
  bool dismissing_ = false;
  foundation::NotificationCenter::Token keyboardShow_, keyboardHide_;
};

}  // namespace ui
