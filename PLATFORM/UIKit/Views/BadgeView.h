#pragma once
// A small pill with an unread count, or a plain dot. A count of 0 or less hides it; above the
// cap (when one is set) the count reads "99+". Its height is fixed and its width follows the
// text plus an increment, never narrower than high (a circle for one digit when asked). The
// view that shows it owns it. Main thread only.

#include "UIKit/Views/Label.h"

#include <cstdint>
#include <optional>
#include <string>

namespace ui {

class BadgeView : public Label {
 public:
  enum class Style { Count, Dot };

  BadgeView();
  explicit BadgeView(Style style);

  // Content ---------------------------------------------------------------------------------
  Style style() const { return style_; }
  void setStyle(Style style);
  // Shows the badge for a count above 0 (the dot too) and hides it otherwise.
  int64_t count() const { return count_; }
  void setCount(int64_t count);
  // Counts above it read "<cap>+"; none: every count in full.
  const std::optional<int64_t>& maximumCount() const { return maximum_; }
  void setMaximumCount(std::optional<int64_t> maximum);
  static std::string textForCount(int64_t count, const std::optional<int64_t>& maximum);

  // Size ------------------------------------------------------------------------------------
  // The pill's height and the dot's diameter.
  double badgeHeight() const { return height_; }
  void setBadgeHeight(double height);
  // Added to the text's width.
  double widthIncrement() const { return increment_; }
  void setWidthIncrement(double increment);
  // A count below 10 is a circle as wide as high.
  bool roundsSingleDigit() const { return roundSingle_; }
  void setRoundsSingleDigit(bool round);

  Size sizeThatFits(Size size) const override;
  Size intrinsicContentSize() const override { return sizeThatFits({}); }
  Size intrinsicContentSizeForWidth(double) const override { return intrinsicContentSize(); }

 protected:
  void boundsSizeChanged() override;

 private:
  void refresh();

  Style style_ = Style::Count;
  int64_t count_ = 0;
  std::optional<int64_t> maximum_;
  double height_ = 14;
  double increment_ = 10;
  bool roundSingle_ = false;
};

}  // namespace ui
