#include "UIKit/ConstraintSolver.h"

#include "UIKit/Constraint.h"
#include "UIKit/View.h"

#include <spdlog/spdlog.h>

#include <map>
#include <set>

namespace ui {
namespace {

using A = LayoutAttribute;

bool horizontalAttr(A a) { return a == A::Left || a == A::Right || a == A::CenterX || a == A::Width; }
bool isSizeAttr(A a) { return a == A::Width || a == A::Height; }
A minAttr(bool h) { return h ? A::Left : A::Top; }
A maxAttr(bool h) { return h ? A::Right : A::Bottom; }
A midAttr(bool h) { return h ? A::CenterX : A::CenterY; }
A sizeAttr(bool h) { return h ? A::Width : A::Height; }

// The rectangle autolayout works on: centre and bounds size, the transform left out.
Rect layoutRect(const View& v) {
  Size s = v.bounds().size;
  return {v.center().x - s.width / 2, v.center().y - s.height / 2, s.width, s.height};
}

double attrOf(const Rect& r, A a) {
  switch (a) {
    case A::Left: return r.minX();
    case A::Right: return r.maxX();
    case A::Top: return r.minY();
    case A::Bottom: return r.maxY();
    case A::CenterX: return r.midX();
    case A::CenterY: return r.midY();
    case A::Width: return r.width();
    case A::Height: return r.height();
  }
  return 0;
}

void report(Constraint& c, const char* what) {
  if (c.reported) return;
  c.reported = true;
  spdlog::warn("layout: {} on attribute {} of a {} view; keeping the nearest frame", what, int(c.attribute()),
               typeid(c.firstView()).name());
}

class Solver {
 public:
  explicit Solver(View& parent) : parent_(parent) {}

  void run() {
    for (auto& child : parent_.subviews())
      if (!child->constraints().empty()) resolve(*child);
  }

 private:
  enum class State { Visiting, Done };

  Rect rectOf(View& v) {
    if (&v == &parent_) return parent_.bounds();
    auto sup = v.superview();
    if (sup.get() == &parent_) {
      if (!v.constraints().empty() && !state_.count(&v)) resolve(v);
      auto it = working_.find(&v);
      return it != working_.end() ? it->second : layoutRect(v);
    }
    // A view elsewhere in the tree: its current place, seen from the parent.
    return sup ? sup->convertRectTo(layoutRect(v), &parent_) : layoutRect(v);
  }

  // The value the constraint asks for, or nothing when its other view is gone.
  std::optional<double> target(Constraint& c, View& self) {
    if (!c.second()) {
      if (isSizeAttr(c.attribute())) return c.constant();
      return attrOf(parent_.bounds(), c.attribute()) * c.multiplier() + c.constant();
    }
    auto other = c.second()->view.lock();
    if (!other) return std::nullopt;
    Rect r;
    if (other.get() == &self) {
      r = working_[&self];
    } else {
      if (state_.count(other.get()) && state_[other.get()] == State::Visiting) report(c, "cycle");
      r = rectOf(*other);
    }
    return attrOf(r, c.second()->attribute) * c.multiplier() + c.constant();
  }

  void resolve(View& v) {
    auto [it, fresh] = state_.emplace(&v, State::Visiting);
    if (!fresh) return;  // in progress (a cycle) or done
    working_[&v] = layoutRect(v);
    // An aspect constraint on its own other axis decides the order of the axes.
    bool verticalFirst = false;
    for (auto& c : v.constraints())
      if (horizontalAttr(c->attribute()) && c->second() && c->second()->view.lock().get() == &v &&
          !horizontalAttr(c->second()->attribute))
        verticalFirst = true;
    solveAxis(v, !verticalFirst);
    solveAxis(v, verticalFirst);
    Rect r = working_[&v];
    v.setBounds({v.bounds().origin, r.size});
    v.setCenter({r.midX(), r.midY()});
    it->second = State::Done;
  }

