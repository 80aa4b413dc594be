#include "UIKit/Layout/LayoutEngine.h"

#include "UIKit/Layout/Constraint.h"
#include "UIKit/Layout/LayoutHooks.h"
#include "Foundation/Log.h"
#include "UIKit/Views/ScrollView.h"
#include "UIKit/Views/View.h"


#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace ui {
namespace {

using A = LayoutAttribute;
using Rel = LinearSolver::Relation;

bool horizontal(A a) { return a == A::Left || a == A::Right || a == A::CenterX || a == A::Width; }
bool isSize(A a) { return a == A::Width || a == A::Height; }

// Priorities become weights far enough apart that a higher one outweighs many points of a
// lower one; content beats a constraint of the same priority, as the platform's does.
double weightOf(double priority) { return std::pow(10.0, std::clamp(priority, 0.0, 999.0) / 250.0); }
double strengthOf(double priority) { return priority >= kPriorityRequired ? LinearSolver::kRequired : weightOf(priority); }
constexpr double kStayWeight = 1e-5;
constexpr double kFittingPriority = 50;
const double kNonNegativeWeight = 2 * weightOf(999);

double contentWeight(double priority, int depth) {
  double w = priority >= kPriorityRequired ? 1.5 * weightOf(999) : 1.005 * weightOf(priority);
  // Between equals, the view placed after its neighbour gives way.
  return w * (1 - 1e-4 * std::min(depth, 40));
}

// The rectangle constraints work on: centre and bounds size, the transform left out.
Rect layoutRect(const View& v) {
  Size s = v.bounds().size;
  return {v.center().x - s.width / 2, v.center().y - s.height / 2, s.width, s.height};
}

double roundValue(double v) { return std::round(v * 1e6) / 1e6; }

View* rootOf(View* v) {
  while (auto s = v->superview()) v = s.get();
  return v;
}

View* commonAncestor(View& a, View& b) {
  std::set<const View*> up;
  for (View* v = &a; v;) {
    up.insert(v);
    auto s = v->superview();
    v = s.get();
  }
  for (View* v = &b; v;) {
    if (up.count(v)) return v;
    auto s = v->superview();
    v = s.get();
  }
  return nullptr;
}

// Whether `from` reaches `to` through the anchors of constraints (not the superviews).
bool reaches(const View& from, const View& to) {
  std::set<const View*> seen;
  std::function<bool(const View&)> walk = [&](const View& v) {
    if (&v == &to) return true;
    if (!seen.insert(&v).second || seen.size() > 256) return false;
    auto sup = v.superview();
    for (auto& c : v.constraints()) {
      if (!c->second()) continue;
      auto o = c->second()->view.lock();
      if (o && o != sup && o.get() != &v && walk(*o)) return true;
    }
    return false;
  };
  return walk(from);
}

}  // namespace

// Records and nodes ---------------------------------------------------------------------------

struct LayoutEngine::Expr {
  std::vector<std::pair<LinearSolver::Var, double>> terms;
  double constant = 0;
  void add(LinearSolver::Var v, double c) { terms.emplace_back(v, c); }
  void normalize() {
    std::sort(terms.begin(), terms.end());
    std::vector<std::pair<LinearSolver::Var, double>> out;
    for (auto& t : terms) {
      if (!out.empty() && out.back().first == t.first) out.back().second += t.second;
      else out.push_back(t);
    }
    out.erase(std::remove_if(out.begin(), out.end(), [](auto& t) { return std::abs(t.second) < 1e-12; }), out.end());
    terms = std::move(out);
  }
};

enum RecordKind { kUser, kStay, kNonNegative, kHug, kCompress, kFit };

struct LayoutEngine::Record {
  int kind = kUser;
  int index = 0;  // the variable (stays, sizes) or axis (content)
  Node* owner = nullptr;
  std::weak_ptr<Constraint> constraint;
  const Constraint* raw = nullptr;
  double value = 0;  // the target of internal records
  double strength = 0;
  Rel relation = Rel::Equal;
  LinearSolver::Tag tag;
  Expr expr;
  bool inSolver = false, rejected = false, dead = false, queuedStructure = false, queuedConstant = false;
  std::vector<std::pair<Node*, uint8_t>> touches;
};

struct LayoutEngine::Node {
  View* view = nullptr;
  std::weak_ptr<View> weak;
  bool managed = false;
  LinearSolver::Var var[4] = {0, 0, 0, 0};  // x, y, width, height
  std::vector<std::pair<Record*, uint8_t>> users;
  std::vector<std::unique_ptr<Record>> own, internal;
  Record* stay[4] = {nullptr, nullptr, nullptr, nullptr};
  Record* hug[2] = {nullptr, nullptr};
  Record* compress[2] = {nullptr, nullptr};
  double natural[2] = {kNoIntrinsicMetric, kNoIntrinsicMetric};
  double hugging[2] = {0, 0}, compression[2] = {0, 0};
  double heightWidth = -1;  // the width the natural height was measured for
  bool reported[2] = {false, false};
  bool away = false;         // out of the window with its rows given back
  bool queuedAway = false;   // in pendingAway_
  uint32_t parked = 0;       // away with its rows kept in one piece: the solver's handle
  bool contentStale = false; // its content changed while parked
  bool usedOutside = false;  // a record outside the piece took it in while parked
};

// Life ------------------------------------------------------------------------------------------

namespace {
LayoutEngine* sharedEngine = nullptr;
}

