#include "baseline/DirectResolver.h"

#include "UIKit/Layout/Constraint.h"
#include "UIKit/Views/View.h"

#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <set>

namespace ui::baseline {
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
               typeid(*c.firstViewPtr()).name());
}

// The content priority that resists changing a natural size by `delta`.
double resistance(const View& v, bool h, double delta) {
  LayoutAxis axis = h ? LayoutAxis::Horizontal : LayoutAxis::Vertical;
  return delta < 0 ? v.contentCompressionResistancePriority(axis) : v.contentHuggingPriority(axis);
}

// A constraint overrides content only when it outranks the content's priority; required always does.
bool constraintWins(double priority, double content) { return priority >= kPriorityRequired || content < priority; }

// Two passes at most: the first lays out as the constraints are written and notes where a view
// with an intrinsic size was stretched or squeezed; when a view chained to it edge to edge gives
// way more easily, the second pass moves that slack into the neighbour's natural size.
class Solver {
 public:
  explicit Solver(View& parent) : parent_(parent) {}

  void run() {
    pass();
    if (!shareSlack()) return;
    state_.clear();
    working_.clear();
    axes_.clear();
    flexes_.clear();
    pass();
  }

 private:
  enum class State { Visiting, Done };

  // What a pass learnt about one view on one axis, for the chain walk.
  struct AxisResult {
    double natural = kNoIntrinsicMetric;
    bool intrinsicSized = false;  // it has the natural size, so it can give or take slack
    std::optional<A> placedBy;    // the edge whose equality placed it
    Constraint* placing = nullptr;
  };
  // Constraints asking an intrinsically sized view to change by `delta`.
  struct Flex {
    View* view;
    bool h;
    double delta;
    double threshold;  // neighbours whose content priority is below this take it first
    std::vector<Constraint*> links;
  };
  using Key = std::pair<View*, bool>;

  void pass() {
    for (auto& child : parent_.subviews())
      if (!child->constraints().empty()) resolve(*child);
  }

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
    // The second pass starts where the first did, so only the moved slack differs.
    working_[&v] = start_.emplace(&v, layoutRect(v)).first->second;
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

  // The intrinsic size along the axis with any slack moved to it, or kNoIntrinsicMetric.
  double naturalSize(View& v, bool h, const Rect& r) {
    Size intrinsic = h ? v.intrinsicContentSize() : v.intrinsicContentSizeForWidth(r.size.width);
    double n = h ? intrinsic.width : intrinsic.height;
    if (n < 0) return kNoIntrinsicMetric;
    if (auto it = share_.find({&v, h}); it != share_.end()) n = std::max(0.0, n + it->second);
    return n;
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
    std::optional<double> naturalMemo;
    auto natural = [&] { return naturalMemo ? *naturalMemo : *(naturalMemo = naturalSize(v, h, r)); };
    bool intrinsicSized = false;
    // A constraint of priority p wants the natural size to become `wanted`: note it for the
    // chained neighbours (`links` lead to them) and say whether this view's content gives way.
    auto contest = [&](double wanted, double p, Constraint* c, std::vector<Constraint*> links) {
      double delta = wanted - natural();
      if (std::abs(delta) < 1e-9) return true;
      double content = resistance(v, h, delta);
      if (!links.empty()) flexes_.push_back({&v, h, delta, std::min(content, p), std::move(links)});
      if (p >= kPriorityRequired && content >= kPriorityRequired) report(*c, "conflict");
      return constraintWins(p, content);
    };

    // Two edges beat a size of lower priority; three required ones conflict.
    int positions = has(minAttr(h)) + has(maxAttr(h)) + has(midAttr(h));
    bool sizeFixed = false;
    std::optional<A> placedBy;
    if (has(minAttr(h))) placedBy = minAttr(h);
    else if (has(maxAttr(h))) placedBy = maxAttr(h);
    else if (has(midAttr(h))) placedBy = midAttr(h);
    if (has(sizeAttr(h)) && positions >= 2 && required(sizeAttr(h))) report(*eq[sizeAttr(h)].c, "conflict");
    if (has(sizeAttr(h)) && (positions < 2 || eq[sizeAttr(h)].priority >= kPriorityRequired)) {
      const Eq& s = eq[sizeAttr(h)];
      size = s.value;
      sizeFixed = required(sizeAttr(h));
      if (!sizeFixed && natural() >= 0 && !contest(s.value, s.priority, s.c, {})) {
        size = natural();
        intrinsicSized = true;
      }
    } else if (has(minAttr(h)) && has(maxAttr(h))) {
      const Eq &lo = eq[minAttr(h)], &hi = eq[maxAttr(h)];
      size = hi.value - lo.value;
      sizeFixed = required(minAttr(h)) && required(maxAttr(h));
      const Eq& weaker = lo.priority < hi.priority ? lo : hi;
      // Required edges to anything but a neighbour's facing edge decide alone: no content asked.
      bool contested = !sizeFixed || facingNeighbour(*lo.c, h) || facingNeighbour(*hi.c, h);
      if (contested && natural() >= 0 && !contest(size, weaker.priority, weaker.c, {lo.c, hi.c})) {
        size = natural();  // the content holds: the weaker edge lets go
        intrinsicSized = true;
        if (&weaker == &lo) placedBy = maxAttr(h);
      }
    } else if (has(minAttr(h)) && has(midAttr(h))) {
      size = 2 * (eq[midAttr(h)].value - eq[minAttr(h)].value);
      sizeFixed = true;
    } else if (has(maxAttr(h)) && has(midAttr(h))) {
      size = 2 * (eq[maxAttr(h)].value - eq[midAttr(h)].value);
      sizeFixed = true;
    } else if (natural() >= 0) {
      size = natural();
      intrinsicSized = true;
    } else {
      size = fittingExtent(v, h).value_or(size);
    }
    if (placedBy == minAttr(h)) pos = eq[minAttr(h)].value;
    else if (placedBy == maxAttr(h)) pos = eq[maxAttr(h)].value - size;
    else if (placedBy == midAttr(h)) pos = eq[midAttr(h)].value - size / 2;

    bool minFixed = placedBy == minAttr(h), maxFixed = placedBy == maxAttr(h);
    for (auto [c, value] : ineq) {
      bool atMost = c->relation() == LayoutRelation::LessThanOrEqual;
      A a = c->attribute();
      double current = a == sizeAttr(h) ? size : a == minAttr(h) ? pos : a == maxAttr(h) ? pos + size : pos + size / 2;
      bool violated = atMost ? current > value + 1e-9 : current < value - 1e-9;
      if (!violated) continue;
      // An intrinsic size gives way only to a constraint that outranks its content priority.
      auto yields = [&](double wanted, std::vector<Constraint*> links) {
        if (intrinsicSized && !contest(wanted, c->priority(), c, std::move(links))) return false;
        intrinsicSized = false;
        return true;
      };
      if (a == sizeAttr(h)) {
        if (sizeFixed) report(*c, "conflict");
        else if (yields(value, {})) size = value;
        if (maxFixed) pos = eq[maxAttr(h)].value - size;
      } else if (a == maxAttr(h) && minFixed && !sizeFixed) {
        double wanted = std::max(0.0, value - pos);  // the free edge gives way: shrink or grow
        if (yields(wanted, {eq[minAttr(h)].c, c})) size = wanted;
      } else if (a == minAttr(h) && maxFixed && !sizeFixed) {
        double end = pos + size, wanted = std::max(0.0, end - value);
        if (yields(wanted, {eq[maxAttr(h)].c, c})) pos = value, size = wanted;
      } else if ((a == maxAttr(h) && minFixed && required(minAttr(h))) ||
                 (a == minAttr(h) && maxFixed && required(maxAttr(h)))) {
        report(*c, "conflict");
      } else {
        pos += value - current;  // nothing pins the view: move it
      }
    }
    if (h) r.origin.x = pos, r.size.width = size;
    else r.origin.y = pos, r.size.height = size;
    AxisResult& out = axes_[{&v, h}];
    out.natural = naturalMemo.value_or(kNoIntrinsicMetric);
    out.intrinsicSized = intrinsicSized;
    out.placedBy = placedBy;
    out.placing = placedBy ? eq[*placedBy].c : nullptr;
  }