  void solveAxis(View& v, bool h) {
    struct Eq {
      double value;
      double priority;
      Constraint* c;
    };
    std::map<A, Eq> eq;
    std::vector<std::pair<Constraint*, double>> ineq;
    for (auto& cp : v.constraints()) {
      Constraint& c = *cp;
      if (horizontalAttr(c.attribute()) != h) continue;
      auto value = target(c, v);
      if (!value) continue;
      if (c.relation() != LayoutRelation::Equal) {
        ineq.emplace_back(&c, *value);
        continue;
      }
      auto found = eq.find(c.attribute());
      if (found == eq.end() || c.priority() >= found->second.priority) eq[c.attribute()] = {*value, c.priority(), &c};
    }
    Rect& r = working_[&v];
    double pos = h ? r.origin.x : r.origin.y;
    double size = h ? r.size.width : r.size.height;
    auto has = [&](A a) { return eq.count(a) > 0; };
    auto required = [&](A a) { return has(a) && eq[a].priority >= kPriorityRequired; };

    // Two edges beat a size of lower priority; three required ones conflict.
    int positions = has(minAttr(h)) + has(maxAttr(h)) + has(midAttr(h));
    bool sizeFixed = false;
    if (has(sizeAttr(h)) && positions >= 2 && required(sizeAttr(h))) report(*eq[sizeAttr(h)].c, "conflict");
    if (has(sizeAttr(h)) && (positions < 2 || eq[sizeAttr(h)].priority >= kPriorityRequired)) {
      size = eq[sizeAttr(h)].value;
      sizeFixed = required(sizeAttr(h));
    } else if (has(minAttr(h)) && has(maxAttr(h))) {
      size = eq[maxAttr(h)].value - eq[minAttr(h)].value;
      sizeFixed = required(minAttr(h)) && required(maxAttr(h));
    } else if (has(minAttr(h)) && has(midAttr(h))) {
      size = 2 * (eq[midAttr(h)].value - eq[minAttr(h)].value);
      sizeFixed = true;
    } else if (has(maxAttr(h)) && has(midAttr(h))) {
      size = 2 * (eq[maxAttr(h)].value - eq[midAttr(h)].value);
      sizeFixed = true;
    } else {
      Size intrinsic = h ? v.intrinsicContentSize() : v.intrinsicContentSizeForWidth(r.size.width);
      double natural = h ? intrinsic.width : intrinsic.height;
      if (natural < 0) natural = fittingExtent(v, h).value_or(size);
      size = natural;
    }
    if (has(minAttr(h))) pos = eq[minAttr(h)].value;
    else if (has(maxAttr(h))) pos = eq[maxAttr(h)].value - size;
    else if (has(midAttr(h))) pos = eq[midAttr(h)].value - size / 2;

    bool minFixed = has(minAttr(h)), maxFixed = !minFixed && has(maxAttr(h));
    for (auto [c, value] : ineq) {
      bool atMost = c->relation() == LayoutRelation::LessThanOrEqual;
      A a = c->attribute();
      double current = a == sizeAttr(h) ? size : a == minAttr(h) ? pos : a == maxAttr(h) ? pos + size : pos + size / 2;
      bool violated = atMost ? current > value + 1e-9 : current < value - 1e-9;
      if (!violated) continue;
      if (a == sizeAttr(h)) {
        if (sizeFixed) report(*c, "conflict");
        else size = value;
        if (maxFixed) pos = eq[maxAttr(h)].value - size;
      } else if (a == maxAttr(h) && minFixed && !sizeFixed) {
        size = std::max(0.0, value - pos);  // the free edge gives way: shrink or grow
      } else if (a == minAttr(h) && maxFixed && !sizeFixed) {
        double end = pos + size;
        pos = value;
        size = std::max(0.0, end - pos);
      } else if ((a == maxAttr(h) && minFixed && required(minAttr(h))) ||
                 (a == minAttr(h) && maxFixed && required(maxAttr(h)))) {
        report(*c, "conflict");
      } else {
        pos += value - current;  // nothing pins the view: move it
      }
    }
    if (h) r.origin.x = pos, r.size.width = size;
    else r.origin.y = pos, r.size.height = size;
  }