LayoutEngine& LayoutEngine::shared() {
  if (!sharedEngine) {
    sharedEngine = new LayoutEngine;  // lives as long as the program: views die after statics
    sharedEngine->shared_ = true;
  }
  return *sharedEngine;
}

LayoutEngine* LayoutEngine::existing() { return sharedEngine; }

LayoutEngine::LayoutEngine() : solver_(std::make_unique<LinearSolver>()) {}

LayoutEngine::~LayoutEngine() {
  for (auto& [v, n] : nodes_)
    if (shared_ && n->weak.lock()) n->view->layoutTracked_ = false;
}

LayoutEngine::Node* LayoutEngine::nodeOf(const View* v) const {
  auto it = nodes_.find(v);
  return it == nodes_.end() ? nullptr : it->second.get();
}

LayoutEngine::Node& LayoutEngine::ensureNode(View& v) {
  auto& slot = nodes_[&v];
  if (!slot) {
    slot = std::make_unique<Node>();
    slot->view = &v;
    slot->weak = v.weak_from_this();
    if (shared_) v.layoutTracked_ = true;
  }
  return *slot;
}

bool LayoutEngine::shouldManage(const View& v) const {
  if (fitRoot_) return &v == fitRoot_ || (!v.constraints().empty() && v.superview() && v.isDescendantOf(*fitRoot_));
  if (v.constraints().empty() || !v.superview()) return false;
  const Node* n = nodeOf(&v);
  return !n || !n->away;
}

bool LayoutEngine::isSolving(const View& v) const {
  const Node* n = nodeOf(&v);
  return n && n->managed && !n->parked;
}

void LayoutEngine::syncView(View& v) {
  bool manage = shouldManage(v);
  Node* n = nodeOf(&v);
  if (!n) {
    if (!manage) return;
    n = &ensureNode(v);
  }
  if (n->parked) return;  // synced when it comes back; what would change it lets the piece go
  if (n->managed != manage) setManaged(*n, manage);
  if (manage) syncConstraints(*n);
}

void LayoutEngine::setManaged(Node& n, bool managed) {
  if (n.managed == managed) return;
  n.managed = managed;
  if (managed) {
    for (auto& v : n.var) v = solver_->newVariable();
    managed_.push_back(&n);
    // Laid out outside a window (before it is shown, or while put away): given back at the
    // next pass in a window unless it is in one by then.
    if (shared_ && !n.view->window()) queueAway(n);
    Rect r = layoutRect(*n.view);
    const double start[4] = {r.origin.x, r.origin.y, r.size.width, r.size.height};
    if (&*n.view != fitRoot_) {
      for (int i = 0; i < 4; ++i) n.stay[i] = &addInternal(n, kStay, i, start[i], int(Rel::Equal), kStayWeight);
    }
    for (int i = 2; i < 4; ++i) addInternal(n, kNonNegative, i, 0, int(Rel::GreaterOrEqual), kNonNegativeWeight);
    if (&*n.view != fitRoot_) buildContent(n);
  } else {
    for (auto* list : {&n.own, &n.internal}) {
      while (!list->empty()) destroy(*list->back());
      list->shrink_to_fit();
    }
    managed_.erase(std::remove(managed_.begin(), managed_.end(), &n), managed_.end());
    for (auto v : n.var) solver_->forgetVariable(v);
    for (auto& s : n.stay) s = nullptr;
    for (int i = 0; i < 2; ++i) n.hug[i] = n.compress[i] = nullptr;
    n.heightWidth = -1;
  }
  users(n, kUseStatus, true);
}

void LayoutEngine::syncConstraints(Node& n) {
  if (n.view == fitRoot_) return;  // a measured view's own ties to the outside do not count
  const auto& cs = n.view->constraints();
  if (n.own.size() == cs.size() && std::all_of(cs.begin(), cs.end(), [&](auto& c) {
        return std::any_of(n.own.begin(), n.own.end(), [&](auto& r) { return r->raw == c.get(); });
      }))
    return;  // nothing came or went
  std::set<const Constraint*> present;
  for (auto& c : cs) present.insert(c.get());
  for (size_t i = n.own.size(); i-- > 0;) {
    Record& r = *n.own[i];
    if (r.constraint.expired() || !present.count(r.raw)) destroy(r);
  }
  // Sizes first, so that where required constraints clash an edge gives way, not a size.
  for (bool sizes : {true, false})
    for (auto& c : cs) {
      if (isSize(c->attribute()) != sizes || records_.count(c.get())) continue;
      Record& r = newRecord(n, kUser);
      r.constraint = c;
      r.raw = c.get();
      records_[c.get()] = &r;
      install(r);
    }
}

// How many views are placed before this one: those its constraints refer to, and its container
// with what that refers to. Between equal priorities the later one gives way.
int LayoutEngine::dependencyDepth(const View& v) const {
  // A screen that comes back asks this of every view: the depths found this pass serve the later
  // walks while no walk meets a cycle or the depth limit, for only then does every walk find the
  // same number wherever it starts. After that, each walk starts afresh.
  for (bool remembered : {true, false}) {
    if (remembered && !depthsExact_) continue;
    bool quirk = false;
    std::set<const View*> seen;
    std::unordered_map<const View*, int> known;
    std::function<int(const View&, int)> depth = [&](const View& x, int level) {
      if (remembered) {
        if (auto it = depths_.find(&x); it != depths_.end() && level + it->second <= 40) return it->second;
      } else if (auto it = known.find(&x); it != known.end()) {
        return it->second;
      }
      if (level > 40 || !seen.insert(&x).second) {
        quirk = true;
        return 0;
      }
      int d = 0;
      auto sup = x.superview();
      for (auto& c : x.constraints()) {
        if (!c->second()) continue;
        auto o = c->second()->view.lock();
        if (o && o != sup && o.get() != &x) d = std::max(d, 1 + depth(*o, level + 1));
      }
      if (sup && !sup->constraints().empty()) d = std::max(d, 1 + depth(*sup, level + 1));
      seen.erase(&x);
      if (!remembered) known[&x] = d;
      else if (!quirk) depths_[&x] = d;
      return d;
    };
    const int d = depth(v, 0);
    if (!remembered || !quirk) return d;
    depthsExact_ = false;
    depths_ = {};
  }
  return 0;
}

