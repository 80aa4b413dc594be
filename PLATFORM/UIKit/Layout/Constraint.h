#pragma once
// Layout constraints in the style of the layout component the screens are written against:
// "left 15 from the superview", "right edge 5 left of the badge's left edge", "at most 15 left
// of the line view". A constraint ties one attribute of a view to a constant or to an anchor
// of another view (superview, sibling, or any view of the same tree) with a relation,
// multiplier, constant and priority. The constrained view owns its constraints; a constraint
// holds both of its views weakly, so one kept past its view does nothing. One engine solves them
// all together (LayoutEngine.h). Main thread only.

#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Layout/LayoutPriority.h"

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace ui {

class View;

enum class LayoutAttribute { Left, Right, Top, Bottom, CenterX, CenterY, Width, Height };
enum class LayoutRelation { Equal, LessThanOrEqual, GreaterThanOrEqual };

struct Anchor {
  std::weak_ptr<View> view;
  LayoutAttribute attribute;
};

Anchor anchor(const std::shared_ptr<View>& view, LayoutAttribute attribute);

class Constraint {
 public:
  Constraint(View& first, LayoutAttribute attribute, LayoutRelation relation, std::optional<Anchor> second,
             double multiplier, double constant, double priority);
  Constraint(const Constraint&) = delete;
  Constraint& operator=(const Constraint&) = delete;

  // Empty once the constrained view is gone.
  std::shared_ptr<View> firstViewPtr() const { return first_.lock(); }
  LayoutAttribute attribute() const { return attribute_; }
  LayoutRelation relation() const { return relation_; }
  // No second anchor: the constant alone (sizes) or the superview's same attribute (positions).
  const std::optional<Anchor>& second() const { return second_; }
  double multiplier() const { return multiplier_; }
  double constant() const { return constant_; }
  double priority() const { return priority_; }
  void setConstant(double c);
  void setPriority(double p);
  // Same ends, relation and multiplier: an update replaces the constant of such a one.
  bool isSimilarTo(const Constraint& other) const;

  // The solver notes here that it reported this constraint in a cycle or conflict already.
  bool reported = false;

 private:
  std::weak_ptr<View> first_;  // the owner: a constraint lives in its first view's list
  LayoutAttribute attribute_;
  LayoutRelation relation_;
  std::optional<Anchor> second_;
  double multiplier_, constant_, priority_;
};

// The constraints one `make` step created (a composite like edges gives four), kept by screens
// that change an offset later ("move the price group up 5 while the day range shows").
class ConstraintGroup {
 public:
  void setOffset(double offset);
  void setInsets(const EdgeInsets& insets);
  void setInset(double inset) { setInsets({inset, inset, inset, inset}); }
  void setSizeOffset(Size offset);
  // Removes these constraints from their view.
  void uninstall();
  const std::vector<std::shared_ptr<Constraint>>& constraints() const { return constraints_; }

 private:
  friend class ConstraintMaker;
  std::vector<std::shared_ptr<Constraint>> constraints_;
};

// One chained description: make.right().equalTo(container).offset(-15).
class ConstraintDescription {
 public:
  ConstraintDescription& left();
  ConstraintDescription& right();
  ConstraintDescription& top();
  ConstraintDescription& bottom();
  ConstraintDescription& centerX();
  ConstraintDescription& centerY();
  ConstraintDescription& width();
  ConstraintDescription& height();

  // A view: its same attributes. An anchor: that attribute. A number: the constant (sizes) or
  // that distance from the superview's same attribute (positions).
  ConstraintDescription& equalTo(const std::shared_ptr<View>& view);
  ConstraintDescription& equalTo(const Anchor& anchor);
  ConstraintDescription& equalTo(double value);
  ConstraintDescription& equalTo(Size size);
  ConstraintDescription& lessThanOrEqualTo(const std::shared_ptr<View>& view);
  ConstraintDescription& lessThanOrEqualTo(const Anchor& anchor);
  ConstraintDescription& lessThanOrEqualTo(double value);
  ConstraintDescription& greaterThanOrEqualTo(const std::shared_ptr<View>& view);
  ConstraintDescription& greaterThanOrEqualTo(const Anchor& anchor);
  ConstraintDescription& greaterThanOrEqualTo(double value);

  ConstraintDescription& multipliedBy(double m);
  ConstraintDescription& dividedBy(double d) { return multipliedBy(1 / d); }
  // Added to every attribute's constant.
  ConstraintDescription& offset(double d);
  // Inward from each edge: left and top grow, right and bottom shrink.
  ConstraintDescription& insets(const EdgeInsets& e);
  ConstraintDescription& inset(double d) { return insets({d, d, d, d}); }
  ConstraintDescription& sizeOffset(Size s);
  ConstraintDescription& priority(double p);
  // The group this description becomes, to change its offset later.
  std::shared_ptr<ConstraintGroup> group() const { return group_; }

 private:
  friend class ConstraintMaker;
  enum class Target { None, View, Anchor, Value, Size };
  void assign(const std::shared_ptr<View>& v);
  void assign(const Anchor& a);
  void assign(double v);
  void assign(Size s);
  template <class T>
  ConstraintDescription& relate(LayoutRelation r, const T& target) {
    relation_ = r;
    assign(target);
    return *this;
  }

  std::vector<LayoutAttribute> attributes_;
  LayoutRelation relation_ = LayoutRelation::Equal;
  Target target_ = Target::None;
  std::weak_ptr<View> view_;
  std::optional<Anchor> anchor_;
  double value_ = 0;
  Size size_;
  double multiplier_ = 1;
  double offset_ = 0;
  EdgeInsets insets_;
  Size sizeOffset_;
  double priority_ = kPriorityRequired;
  std::shared_ptr<ConstraintGroup> group_ = std::make_shared<ConstraintGroup>();
};

// Collects descriptions for one view and installs them at the end of make/update/remake.
class ConstraintMaker {
 public:
  explicit ConstraintMaker(View& view) : view_(view) {}

  ConstraintDescription& left() { return add().left(); }
  ConstraintDescription& right() { return add().right(); }
  ConstraintDescription& top() { return add().top(); }
  ConstraintDescription& bottom() { return add().bottom(); }
  ConstraintDescription& centerX() { return add().centerX(); }
  ConstraintDescription& centerY() { return add().centerY(); }
  ConstraintDescription& width() { return add().width(); }
  ConstraintDescription& height() { return add().height(); }
  ConstraintDescription& edges() { return add().top().left().bottom().right(); }
  ConstraintDescription& size() { return add().width().height(); }
  ConstraintDescription& center() { return add().centerX().centerY(); }

  // Builds the constraints; `update` replaces the constant of similar existing ones instead.
  void install(bool update);

 private:
  ConstraintDescription& add() { return descriptions_.emplace_back(); }
  View& view_;
  std::deque<ConstraintDescription> descriptions_;
};

using ConstraintBlock = std::function<void(ConstraintMaker&)>;

void makeConstraints(View& view, const ConstraintBlock& block);
void updateConstraints(View& view, const ConstraintBlock& block);
void remakeConstraints(View& view, const ConstraintBlock& block);
void removeConstraints(View& view);

}  // namespace ui