  // The sibling whose opposite edge `c` ties to (this view's left to its right, or the
  // reverse), one for one; a neighbour's size change then moves this view's edge as much.
  View* facingNeighbour(const Constraint& c, bool h) {
    if (!c.second() || c.multiplier() != 1) return nullptr;
    A own = c.attribute(), other = c.second()->attribute;
    if (!((own == minAttr(h) && other == maxAttr(h)) || (own == maxAttr(h) && other == minAttr(h)))) return nullptr;
    auto o = c.second()->view.lock();
    if (!o || o.get() == &*c.firstViewPtr() || o->superview().get() != &parent_) return nullptr;
    return o.get();
  }

  // Intrinsically sized views chained edge to edge from the flexed view, each placed by its far
  // edge, so that giving one of them the slack keeps every other size.
  std::vector<View*> chainOf(const Flex& f) {
    std::vector<View*> out;
    std::set<View*> seen{f.view};
    for (Constraint* link : f.links) {
      while (link) {
        View* next = facingNeighbour(*link, f.h);
        if (!next || !seen.insert(next).second) break;
        auto it = axes_.find({next, f.h});
        if (it == axes_.end() || !it->second.intrinsicSized) break;
        A far = link->second()->attribute == maxAttr(f.h) ? minAttr(f.h) : maxAttr(f.h);
        if (it->second.placedBy != far) break;
        out.push_back(next);
        link = it->second.placing;
      }
    }
    return out;
  }

  // Squeezing goes to the lowest compression resistance first, down to nothing, then the next;
  // stretching goes wholly to the lowest hugging. Equal priorities leave the slack where it was.
  bool shareSlack() {
    bool moved = false;
    for (const Flex& f : flexes_) {
      std::vector<View*> takers;
      for (View* n : chainOf(f))
        if (resistance(*n, f.h, f.delta) < f.threshold) takers.push_back(n);
      std::stable_sort(takers.begin(), takers.end(), [&](View* a, View* b) {
        return resistance(*a, f.h, f.delta) < resistance(*b, f.h, f.delta);
      });
      double left = f.delta;
      for (View* n : takers) {
        double& given = share_[{n, f.h}];
        double take = left > 0 ? left : std::max(left, -(axes_[{n, f.h}].natural + given));
        given += take;
        left -= take;
        moved = moved || take != 0;
        if (std::abs(left) < 1e-9) break;
      }
    }
    return moved;
  }

  View& parent_;
  std::map<View*, State> state_;
  std::map<View*, Rect> working_;
  std::map<View*, Rect> start_;
  std::map<Key, AxisResult> axes_;
  std::vector<Flex> flexes_;
  std::map<Key, double> share_;  // slack moved into a view's natural size for the second pass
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

}  // namespace ui::baseline