void LayoutEngine::buildContent(Node& n) {
  View& v = *n.view;
  for (int axis = 0; axis < 2; ++axis) {
    if (n.hug[axis]) destroy(*n.hug[axis]);
    if (n.compress[axis]) destroy(*n.compress[axis]);
    n.hug[axis] = n.compress[axis] = nullptr;
  }
  Size in = v.intrinsicContentSize();
  if (n.heightWidth >= 0 && in.height >= 0) in.height = v.intrinsicContentSizeForWidth(n.heightWidth).height;
  const double naturals[2] = {in.width, in.height};
  const int depth = dependencyDepth(v);
  for (int axis = 0; axis < 2; ++axis) {
    LayoutAxis ax = axis == 0 ? LayoutAxis::Horizontal : LayoutAxis::Vertical;
    n.natural[axis] = naturals[axis];
    n.hugging[axis] = v.contentHuggingPriority(ax);
    n.compression[axis] = v.contentCompressionResistancePriority(ax);
    if (naturals[axis] < 0) continue;
    n.hug[axis] = &addInternal(n, kHug, axis, naturals[axis], int(Rel::LessOrEqual), contentWeight(n.hugging[axis], depth));
    n.compress[axis] =
        &addInternal(n, kCompress, axis, naturals[axis], int(Rel::GreaterOrEqual), contentWeight(n.compression[axis], depth));
  }
}

void LayoutEngine::refreshContent(Node& n) {
  if (!n.managed || n.parked || n.view == fitRoot_) return;
  View& v = *n.view;
  Size in = v.intrinsicContentSize();
  if (n.heightWidth >= 0 && in.height >= 0) in.height = v.intrinsicContentSizeForWidth(n.heightWidth).height;
  const double naturals[2] = {in.width, in.height};
  bool rebuild = false;
  for (int axis = 0; axis < 2; ++axis) {
    LayoutAxis ax = axis == 0 ? LayoutAxis::Horizontal : LayoutAxis::Vertical;
    rebuild = rebuild || (naturals[axis] < 0) != (n.natural[axis] < 0) ||
              n.hugging[axis] != v.contentHuggingPriority(ax) ||
              n.compression[axis] != v.contentCompressionResistancePriority(ax);
  }
  if (rebuild) return buildContent(n);
  for (int axis = 0; axis < 2; ++axis) {
    if (naturals[axis] < 0 || naturals[axis] == n.natural[axis]) continue;
    n.natural[axis] = naturals[axis];
    for (Record* r : {n.hug[axis], n.compress[axis]}) {
      r->value = naturals[axis];
      queueConstant(*r);
    }
  }
}

LayoutEngine::Record& LayoutEngine::newRecord(Node& owner, int kind) {
  auto r = std::make_unique<Record>();
  r->kind = kind;
  r->owner = &owner;
  Record& out = *r;
  (kind == kUser ? owner.own : owner.internal).push_back(std::move(r));
  return out;
}

LayoutEngine::Record& LayoutEngine::addInternal(Node& n, int kind, int index, double value, int relation,
                                                double strength) {
  Record& r = newRecord(n, kind);
  r.index = index;
  r.value = value;
  r.relation = Rel(relation);
  r.strength = strength;
  install(r);
  return r;
}

void LayoutEngine::touch(Record& r, Node& n, uint8_t use) {
  if (retouching_) return;  // a new constant of the same terms touches the same views
  if (n.parked) n.usedOutside = true;  // the piece's own records are not rebuilt while parked
  r.touches.emplace_back(&n, use);
  n.users.emplace_back(&r, use);
}

void LayoutEngine::untouchAll(Record& r) {
  for (auto [n, use] : r.touches) {
    auto& u = n->users;
    u.erase(std::remove_if(u.begin(), u.end(), [&](auto& e) { return e.first == &r; }), u.end());
  }
  r.touches.clear();
}

void LayoutEngine::queueStructure(Record& r) {
  if (r.owner && r.owner->parked) spoil(r.owner->parked);
  if (r.dead || r.queuedStructure) return;
  r.queuedStructure = true;
  dirtyStructure_.push_back(&r);
}

void LayoutEngine::queueConstant(Record& r) {
  if (r.owner && r.owner->parked) spoil(r.owner->parked);
  if (r.dead || r.queuedConstant) return;
  r.queuedConstant = true;
  dirtyConstant_.push_back(&r);
}

void LayoutEngine::relayoutOwner(Record& r) {
  if (processing_ || fitRoot_ || !r.owner) return;  // measuring moves nothing
  if (releasing_ && !r.owner->view->window()) return;  // put away with it: laid out on return
  if (auto s = r.owner->view->superview()) s->setNeedsLayout();
}

