#include "UIKit/Layout/Constraint.h"

#include "UIKit/Layout/LayoutHooks.h"
#include "UIKit/Views/View.h"

namespace ui {
namespace {

void relayout(const std::weak_ptr<View>& first) {
  if (auto v = first.lock())
    if (auto s = v->superview()) s->setNeedsLayout();
}

}  // namespace

Anchor anchor(const std::shared_ptr<View>& view, LayoutAttribute attribute) { return {view, attribute}; }

Constraint::Constraint(View& first, LayoutAttribute attribute, LayoutRelation relation, std::optional<Anchor> second,
                       double multiplier, double constant, double priority)
    : first_(first.weak_from_this()),
      attribute_(attribute),
      relation_(relation),
      second_(std::move(second)),
      multiplier_(multiplier),
      constant_(constant),
      priority_(priority) {}

void Constraint::setConstant(double c) {
  if (c == constant_) return;
  constant_ = c;
  layout::constraintChanged(*this, false);
  relayout(first_);
}

void Constraint::setPriority(double p) {
  if (p == priority_) return;
  priority_ = p;
  layout::constraintChanged(*this, true);
  relayout(first_);
}

bool Constraint::isSimilarTo(const Constraint& o) const {
  auto same = [](const std::optional<Anchor>& a, const std::optional<Anchor>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->attribute == b->attribute && !a->view.owner_before(b->view) && !b->view.owner_before(a->view));
  };
  return !first_.owner_before(o.first_) && !o.first_.owner_before(first_) && attribute_ == o.attribute_ && relation_ == o.relation_ && multiplier_ == o.multiplier_ &&
         priority_ == o.priority_ && same(second_, o.second_);
}

// Groups ------------------------------------------------------------------------------------

void ConstraintGroup::setOffset(double offset) {
  for (auto& c : constraints_) c->setConstant(offset);
}

void ConstraintGroup::setInsets(const EdgeInsets& e) {
  for (auto& c : constraints_) {
    switch (c->attribute()) {
      case LayoutAttribute::Left: c->setConstant(e.left); break;
      case LayoutAttribute::Top: c->setConstant(e.top); break;
      case LayoutAttribute::Right: c->setConstant(-e.right); break;
      case LayoutAttribute::Bottom: c->setConstant(-e.bottom); break;
      default: break;
    }
  }
}

void ConstraintGroup::setSizeOffset(Size s) {
  for (auto& c : constraints_) {
    if (c->attribute() == LayoutAttribute::Width) c->setConstant(s.width);
    if (c->attribute() == LayoutAttribute::Height) c->setConstant(s.height);
  }
}

void ConstraintGroup::uninstall() {
  for (auto& c : constraints_)
    if (auto v = c->firstViewPtr()) v->removeConstraint(*c);
  constraints_.clear();
}

// Descriptions ----------------------------------------------------------------------------

ConstraintDescription& ConstraintDescription::left() { return attributes_.push_back(LayoutAttribute::Left), *this; }
ConstraintDescription& ConstraintDescription::right() { return attributes_.push_back(LayoutAttribute::Right), *this; }
ConstraintDescription& ConstraintDescription::top() { return attributes_.push_back(LayoutAttribute::Top), *this; }
ConstraintDescription& ConstraintDescription::bottom() { return attributes_.push_back(LayoutAttribute::Bottom), *this; }
ConstraintDescription& ConstraintDescription::centerX() { return attributes_.push_back(LayoutAttribute::CenterX), *this; }
ConstraintDescription& ConstraintDescription::centerY() { return attributes_.push_back(LayoutAttribute::CenterY), *this; }
ConstraintDescription& ConstraintDescription::width() { return attributes_.push_back(LayoutAttribute::Width), *this; }
ConstraintDescription& ConstraintDescription::height() { return attributes_.push_back(LayoutAttribute::Height), *this; }

void ConstraintDescription::assign(const std::shared_ptr<View>& v) { view_ = v, target_ = Target::View; }
void ConstraintDescription::assign(const Anchor& a) { anchor_ = a, target_ = Target::Anchor; }
void ConstraintDescription::assign(double v) { value_ = v, target_ = Target::Value; }
void ConstraintDescription::assign(Size s) { size_ = s, target_ = Target::Size; }