  View& parent_;
  std::map<View*, State> state_;
  std::map<View*, Rect> working_;
};

// Fitting: subviews placed from the view's leading edge; edges tied to the trailing edge give it.
class Fitting {
 public:
  Fitting(const View& view, bool h) : view_(view), h_(h) {}

  std::optional<double> run() {
    std::optional<double> extent;
    for (auto& child : view_.subviews()) {
      auto span = spanOf(*child);
      auto tie = maxTie(*child, 0);
      if (!span || !tie) continue;
      double candidate = span->first + span->second - *tie;
      extent = std::max(extent.value_or(0), candidate);
    }
    return extent;
  }

 private:
  bool isView(const Constraint& c) const { return c.second() && c.second()->view.lock().get() == &view_; }
  bool noSecond(const Constraint& c) const { return !c.second(); }

  View* sibling(const Constraint& c) const {
    if (!c.second()) return nullptr;
    auto o = c.second()->view.lock();
    return o && o->superview().get() == &view_ ? o.get() : nullptr;
  }

  // Start and size of a subview along the axis, from the leading edge; nothing when unknown.
  std::optional<std::pair<double, double>> spanOf(View& s) {
    if (auto it = spans_.find(&s); it != spans_.end()) return it->second;
    spans_[&s] = std::nullopt;  // guards cycles
    std::optional<double> size, start, end;
    for (auto& c : s.constraints()) {
      if (c->relation() != LayoutRelation::Equal || horizontalAttr(c->attribute()) != h_) continue;
      if (c->attribute() == sizeAttr(h_) && noSecond(*c)) size = c->constant();
    }
    if (!size) {
      Size in = s.intrinsicContentSize();
      double n = h_ ? in.width : in.height;
      if (n >= 0) size = n;
      else size = fittingExtent(s, h_);
    }
    for (auto& c : s.constraints()) {
      if (c->relation() != LayoutRelation::Equal || horizontalAttr(c->attribute()) != h_) continue;
      A a = c->attribute();
      if (a != minAttr(h_) && a != maxAttr(h_)) continue;
      std::optional<double> value;
      A other = c->second() ? c->second()->attribute : a;
      if (noSecond(*c) || isView(*c)) {
        if (other == minAttr(h_)) value = c->constant();
      } else if (View* t = sibling(*c)) {
        if (auto sp = spanOf(*t)) {
          double base = other == minAttr(h_)   ? sp->first
                        : other == maxAttr(h_) ? sp->first + sp->second
                                               : sp->first + sp->second / 2;
          value = base + c->constant();
        }
      }
      if (value) (a == minAttr(h_) ? start : end) = value;
    }
    std::optional<std::pair<double, double>> out;
    if (start && size) out = std::pair{*start, *size};
    else if (start && end) out = std::pair{*start, *end - *start};
    else if (end && size) out = std::pair{*end - *size, *size};
    spans_[&s] = out;
    return out;
  }

  // d such that the subview's trailing edge is the view's trailing edge plus d.
  std::optional<double> maxTie(View& s, int depth) {
    if (depth > 16) return std::nullopt;
    for (auto& c : s.constraints()) {
      if (c->attribute() != maxAttr(h_) || c->relation() == LayoutRelation::GreaterThanOrEqual) continue;
      if (!c->second() || c->second()->attribute != maxAttr(h_)) continue;
      if (isView(*c)) return c->constant();
      if (View* t = sibling(*c))
        if (auto d = maxTie(*t, depth + 1)) return *d + c->constant();
    }
    return std::nullopt;
  }

  const View& view_;
  bool h_;
  std::map<View*, std::optional<std::pair<double, double>>> spans_;
};

}  // namespace

void resolveConstraints(View& parent) { Solver(parent).run(); }

std::optional<double> fittingExtent(const View& view, bool horizontal) {
  static thread_local int depth = 0;
  if (depth > 32) return std::nullopt;  // pathological nesting
  ++depth;
  auto out = Fitting(view, horizontal).run();
  --depth;
  return out;
}

}  // namespace ui