void LayoutEngine::users(Node& n, uint8_t use, bool structural) {
  auto list = n.users;  // queueing does not change it, relayout may reach hooks
  for (auto [r, u] : list) {
    if (!(u & use)) continue;
    structural ? queueStructure(*r) : queueConstant(*r);
    relayoutOwner(*r);
  }
}

// Expressions -------------------------------------------------------------------------------

// Adds scale · (attribute of v's layout rectangle, in its superview's bounds).
void LayoutEngine::attrOf(Record& r, View& v, int attr, double scale, Expr& e) {
  A a = A(attr);
  const bool h = horizontal(a);
  const double half = (a == A::CenterX || a == A::CenterY) ? 0.5 : (a == A::Right || a == A::Bottom) ? 1 : 0;
  if (shouldManage(v)) {
    Node& n = ensureNode(v);
    if (!n.managed) setManaged(n, true);
    touch(r, n, kUseStatus | kUseHierarchy);
    LinearSolver::Var pos = n.var[h ? 0 : 1], size = n.var[h ? 2 : 3];
    if (isSize(a)) return e.add(size, scale);
    e.add(pos, scale);
    if (half) e.add(size, scale * half);
    return;
  }
  Node& n = ensureNode(v);
  touch(r, n, kUseMoved | kUseResized | kUseHierarchy | kUseStatus);
  Rect f = layoutRect(v);
  double pos = h ? f.origin.x : f.origin.y, size = h ? f.size.width : f.size.height;
  e.constant += scale * (isSize(a) ? size : pos + size * half);
}

// Adds scale · (attribute of s's own bounds), the coordinates its subviews' constraints use.
void LayoutEngine::boundsAttrOf(Record& r, View& s, int attr, double scale, Expr& e) {
  A a = A(attr);
  const bool h = horizontal(a);
  const double half = (a == A::CenterX || a == A::CenterY) ? 0.5 : (a == A::Right || a == A::Bottom) ? 1 : 0;
  Node& n = ensureNode(s);
  const bool managed = shouldManage(s);
  if (managed && !n.managed) setManaged(n, true);
  touch(r, n, kUseResized | kUseOrigin | kUseStatus);
  // A scroll view offers its subviews the edges of its content, wherever it is scrolled.
  const bool content = dynamic_cast<const ScrollView*>(&s) != nullptr;
  const Rect& b = s.bounds();
  if (!isSize(a) && !content) e.constant += scale * (h ? b.origin.x : b.origin.y);
  double k = isSize(a) ? 1 : half;
  if (k == 0) return;
  if (managed) e.add(n.var[h ? 2 : 3], scale * k);
  else e.constant += scale * k * (h ? b.size.width : b.size.height);
}

// Adds scale · (where `from`'s bounds coordinates start, seen in `to`'s), `to` above `from`.
bool LayoutEngine::offsetTo(Record& r, View& from, const View& to, double scale, Expr& e) {
  // The axis is the record's: its attribute says which.
  auto c = r.constraint.lock();
  const bool h = !c || horizontal(c->attribute());
  for (View* p = &from; p != &to;) {
    auto sup = p->superview();
    if (!sup) return false;
    Node& n = ensureNode(*p);
    const bool managed = shouldManage(*p);
    if (managed && !n.managed) setManaged(n, true);
    touch(r, n, kUseMoved | kUseOrigin | kUseHierarchy | kUseStatus);
    const Rect& b = p->bounds();
    e.constant -= scale * (h ? b.origin.x : b.origin.y);
    if (managed) e.add(n.var[h ? 0 : 1], scale);
    else e.constant += scale * (h ? layoutRect(*p).origin.x : layoutRect(*p).origin.y);
    p = sup.get();
  }
  return true;
}

bool LayoutEngine::build(Record& r, Expr& e) {
  e = {};
  Node& n = *r.owner;
  if (r.kind != kUser) {
    if (!n.managed) return false;
    LinearSolver::Var v = r.kind == kHug || r.kind == kCompress ? n.var[2 + r.index] : n.var[r.index];
    e.add(v, 1);
    e.constant = r.kind == kNonNegative ? 0 : -r.value;
    return true;
  }
  auto c = r.constraint.lock();
  if (!c) return false;
  auto first = c->firstViewPtr();
  if (!first) return false;
  touch(r, n, kUseHierarchy | kUseStatus);
  auto sup = first->superview();
  if (!sup || !n.managed) return false;
  r.relation = c->relation() == LayoutRelation::Equal           ? Rel::Equal
               : c->relation() == LayoutRelation::LessThanOrEqual ? Rel::LessOrEqual
                                                                 : Rel::GreaterOrEqual;
  r.strength = strengthOf(c->priority());
  const A a = c->attribute();
  const double m = c->multiplier();
  attrOf(r, *first, int(a), 1, e);
  if (!c->second()) {
    if (!isSize(a)) boundsAttrOf(r, *sup, int(a), -m, e);
  } else {
    auto other = c->second()->view.lock();
    if (!other) return false;
    const A b = c->second()->attribute;
    if (other == first) {
      attrOf(r, *first, int(b), -m, e);
    } else if (other == sup) {
      boundsAttrOf(r, *sup, int(b), -m, e);
    } else {
      View* common = commonAncestor(*sup, *other);
      if (!common) {
        // In another tree for now: joining it must bring this constraint in.
        for (View* v : {rootOf(sup.get()), rootOf(other.get())}) touch(r, ensureNode(*v), kUseHierarchy);
        return false;
      }
      if (common == other.get()) {
        boundsAttrOf(r, *other, int(b), -m, e);
        if (!isSize(a) && !offsetTo(r, *sup, *common, 1, e)) return false;
      } else {
        attrOf(r, *other, int(b), -m, e);
        if (!isSize(b) && !offsetTo(r, *other->superview(), *common, -m, e)) return false;
        if (!isSize(a) && !offsetTo(r, *sup, *common, 1, e)) return false;
      }
    }
  }
  e.constant -= c->constant();
  e.normalize();
  return true;
}

