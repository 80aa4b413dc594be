#pragma once
// The spinner: twelve spokes whose bright one steps round once a second on the clock while it
// animates. Hidden while stopped unless told otherwise. Its size follows the style (20 points,
// 37 for the large white one). Main thread only.

#include "UIKit/Animation/DisplayLink.h"
#include "UIKit/Views/View.h"

#include <memory>
#include <optional>

namespace ui {

enum class ActivityIndicatorViewStyle { Gray, White, WhiteLarge };

class ActivityIndicatorView : public View {
 public:
  static constexpr int kSpokes = 12;
  static constexpr double kTurnSeconds = 1;

  explicit ActivityIndicatorView(ActivityIndicatorViewStyle style = ActivityIndicatorViewStyle::White);
  ~ActivityIndicatorView() override;

  ActivityIndicatorViewStyle style() const { return style_; }
  void setStyle(ActivityIndicatorViewStyle s);  // resizes to the style's size
  // The spoke colour; the style's when unset.
  Color color() const;
  void setColor(std::optional<Color> c);
  bool hidesWhenStopped() const { return hidesWhenStopped_; }
  void setHidesWhenStopped(bool h);

  void startAnimating();
  void stopAnimating();
  bool isAnimating() const { return link_ != nullptr; }
  // The spoke drawn brightest now (0 at twelve o'clock, clockwise); it stays put while stopped.
  int leadingSpoke() const;

  Size intrinsicContentSize() const override;
  Size sizeThatFits(Size) const override { return intrinsicContentSize(); }
  void draw(Canvas& canvas, const Rect& rect) override;

 private:
  void frame(double timestamp);
  int spokeAt(double timestamp) const;

  ActivityIndicatorViewStyle style_;
  std::optional<Color> color_;
  bool hidesWhenStopped_ = true;
  std::unique_ptr<DisplayLink> link_;
  double started_ = 0;
  int lead_ = 0;
};

}  // namespace ui
