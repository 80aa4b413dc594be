#pragma once
// A row or column of arranged views, tied together with constraints it owns: along the axis
// each follows the previous one after `spacing`, across it the alignment places them, and the
// distribution shares the length (by content priorities, or equally). Hidden arranged views
// take no space; hiding one inside an animation block with a layout moves the others smoothly.
// Other constraints of the arranged views are left alone. The stack owns its arranged views as
// subviews. Main thread only.

#include "UIKit/Views/View.h"

#include <memory>
#include <vector>

namespace ui {

class ConstraintGroup;

enum class StackViewAlignment { Fill, Leading, Center, Trailing };  // Leading: top or left
enum class StackViewDistribution { Fill, FillEqually };

class StackView : public View {
 public:
  explicit StackView(std::vector<ViewPtr> arranged = {});
  ~StackView() override;

  // Arranged views ----------------------------------------------------------------------------
  const std::vector<ViewPtr>& arrangedSubviews() const { return arranged_; }
  void addArrangedSubview(const ViewPtr& view);
  void insertArrangedSubview(const ViewPtr& view, size_t index);
  // Stops arranging it; it stays a subview, as on the platform.
  void removeArrangedSubview(const View& view);

  // Arrangement -------------------------------------------------------------------------------
  LayoutAxis axis() const { return axis_; }
  void setAxis(LayoutAxis axis);
  double spacing() const { return spacing_; }
  void setSpacing(double spacing);
  StackViewAlignment alignment() const { return alignment_; }
  void setAlignment(StackViewAlignment alignment);
  StackViewDistribution distribution() const { return distribution_; }
  void setDistribution(StackViewDistribution distribution);

  void layoutSubviews() override;

 protected:
  void subviewVisibilityChanged(View& view) override;
  void willRemoveSubview(View& view) override;

 private:
  void arrangementChanged();
  void rebuild();
  void dropConstraints();

  std::vector<ViewPtr> arranged_;
  LayoutAxis axis_ = LayoutAxis::Vertical;
  double spacing_ = 0;
  StackViewAlignment alignment_ = StackViewAlignment::Fill;
  StackViewDistribution distribution_ = StackViewDistribution::Fill;
  bool stale_ = true;
  std::vector<std::shared_ptr<ConstraintGroup>> made_;
};

}  // namespace ui