void LayoutEngine::install(Record& r) {
  untouchAll(r);
  r.rejected = false;
  Expr e;
  bool active = build(r, e);
  r.expr = e;
  if (!active) return;
  if (solver_->add({e.terms, e.constant}, r.relation, r.strength, &r.tag)) {
    r.inSolver = true;
    ++installed_;
    return;
  }
  r.rejected = true;
  rejected_.push_back(&r);
  auto c = r.constraint.lock();
  if (!c || c->reported) return;
  c->reported = true;
  auto other = c->second() ? c->second()->view.lock() : nullptr;
  auto first = c->firstViewPtr();
  bool cycle = other && first && other != first && other != first->superview() && reaches(*other, *first);
  foundation::log::warn("layout: {} on attribute {} of a {} view; keeping the nearest frame", cycle ? "cycle" : "conflict",
               int(c->attribute()), first ? typeid(*first).name() : "gone");
}

void LayoutEngine::uninstall(Record& r) {
  if (r.inSolver) {
    solver_->remove(r.tag, !releasing_);  // a subtree going away is optimised once, at the end
    --installed_;
  }
  r.inSolver = false;
  if (r.rejected) rejected_.erase(std::remove(rejected_.begin(), rejected_.end(), &r), rejected_.end());
  r.rejected = false;
}

void LayoutEngine::destroy(Record& r) {
  uninstall(r);
  untouchAll(r);
  r.dead = true;
  if (r.raw) records_.erase(r.raw);
  auto& list = r.kind == kUser ? r.owner->own : r.owner->internal;
  auto it = std::find_if(list.begin(), list.end(), [&](auto& p) { return p.get() == &r; });
  if (it != list.end()) {
    graveyard_.push_back(std::move(*it));
    list.erase(it);
  }
}

// Passes ------------------------------------------------------------------------------------

void LayoutEngine::forgetDepths() {
  if (!depths_.empty()) depths_ = {};
  depthsExact_ = true;
}

void LayoutEngine::processDirty() {
  forgetDepths();
  processing_ = true;
  for (int round = 0; round < 8; ++round) {
    auto views = std::move(pendingViews_);
    pendingViews_.clear();
    for (auto& w : views)
      if (auto v = w.lock()) syncView(*v);
    auto content = std::move(pendingContent_);
    pendingContent_.clear();
    for (auto& w : content)
      if (auto v = w.lock())
        if (Node* n = nodeOf(v.get())) refreshContent(*n);
    bool shifted = false;
    auto constants = std::move(dirtyConstant_);
    dirtyConstant_.clear();
    for (Record* r : constants) {
      r->queuedConstant = false;
      if (r->dead || r->queuedStructure) continue;
      if (!r->inSolver) {
        queueStructure(*r);
        continue;
      }
      Expr e;
      retouching_ = true;
      const bool same = build(*r, e) && e.terms == r->expr.terms;
      retouching_ = false;
      if (!same) {
        queueStructure(*r);
        continue;
      }
      solver_->shiftConstant(r->tag, e.constant - r->expr.constant);
      r->expr.constant = e.constant;
      shifted = true;
    }
    if (shifted && !solver_->resolve()) {
      // Required constraints clash after a constant moved: start over, rejecting the latecomers.
      rebuildSolver();
    }
    auto structure = std::move(dirtyStructure_);
    dirtyStructure_.clear();
    for (Record* r : structure) {
      r->queuedStructure = false;
      if (r->dead) continue;
      uninstall(*r);
      install(*r);
    }
    if (shifted || !structure.empty()) {
      auto retry = rejected_;
      for (Record* r : retry)
        if (!r->dead && !r->queuedStructure) {
          uninstall(*r);
          install(*r);
        }
    }
    if (pendingViews_.empty() && pendingContent_.empty() && dirtyConstant_.empty() && dirtyStructure_.empty()) break;
  }
  graveyard_.clear();
  forgetDepths();
  processing_ = false;
}

void LayoutEngine::rebuildSolver() {
  // Parked pieces go with the old solver: their views come back row by row.
  for (auto& [handle, nodes] : parked_)
    for (Node* n : nodes) n->parked = 0;
  parked_.clear();
  solver_ = std::make_unique<LinearSolver>();
  installed_ = 0;
  appliedVersion_ = measuredVersion_ = ~uint64_t(0);
  std::vector<std::weak_ptr<View>> views;
  for (auto& [v, n] : nodes_) {
    for (auto* list : {&n->own, &n->internal})
      for (auto& r : *list) r->inSolver = false, r->rejected = false;
    if (n->managed) views.push_back(n->weak);
  }
  rejected_.clear();
  // Every managed view again from scratch, in a stable order.
  for (auto& w : views)
    if (auto v = w.lock())
      if (Node* n = nodeOf(v.get())) {
        n->managed = false;
        for (auto* list : {&n->own, &n->internal})
          while (!list->empty()) {
            Record& r = *list->back();
            untouchAll(r);
            r.dead = true;
            if (r.raw) records_.erase(r.raw);
            graveyard_.push_back(std::move(list->back()));
            list->pop_back();
          }
        for (auto& st : n->stay) st = nullptr;
        for (int i = 0; i < 2; ++i) n->hug[i] = n->compress[i] = nullptr;
        n->heightWidth = -1;
        managed_.erase(std::remove(managed_.begin(), managed_.end(), n), managed_.end());
      }
  for (auto& w : views)
    if (auto v = w.lock()) syncView(*v);
}

