#include "UIKit/Layout/StackView.h"

#include "UIKit/Layout/Constraint.h"

#include <algorithm>

namespace ui {

using A = LayoutAttribute;

StackView::StackView(std::vector<ViewPtr> arranged) : arranged_(std::move(arranged)) {}

StackView::~StackView() = default;

void StackView::addArrangedSubview(const ViewPtr& view) { insertArrangedSubview(view, arranged_.size()); }

void StackView::insertArrangedSubview(const ViewPtr& view, size_t index) {
  if (!view) return;
  arranged_.erase(std::remove(arranged_.begin(), arranged_.end(), view), arranged_.end());
  arranged_.insert(arranged_.begin() + long(std::min(index, arranged_.size())), view);
  if (view->superview().get() != this) addSubview(view);
  arrangementChanged();
}

void StackView::removeArrangedSubview(const View& view) {
  auto it = std::find_if(arranged_.begin(), arranged_.end(), [&](auto& v) { return v.get() == &view; });
  if (it == arranged_.end()) return;
  arranged_.erase(it);
  arrangementChanged();
}

void StackView::setAxis(LayoutAxis axis) {
  if (axis == axis_) return;
  axis_ = axis;
  arrangementChanged();
}

void StackView::setSpacing(double spacing) {
  if (spacing == spacing_) return;
  spacing_ = spacing;
  arrangementChanged();
}

void StackView::setAlignment(StackViewAlignment alignment) {
  if (alignment == alignment_) return;
  alignment_ = alignment;
  arrangementChanged();
}

void StackView::setDistribution(StackViewDistribution distribution) {
  if (distribution == distribution_) return;
  distribution_ = distribution;
  arrangementChanged();
}

void StackView::subviewVisibilityChanged(View& view) {
  if (std::any_of(arranged_.begin(), arranged_.end(), [&](auto& v) { return v.get() == &view; })) arrangementChanged();
}

void StackView::willRemoveSubview(View& view) {
  // Leaving the stack ends the arrangement of it too.
  auto it = std::find_if(arranged_.begin(), arranged_.end(), [&](auto& v) { return v.get() == &view; });
  if (it == arranged_.end()) return;
  arranged_.erase(it);
  arrangementChanged();
}

void StackView::arrangementChanged() {
  stale_ = true;
  setNeedsLayout();
  if (auto s = superview()) s->setNeedsLayout();  // the stack's own size may follow its content
}

void StackView::dropConstraints() {
  for (auto& g : made_) g->uninstall();
  made_.clear();
}

void StackView::rebuild() {
  stale_ = false;
  dropConstraints();
  std::vector<ViewPtr> shown;
  for (auto& v : arranged_)
    if (!v->isHidden() && v->superview().get() == this) shown.push_back(v);
  const bool h = axis_ == LayoutAxis::Horizontal;
  const A lead = h ? A::Left : A::Top, trail = h ? A::Right : A::Bottom;
  const A crossLead = h ? A::Top : A::Left, crossTrail = h ? A::Bottom : A::Right, crossMid = h ? A::CenterY : A::CenterX;
  const A along = h ? A::Width : A::Height;
  auto self = shared_from_this();
  for (size_t i = 0; i < shown.size(); ++i) {
    ViewPtr v = shown[i];
    makeConstraints(*v, [&](ConstraintMaker& m) {
      auto add = [&](A a) -> ConstraintDescription& {
        ConstraintDescription& d = a == A::Left ? m.left() : a == A::Right ? m.right() : a == A::Top ? m.top()
                                   : a == A::Bottom ? m.bottom() : a == A::CenterX ? m.centerX()
                                   : a == A::CenterY ? m.centerY() : a == A::Width ? m.width() : m.height();
        return d;
      };
      if (i == 0) made_.push_back(add(lead).equalTo(anchor(self, lead)).group());
      else made_.push_back(add(lead).equalTo(anchor(shown[i - 1], trail)).offset(spacing_).group());
      if (i + 1 == shown.size()) made_.push_back(add(trail).equalTo(anchor(self, trail)).group());
      if (distribution_ == StackViewDistribution::FillEqually && i > 0)
        made_.push_back(add(along).equalTo(anchor(shown[0], along)).group());
      switch (alignment_) {
        case StackViewAlignment::Fill:
          made_.push_back(add(crossLead).equalTo(anchor(self, crossLead)).group());
          made_.push_back(add(crossTrail).equalTo(anchor(self, crossTrail)).group());
          break;
        case StackViewAlignment::Leading:
          made_.push_back(add(crossLead).equalTo(anchor(self, crossLead)).group());
          made_.push_back(add(crossTrail).lessThanOrEqualTo(anchor(self, crossTrail)).group());
          break;
        case StackViewAlignment::Center:
          made_.push_back(add(crossMid).equalTo(anchor(self, crossMid)).group());
          made_.push_back(add(crossLead).greaterThanOrEqualTo(anchor(self, crossLead)).group());
          break;
        case StackViewAlignment::Trailing:
          made_.push_back(add(crossTrail).equalTo(anchor(self, crossTrail)).group());
          made_.push_back(add(crossLead).greaterThanOrEqualTo(anchor(self, crossLead)).group());
          break;
      }
    });
  }
}

void StackView::layoutSubviews() {
  if (stale_) rebuild();
  View::layoutSubviews();
}

}  // namespace ui
