#pragma once
// A progress HUD: a rounded box centred over the view it covers, showing a spinner, a custom
// view (a check mark) or only text, with an optional label under the spinner or image. It is a
// subview of the covered view, sized to its bounds and kept above what the view adds later, with a
// box that lets nothing of the view through; found again with forView(); hides itself
// after a delay on the main run loop's clock. Owned by the covered view. Main thread only.

#include "UIKit/Views/ActivityIndicatorView.h"
#include "UIKit/Views/ImageView.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <memory>

namespace ui {

class ProgressHUD : public View {
 public:
  enum class Mode { Indeterminate, CustomView, Text };

  // Creation and lookup ---
  // A new HUD added over `view`, fading in when `animated`.
  static std::shared_ptr<ProgressHUD> showAddedTo(const ViewPtr& view, bool animated);
  // The HUD on `view` (the last one among its subviews), or none. A HUD fading out is not found:
  // whatever it is given next would go when its fade ends.
  static std::shared_ptr<ProgressHUD> forView(const View& view);

  // Content ---
  Mode mode() const { return mode_; }
  void setMode(Mode mode);
  const std::shared_ptr<View>& box() const { return box_; }
  const std::shared_ptr<Label>& label() const { return label_; }
  const std::shared_ptr<ActivityIndicatorView>& spinner() const { return spinner_; }
  const std::shared_ptr<ImageView>& customView() const { return custom_; }
  // Space between the box's edge and its content.
  double margin() const { return margin_; }
  void setMargin(double m);
  // A box as wide as it is high.
  void setSquare(bool square);
  // Moves the box from the middle (to keep it off a button it would cover); it stays inside.
  Point offset() const { return offset_; }
  void setOffset(Point offset);

  // Hiding ---
  // Removes the HUD from its view, fading out when `animated`.
  void hideAnimated(bool animated);
  // The same after `delay` seconds, replacing any earlier delayed hide.
  void hideAnimatedAfterDelay(bool animated, double delay);
  bool isHidingScheduled() const { return hideTimer_ != nullptr; }
  // Fading out, to be removed when the fade ends.
  bool isHiding() const { return hiding_; }

  ~ProgressHUD() override;
  void layoutSubviews() override;

 private:
  ProgressHUD() = default;
  void build();
  void cancelHide();

  Mode mode_ = Mode::Indeterminate;
  double margin_ = 20;
  bool square_ = false;
  bool hiding_ = false;
  Point offset_{0, 0};
  std::shared_ptr<View> backdrop_;
  std::shared_ptr<View> box_;
  std::shared_ptr<Label> label_;
  std::shared_ptr<ActivityIndicatorView> spinner_;
  std::shared_ptr<ImageView> custom_;
  std::shared_ptr<class HUDHideTimer> hideTimer_;
};

}  // namespace ui