bool LayoutEngine::measureWrapping() {
  if (solver_->version() == measuredVersion_) return false;
  measuredVersion_ = solver_->version();
  bool changed = false;
  for (Node* n : managed_) {
    if (!n->hug[1] || n->view == fitRoot_) continue;
    double w = roundValue(solver_->value(n->var[2]));
    if (w == n->heightWidth) continue;
    n->heightWidth = w;
    double h = n->view->intrinsicContentSizeForWidth(w).height;
    if (h < 0 || h == n->natural[1]) continue;
    n->natural[1] = h;
    for (Record* r : {n->hug[1], n->compress[1]}) {
      r->value = h;
      queueConstant(*r);
    }
    changed = true;
  }
  return changed;
}

void LayoutEngine::finish() {
  for (int pass = 0; pass < 3 && measureWrapping(); ++pass) processDirty();
  apply();
}

void LayoutEngine::apply() {
  if (!shared_ || solver_->version() == appliedVersion_) return;
  appliedVersion_ = solver_->version();
  applying_ = true;
  auto list = managed_;
  for (Node* n : list) {
    auto keep = n->weak.lock();
    if (!keep || !n->managed) continue;  // let go by a hook this pass reached
    View& v = *n->view;
    Rect r{roundValue(solver_->value(n->var[0])), roundValue(solver_->value(n->var[1])),
           std::max(0.0, roundValue(solver_->value(n->var[2]))), std::max(0.0, roundValue(solver_->value(n->var[3])))};
    if (r != layoutRect(v)) {
      v.setBounds({v.bounds().origin, r.size});
      v.setCenter({r.midX(), r.midY()});
    }
    // Required content that had to give way is a conflict worth one line.
    for (int axis = 0; axis < 2; ++axis) {
      if (n->reported[axis] || !n->compress[axis] || n->compression[axis] < kPriorityRequired) continue;
      double size = axis == 0 ? r.size.width : r.size.height;
      if (size < n->natural[axis] - 0.5) {
        n->reported[axis] = true;
        foundation::log::warn("layout: conflict on the content size of a {} view; the constraints win", typeid(v).name());
      }
    }
  }
  applying_ = false;
}

void LayoutEngine::layout(View& parent) {
  bool any = false;
  for (auto& child : parent.subviews())
    if (!child->constraints().empty() || child->layoutTracked_) {
      any = true;
      break;
    }
  const bool inWindow = parent.window() != nullptr;
  if (inWindow) releaseAway();
  else if (awayCount_) bringBackInside(parent);  // laid out by hand while put away
  if (!any && dirtyConstant_.empty() && dirtyStructure_.empty() && pendingViews_.empty() && pendingContent_.empty() &&
      graveyard_.empty())
    return;
  forgetDepths();
  processing_ = true;
  auto children = parent.subviews();
  for (auto& child : children) syncView(*child);
  for (auto& child : children)
    if (Node* n = nodeOf(child.get())) refreshContent(*n);
  processDirty();
  finish();
  compactSolverIfWorthIt();
}

void LayoutEngine::compactSolverIfWorthIt() {
  // Every managed view holds four symbols and every installed row at most two more.
  const size_t live = 4 * managed_.size() + 2 * installed_;
  const size_t symbols = solver_->symbolCount();
  if (!shared_ || processing_ || applying_ || symbols < 1024 || symbols < 2 * live) return;
  std::vector<LinearSolver::Var> keep;
  for (auto& [v, n] : nodes_) {
    if (n->managed) keep.insert(keep.end(), std::begin(n->var), std::end(n->var));
    for (auto* list : {&n->own, &n->internal})
      for (auto& r : *list)
        if (r->inSolver) keep.insert(keep.end(), {r->tag.marker, r->tag.other});
  }
  const std::vector<uint32_t> renumber = solver_->compact(keep);
  auto moved = [&](uint32_t s) { return s < renumber.size() ? renumber[s] : 0; };
  for (auto& [v, n] : nodes_) {
    for (auto& var : n->var) var = n->managed ? moved(var) : 0;
    for (auto* list : {&n->own, &n->internal})
      for (auto& r : *list) {
        if (r->inSolver) {
          r->tag.marker = moved(r->tag.marker);
          r->tag.other = moved(r->tag.other);
        } else {
          r->tag = {};
        }
        for (auto& term : r->expr.terms) term.first = moved(term.first);
      }
  }
}

std::optional<double> LayoutEngine::fittingExtent(View& view, bool h, double otherSide) {
  LayoutEngine e;
  e.fitRoot_ = &view;
  Node& root = e.ensureNode(view);
  e.setManaged(root, true);
  // Placed at the origin, the given side required, the free side as small as the content lets it.
  for (int i = 0; i < 4; ++i) {
    const bool free = i == (h ? 2 : 3);
    e.addInternal(root, kFit, i, i < 2 || free ? 0 : otherSide, int(Rel::Equal),
                  free ? weightOf(kFittingPriority) : LinearSolver::kRequired);
  }
  std::function<void(View&)> walk = [&](View& v) {
    for (auto& child : v.subviews()) {
      e.syncView(*child);
      walk(*child);
    }
  };
  walk(view);
  e.processDirty();
  e.finish();
  // Decided only when some constraint inside ties the free side.
  const LinearSolver::Var free = root.var[h ? 2 : 3];
  bool tied = false;
  for (auto [r, use] : root.users)
    if (r->kind == kUser && r->inSolver)
      for (auto& t : r->expr.terms) tied = tied || t.first == free;
  if (!tied) return std::nullopt;
  return std::max(0.0, roundValue(e.solver_->value(free)));
}