ConstraintDescription& ConstraintDescription::equalTo(const std::shared_ptr<View>& v) { return relate(LayoutRelation::Equal, v); }
ConstraintDescription& ConstraintDescription::equalTo(const Anchor& a) { return relate(LayoutRelation::Equal, a); }
ConstraintDescription& ConstraintDescription::equalTo(double v) { return relate(LayoutRelation::Equal, v); }
ConstraintDescription& ConstraintDescription::equalTo(Size s) { return relate(LayoutRelation::Equal, s); }
ConstraintDescription& ConstraintDescription::lessThanOrEqualTo(const std::shared_ptr<View>& v) {
  return relate(LayoutRelation::LessThanOrEqual, v);
}
ConstraintDescription& ConstraintDescription::lessThanOrEqualTo(const Anchor& a) {
  return relate(LayoutRelation::LessThanOrEqual, a);
}
ConstraintDescription& ConstraintDescription::lessThanOrEqualTo(double v) {
  return relate(LayoutRelation::LessThanOrEqual, v);
}
ConstraintDescription& ConstraintDescription::greaterThanOrEqualTo(const std::shared_ptr<View>& v) {
  return relate(LayoutRelation::GreaterThanOrEqual, v);
}
ConstraintDescription& ConstraintDescription::greaterThanOrEqualTo(const Anchor& a) {
  return relate(LayoutRelation::GreaterThanOrEqual, a);
}
ConstraintDescription& ConstraintDescription::greaterThanOrEqualTo(double v) {
  return relate(LayoutRelation::GreaterThanOrEqual, v);
}

ConstraintDescription& ConstraintDescription::multipliedBy(double m) { return multiplier_ = m, *this; }
ConstraintDescription& ConstraintDescription::offset(double d) { return offset_ += d, *this; }
ConstraintDescription& ConstraintDescription::insets(const EdgeInsets& e) { return insets_ = e, *this; }
ConstraintDescription& ConstraintDescription::sizeOffset(Size s) { return sizeOffset_ = s, *this; }
ConstraintDescription& ConstraintDescription::priority(double p) { return priority_ = p, *this; }

// Installing ------------------------------------------------------------------------------

void ConstraintMaker::install(bool update) {
  for (auto& d : descriptions_) {
    for (LayoutAttribute attr : d.attributes_) {
      std::optional<Anchor> second;
      double constant = d.offset_;
      switch (d.target_) {
        case ConstraintDescription::Target::View: second = Anchor{d.view_, attr}; break;
        case ConstraintDescription::Target::Anchor: second = d.anchor_; break;
        case ConstraintDescription::Target::Value:
          constant += d.value_;
          break;
        case ConstraintDescription::Target::Size:
          constant += attr == LayoutAttribute::Width ? d.size_.width : attr == LayoutAttribute::Height ? d.size_.height : 0;
          break;
        case ConstraintDescription::Target::None:
          continue;  // an unfinished description makes nothing
      }
      switch (attr) {
        case LayoutAttribute::Left: constant += d.insets_.left; break;
        case LayoutAttribute::Top: constant += d.insets_.top; break;
        case LayoutAttribute::Right: constant -= d.insets_.right; break;
        case LayoutAttribute::Bottom: constant -= d.insets_.bottom; break;
        case LayoutAttribute::Width: constant += d.sizeOffset_.width; break;
        case LayoutAttribute::Height: constant += d.sizeOffset_.height; break;
        default: break;
      }
      auto c = std::make_shared<Constraint>(view_, attr, d.relation_, second, d.multiplier_, constant, d.priority_);
      if (update) {
        bool replaced = false;
        for (auto& existing : view_.constraints()) {
          if (existing->isSimilarTo(*c)) {
            existing->setConstant(constant);
            d.group_->constraints_.push_back(existing);
            replaced = true;
            break;
          }
        }
        if (replaced) continue;
      }
      d.group_->constraints_.push_back(c);
      view_.addConstraint(std::move(c));
    }
  }
}

void makeConstraints(View& view, const ConstraintBlock& block) {
  ConstraintMaker maker(view);
  block(maker);
  maker.install(false);
}

void updateConstraints(View& view, const ConstraintBlock& block) {
  ConstraintMaker maker(view);
  block(maker);
  maker.install(true);
}

void remakeConstraints(View& view, const ConstraintBlock& block) {
  view.removeAllConstraints();
  makeConstraints(view, block);
}

void removeConstraints(View& view) { view.removeAllConstraints(); }

}  // namespace ui