// Hooks -------------------------------------------------------------------------------------

void LayoutEngine::frameChanged(View& v, unsigned change) {
  if (applying_) return;
  Node* n = nodeOf(&v);
  if (!n) return;
  if (n->parked) spoil(n->parked);  // moved by hand while away: its stays start from here
  uint8_t use = (change & layout::kMoved ? kUseMoved : 0) | (change & layout::kResized ? kUseResized : 0) |
                (change & layout::kBoundsOrigin ? kUseOrigin : 0);
  users(*n, use, false);
  if (n->managed && (change & (layout::kMoved | layout::kResized))) {
    // Moved by hand: what no constraint decides stays where it was put.
    Rect r = layoutRect(v);
    const double now[4] = {r.origin.x, r.origin.y, r.size.width, r.size.height};
    for (int i = 0; i < 4; ++i)
      if (Record* s = n->stay[i]; s && s->value != now[i]) {
        s->value = now[i];
        queueConstant(*s);
      }
    appliedVersion_ = ~uint64_t(0);
    if (auto sup = v.superview()) sup->setNeedsLayout();
  }
}

void LayoutEngine::hierarchyChanged(View& v) {
  forgetDepths();
  Node* n = nodeOf(&v);
  if (!n) return;
  if (n->parked) spoil(n->parked);
  users(*n, kUseHierarchy, true);
  for (auto& r : n->own) queueStructure(*r);
  pendingViews_.push_back(n->weak);
}

void LayoutEngine::constraintsChanged(View& v) {
  forgetDepths();
  if (Node* n = nodeOf(&v)) {
    if (n->parked) spoil(n->parked);
    pendingViews_.push_back(n->weak);
  }
}

void LayoutEngine::contentChanged(View& v) {
  Node* n = nodeOf(&v);
  if (!n || !n->managed) return;
  if (n->parked) n->contentStale = true;  // read again when it comes back
  else pendingContent_.push_back(n->weak);
}

void LayoutEngine::viewDestroyed(View* v) {
  Node* n = nodeOf(v);
  if (!n) return;
  if (n->parked) spoil(n->parked);
  if (n->away) --awayCount_;
  for (auto* list : {&n->own, &n->internal})
    while (!list->empty()) destroy(*list->back());
  for (auto [r, use] : std::vector(n->users)) {
    r->touches.erase(std::remove_if(r->touches.begin(), r->touches.end(), [&](auto& t) { return t.first == n; }),
                     r->touches.end());
    queueStructure(*r);
    if (r->owner != n && !processing_)
      if (auto keep = r->owner->weak.lock())
        if (auto s = keep->superview()) s->setNeedsLayout();
  }
  managed_.erase(std::remove(managed_.begin(), managed_.end(), n), managed_.end());
  if (n->managed)
    for (auto var : n->var) solver_->forgetVariable(var);
  nodes_.erase(v);
}

void LayoutEngine::windowChanged(View& v) {
  Node* n = nodeOf(&v);
  if (!n) return;
  if (!v.window()) return queueAway(*n);
  if (n->away) bringBack(*n);
}

// Away ------------------------------------------------------------------------------------

void LayoutEngine::queueAway(Node& n) {
  if (n.queuedAway || n.away) return;
  n.queuedAway = true;
  pendingAway_.push_back(n.weak);
}

// Waits for a pass in a window, so that a view taken out and put back in one go keeps its rows.
void LayoutEngine::releaseAway() {
  if (pendingAway_.empty() || processing_ || applying_) return;
  auto list = std::move(pendingAway_);
  pendingAway_.clear();
  std::vector<Node*> released;
  for (auto& w : list) {
    auto v = w.lock();
    Node* n = v ? nodeOf(v.get()) : nullptr;
    if (!n) continue;
    n->queuedAway = false;
    if (n->away || v->window()) continue;
    n->away = true;
    ++awayCount_;
    released.push_back(n);
  }
  // Latest first: the rows added last come out of the tableau with the fewest pivots. Its frames
  // stay as solved; the stays start from them when it comes back.
  releasing_ = true;
  const bool parked = park(released);
  if (!parked)
    for (auto it = released.rbegin(); it != released.rend(); ++it)
      if ((*it)->managed) setManaged(**it, false);
  releasing_ = false;
  if (!parked) solver_->optimize();
  // Once the whole subtree is out, what its rows noted on each other is gone too.
  for (Node* n : released) n->users.shrink_to_fit();
  pendingAway_.shrink_to_fit();
}

void LayoutEngine::bringBack(Node& n) {
  if (n.parked) return unpark(n.parked);
  n.away = false;
  --awayCount_;
  pendingViews_.push_back(n.weak);  // the pass that places the returning view syncs it
}

void LayoutEngine::bringBackInside(View& root) {
  std::function<void(View&)> walk = [&](View& v) {
    for (auto& child : v.subviews()) {
      if (child->layoutTracked_)
        if (Node* n = nodeOf(child.get()); n && n->away) bringBack(*n);
      walk(*child);
    }
  };
  walk(root);
}

bool LayoutEngine::park(const std::vector<Node*>& released) {
  std::vector<Node*> nodes;
  for (Node* n : released)
    if (n->managed) nodes.push_back(n);
  if (nodes.empty()) return false;
  std::sort(nodes.begin(), nodes.end());
  auto inside = [&](const Node* n) { return n && std::binary_search(nodes.begin(), nodes.end(), n); };
  // Work waiting for a pass, or rows the solver refused: row by row is the sure way.
  for (auto* list : {&dirtyStructure_, &dirtyConstant_, &rejected_})
    for (Record* r : *list)
      if (!r->dead && inside(r->owner)) return false;
  for (auto* list : {&pendingViews_, &pendingContent_})
    for (auto& w : *list)
      if (auto v = w.lock(); v && inside(nodeOf(v.get()))) return false;
  // A refused row of the window that names one of them is tried again when they come back.
  for (Record* r : rejected_)
    for (auto [n, use] : r->touches)
      if ((use & kUseStatus) && inside(n)) n->usedOutside = true;
  std::vector<LinearSolver::Var> vars;
  vars.reserve(4 * nodes.size());
  for (Node* n : nodes) vars.insert(vars.end(), std::begin(n->var), std::end(n->var));
  // The solver refuses when a row in the window holds one of them.
  const uint32_t handle = solver_->park(vars);
  if (!handle) return false;
  for (Node* n : nodes) n->parked = handle;
  managed_.erase(std::remove_if(managed_.begin(), managed_.end(), [](Node* n) { return n->parked != 0; }), managed_.end());
  // Only the latest piece is kept, as a tab one switch away: the rows of an older one go, at
  // once, for nothing else holds them.
  std::vector<uint32_t> older;
  for (auto& [h, list] : parked_) older.push_back(h);
  for (uint32_t h : older) spoil(h);
  auto& list = parked_[handle];
  for (Node* n : released)
    if (n->parked == handle) list.push_back(n);  // in the order they went
  return true;
}

void LayoutEngine::unpark(uint32_t handle) {
  auto it = parked_.find(handle);
  if (it == parked_.end()) return;
  std::vector<Node*> nodes = std::move(it->second);
  parked_.erase(it);
  solver_->unpark(handle);
  for (Node* n : nodes) {
    n->parked = 0;
    if (n->away) {
      n->away = false;
      --awayCount_;
    }
    managed_.push_back(n);
    if (n->contentStale) {
      n->contentStale = false;
      pendingContent_.push_back(n->weak);
    }
  }
  // What outside refers to them takes their rows again, as when they are synced afresh.
  std::sort(nodes.begin(), nodes.end());
  std::vector<Record*> outside;
  for (Node* n : nodes) {
    if (!n->usedOutside) continue;
    n->usedOutside = false;
    for (auto [r, use] : n->users)
      if ((use & kUseStatus) && !std::binary_search(nodes.begin(), nodes.end(), r->owner)) outside.push_back(r);
  }
  for (Record* r : outside) {
    queueStructure(*r);
    relayoutOwner(*r);
  }
  // Part of the piece may still be out of the window: it goes again at the next pass.
  for (Node* n : nodes)
    if (!n->view->window()) queueAway(*n);
}

void LayoutEngine::spoil(uint32_t handle) {
  auto it = parked_.find(handle);
  if (it == parked_.end()) return;
  std::vector<Node*> nodes = std::move(it->second);
  parked_.erase(it);
  // Put back by the solver already when a change reached its rows: then they leave one by one.
  const bool dropped = solver_->dropParked(handle);
  for (Node* n : nodes) {
    n->parked = 0;
    n->contentStale = n->usedOutside = false;
    for (auto* list : {&n->own, &n->internal}) {
      while (!list->empty()) {
        Record& r = *list->back();
        if (r.inSolver && dropped) {
          r.inSolver = false;  // its rows went with the piece
          --installed_;
        }
        destroy(r);
      }
      list->shrink_to_fit();
    }
    if (!dropped)
      for (auto v : n->var) solver_->forgetVariable(v);
    n->managed = false;
    for (auto& st : n->stay) st = nullptr;
    for (int i = 0; i < 2; ++i) n->hug[i] = n->compress[i] = nullptr;
    n->heightWidth = -1;
  }
}

void LayoutEngine::constraintChanged(Constraint& c, bool structural) {
  if (structural) forgetDepths();
  auto it = records_.find(&c);
  if (it == records_.end()) return;
  structural ? queueStructure(*it->second) : queueConstant(*it->second);
}

namespace layout {

void frameChanged(View& view, unsigned change) {
  if (auto* e = LayoutEngine::existing()) e->frameChanged(view, change);
}
void hierarchyChanged(View& view) {
  if (auto* e = LayoutEngine::existing()) e->hierarchyChanged(view);
}
void constraintsChanged(View& view) {
  if (auto* e = LayoutEngine::existing()) e->constraintsChanged(view);
}
void contentChanged(View& view) {
  if (auto* e = LayoutEngine::existing()) e->contentChanged(view);
}
void viewDestroyed(View* view) {
  if (auto* e = LayoutEngine::existing()) e->viewDestroyed(view);
}
void windowChanged(View& view) {
  if (auto* e = LayoutEngine::existing()) e->windowChanged(view);
}
void constraintChanged(Constraint& c, bool structural) {
  if (auto* e = LayoutEngine::existing()) e->constraintChanged(c, structural);
}

}  // namespace layout
}  // namespace ui
