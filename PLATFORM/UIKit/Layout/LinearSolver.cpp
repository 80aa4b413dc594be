#include "UIKit/Layout/LinearSolver.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace ui {
namespace {

constexpr double kEpsilon = 1.0e-8;
bool nearZero(double v) { return std::abs(v) < kEpsilon; }

}  // namespace

// basic = constant + Σ coefficient · symbol, cells sorted by symbol.
struct LinearSolver::Row {
  std::vector<std::pair<uint32_t, double>> cells;
  double constant = 0;

  double coefficientFor(uint32_t s) const {
    auto it = std::lower_bound(cells.begin(), cells.end(), s, [](auto& c, uint32_t k) { return c.first < k; });
    return it != cells.end() && it->first == s ? it->second : 0.0;
  }
  // True when the symbol is new to the row.
  bool insert(uint32_t s, double coefficient) {
    auto it = std::lower_bound(cells.begin(), cells.end(), s, [](auto& c, uint32_t k) { return c.first < k; });
    if (it != cells.end() && it->first == s) {
      it->second += coefficient;
      if (nearZero(it->second)) cells.erase(it);
      return false;
    }
    if (nearZero(coefficient)) return false;
    cells.insert(it, {s, coefficient});
    return true;
  }
  void remove(uint32_t s) {
    auto it = std::lower_bound(cells.begin(), cells.end(), s, [](auto& c, uint32_t k) { return c.first < k; });
    if (it != cells.end() && it->first == s) cells.erase(it);
  }
  void reverseSign() {
    constant = -constant;
    for (auto& c : cells) c.second = -c.second;
  }
  // From `basic = …` with `s` in it to `s = …` (basic joins the cells when it is valid).
  void solveFor(uint32_t s) {
    double coefficient = -1.0 / coefficientFor(s);
    remove(s);
    constant *= coefficient;
    for (auto& c : cells) c.second *= coefficient;
  }
  void solveFor(uint32_t lhs, uint32_t rhs) {
    insert(lhs, -1.0);
    solveFor(rhs);
  }
};

LinearSolver::LinearSolver() : objective_(new Row) {
  kinds_.push_back(Kind::Invalid);  // symbol 0 means none
  rows_.push_back(nullptr);
  basicAt_.push_back(0);
  cols_.emplace_back();
  group_.push_back(0);
  inUse_.push_back(0);
  forgotten_.push_back(0);
}

LinearSolver::~LinearSolver() {
  for (Row* r : rows_) delete r;
  delete objective_;
  delete artificial_;
}

uint32_t LinearSolver::newSymbol(Kind k) {
  kinds_.push_back(k);
  rows_.push_back(nullptr);
  basicAt_.push_back(0);
  cols_.emplace_back();
  const auto s = uint32_t(kinds_.size() - 1);
  group_.push_back(s);
  inUse_.push_back(k == Kind::External ? 1 : 0);
  forgotten_.push_back(0);
  return s;
}

LinearSolver::Var LinearSolver::newVariable() { return newSymbol(Kind::External); }

void LinearSolver::forgetVariable(Var v) {
  if (!v || v >= kinds_.size() || kind(v) != Kind::External || forgotten_[v]) return;
  forgotten_[v] = 1;
  --inUse_[groupOf(v)];
}

uint32_t LinearSolver::groupOf(uint32_t s) {
  while (group_[s] != s) s = group_[s] = group_[group_[s]];
  return s;
}

void LinearSolver::join(uint32_t a, uint32_t b) {
  a = groupOf(a), b = groupOf(b);
  if (a == b) return;
  if (a > b) std::swap(a, b);
  group_[b] = a;
  inUse_[a] += inUse_[b];
}

void LinearSolver::unparkGroupOf(uint32_t s) {
  if (parkedGroups_.empty() || !s || s >= group_.size()) return;
  if (auto it = parkedGroups_.find(groupOf(s)); it != parkedGroups_.end()) unpark(it->second);
}

double LinearSolver::value(Var v) const {
  Row* r = rowOf(v);
  return r ? r->constant : 0.0;
}

void LinearSolver::noteCells(uint32_t basic, const Row& r) {
  for (auto& c : r.cells) cols_[c.first].push_back(basic);
}

void LinearSolver::setRow(uint32_t s, Row* r) {
  rows_[s] = r;
  basicAt_[s] = uint32_t(basics_.size());
  basics_.push_back(s);
  noteCells(s, *r);
}

LinearSolver::Row* LinearSolver::takeRow(uint32_t s) {
  Row* r = rows_[s];
  rows_[s] = nullptr;
  uint32_t at = basicAt_[s], last = basics_.back();
  basics_[at] = last;
  basicAt_[last] = at;
  basics_.pop_back();
  return r;
}

// Calls f(basic, row) for each row holding `s`; the candidate list is pruned as it goes.
template <class F>
void LinearSolver::forRowsWith(uint32_t s, F&& f) {
  std::vector<uint32_t> candidates;
  candidates.swap(cols_[s]);
  std::sort(candidates.begin(), candidates.end());
  candidates.erase(std::unique(candidates.begin(), candidates.end()), candidates.end());
  std::vector<uint32_t> keep;
  for (uint32_t basic : candidates) {
    Row* r = rowOf(basic);
    if (!r || r->coefficientFor(s) == 0.0) continue;
    keep.push_back(basic);
  }
  cols_[s] = keep;
  for (uint32_t basic : keep) {
    Row* r = rowOf(basic);
    if (r && r->coefficientFor(s) != 0.0) f(basic, *r);
  }
}

LinearSolver::Row* LinearSolver::createRow(const Expression& e, Relation rel, double strength, Tag* tag) {
  auto* row = new Row;
  row->constant = e.constant;
  for (auto [v, coefficient] : e.terms) {
    if (nearZero(coefficient)) continue;
    if (Row* basic = rowOf(v)) {
      row->constant += basic->constant * coefficient;
      for (auto& c : basic->cells) row->insert(c.first, c.second * coefficient);
    } else {
      row->insert(v, coefficient);
    }
  }
  const bool required = strength == kRequired;
  *tag = {};
  tag->strength = strength;
  if (rel != Relation::Equal) {
    double coefficient = rel == Relation::LessOrEqual ? 1.0 : -1.0;
    uint32_t slack = newSymbol(Kind::Slack);
    tag->marker = slack;
    tag->markerSign = coefficient;
    row->insert(slack, coefficient);
    if (!required) {
      uint32_t error = newSymbol(Kind::Error);
      tag->other = error;
      row->insert(error, -coefficient);
      objective_->insert(error, strength);
    }
  } else if (!required) {
    uint32_t plus = newSymbol(Kind::Error), minus = newSymbol(Kind::Error);
    tag->marker = plus;
    tag->other = minus;
    tag->markerSign = -1.0;
    row->insert(plus, -1.0);
    row->insert(minus, 1.0);
    objective_->insert(plus, strength);
    objective_->insert(minus, strength);
  } else {
    uint32_t dummy = newSymbol(Kind::Dummy);
    tag->marker = dummy;
    tag->markerSign = 1.0;
    row->insert(dummy, 1.0);
  }
  if (row->constant < 0.0) row->reverseSign();
  return row;
}

uint32_t LinearSolver::chooseSubject(const Row& row, const Tag& tag) const {
  for (auto& c : row.cells)
    if (kind(c.first) == Kind::External) return c.first;
  for (uint32_t s : {tag.marker, tag.other})
    if (s && (kind(s) == Kind::Slack || kind(s) == Kind::Error) && row.coefficientFor(s) < 0.0) return s;
  return 0;
}

bool LinearSolver::allDummies(const Row& row) const {
  for (auto& c : row.cells)
    if (kind(c.first) != Kind::Dummy) return false;
  return true;
}

bool LinearSolver::add(const Expression& e, Relation rel, double strength, Tag* tag) {
  ++version_;
  for (auto& term : e.terms) unparkGroupOf(term.first);
  Row* row = createRow(e, rel, strength, tag);
  for (auto& c : row->cells) join(row->cells.front().first, c.first);
  uint32_t subject = chooseSubject(*row, *tag);
  if (!subject && allDummies(*row)) {
    if (!nearZero(row->constant)) {
      delete row;
      *tag = {};
      return false;
    }
    subject = tag->marker;
  }
  if (!subject) {
    if (!addWithArtificial(row)) {
      remove(*tag);
      *tag = {};
      return false;
    }
  } else {
    row->solveFor(subject);
    substitute(subject, *row);
    setRow(subject, row);
  }
  optimize(*objective_);
  return true;
}

bool LinearSolver::addWithArtificial(Row* row) {
  uint32_t art = newSymbol(Kind::Slack);
  if (!row->cells.empty()) join(art, row->cells.front().first);
  setRow(art, new Row(*row));
  artificial_ = new Row(*row);
  optimize(*artificial_);
  bool success = nearZero(artificial_->constant);
  delete artificial_;
  artificial_ = nullptr;
  delete row;
  if (Row* r = rowOf(art)) {
    takeRow(art);
    if (r->cells.empty()) {
      delete r;
      return success;
    }
    uint32_t entering = anyPivotable(*r);
    if (!entering) {
      delete r;
      return false;
    }
    r->solveFor(art, entering);
    substitute(entering, *r);
    setRow(entering, r);
  }
  forRowsWith(art, [&](uint32_t, Row& r) { r.remove(art); });
  objective_->remove(art);
  return success;
}

uint32_t LinearSolver::anyPivotable(const Row& row) const {
  for (auto& c : row.cells)
    if (kind(c.first) == Kind::Slack || kind(c.first) == Kind::Error) return c.first;
  return 0;
}

void LinearSolver::substitute(uint32_t s, const Row& with) {
  forRowsWith(s, [&](uint32_t basic, Row& r) {
    double coefficient = r.coefficientFor(s);
    r.remove(s);
    r.constant += with.constant * coefficient;
    for (auto& c : with.cells)
      if (r.insert(c.first, c.second * coefficient)) cols_[c.first].push_back(basic);
    if (kind(basic) != Kind::External && r.constant < 0.0) infeasible_.push_back(basic);
  });
  for (Row* obj : {objective_, artificial_}) {
    if (!obj) continue;
    double coefficient = obj->coefficientFor(s);
    if (coefficient == 0.0) continue;
    obj->remove(s);
    obj->constant += with.constant * coefficient;
    for (auto& c : with.cells) obj->insert(c.first, c.second * coefficient);
  }
}

void LinearSolver::pivot(uint32_t leaving, uint32_t entering) {
  ++version_;
  Row* row = takeRow(leaving);
  row->solveFor(leaving, entering);
  substitute(entering, *row);
  setRow(entering, row);
}

void LinearSolver::optimize(Row& objective) {
  for (int guard = 0; guard < 100000; ++guard) {
    uint32_t entering = enteringSymbol(objective);
    if (!entering) return;
    uint32_t leaving = leavingRow(entering);
    if (!leaving) return;  // only rounding can leave a free direction: stop where we are
    pivot(leaving, entering);
  }
}

bool LinearSolver::dualOptimize() {
  while (!infeasible_.empty()) {
    uint32_t leaving = infeasible_.back();
    infeasible_.pop_back();
    Row* r = rowOf(leaving);
    if (!r || nearZero(r->constant) || r->constant >= 0.0) continue;
    uint32_t entering = dualEnteringSymbol(*r);
    if (!entering) {
      infeasible_.clear();
      return false;
    }
    pivot(leaving, entering);
  }
  return true;
}

bool LinearSolver::resolve() { return dualOptimize(); }

uint32_t LinearSolver::enteringSymbol(const Row& objective) const {
  for (auto& c : objective.cells)
    if (c.second < -kEpsilon && kind(c.first) != Kind::Dummy) return c.first;
  return 0;
}

uint32_t LinearSolver::dualEnteringSymbol(const Row& row) const {
  uint32_t entering = 0;
  double ratio = std::numeric_limits<double>::max();
  for (auto& c : row.cells) {
    if (c.second > 0.0 && kind(c.first) != Kind::Dummy) {
      double r = objective_->coefficientFor(c.first) / c.second;
      if (r < ratio) ratio = r, entering = c.first;
    }
  }
  return entering;
}

uint32_t LinearSolver::leavingRow(uint32_t entering) {
  double ratio = std::numeric_limits<double>::max();
  uint32_t found = 0;
  forRowsWith(entering, [&](uint32_t basic, Row& r) {
    if (kind(basic) == Kind::External) return;
    double c = r.coefficientFor(entering);
    if (c < 0.0) {
      double rr = -r.constant / c;
      if (rr < ratio || (rr == ratio && basic < found)) ratio = rr, found = basic;
    }
  });
  return found;
}

uint32_t LinearSolver::markerLeavingRow(uint32_t marker) {
  double r1 = std::numeric_limits<double>::max(), r2 = r1;
  uint32_t first = 0, second = 0, third = 0;
  forRowsWith(marker, [&](uint32_t basic, Row& r) {
    double c = r.coefficientFor(marker);
    if (kind(basic) == Kind::External) {
      if (!third || basic < third) third = basic;
    } else if (c < 0.0) {
      double rr = -r.constant / c;
      if (rr < r1) r1 = rr, first = basic;
    } else {
      double rr = r.constant / c;
      if (rr < r2) r2 = rr, second = basic;
    }
  });
  return first ? first : second ? second : third;
}

void LinearSolver::removeMarkerEffects(uint32_t marker, double strength) {
  if (Row* r = rowOf(marker)) {
    objective_->constant -= r->constant * strength;
    for (auto& c : r->cells) objective_->insert(c.first, -c.second * strength);
  } else {
    objective_->insert(marker, -strength);
  }
}

void LinearSolver::remove(const Tag& tag, bool optimizeNow) {
  if (!tag.marker) return;
  unparkGroupOf(tag.marker);
  if (tag.strength != kRequired) {
    for (uint32_t s : {tag.marker, tag.other})
      if (s && kind(s) == Kind::Error) removeMarkerEffects(s, tag.strength);
  }
  if (rowOf(tag.marker)) {
    delete takeRow(tag.marker);
  } else if (uint32_t leaving = markerLeavingRow(tag.marker)) {
    Row* row = takeRow(leaving);
    row->solveFor(leaving, tag.marker);
    substitute(tag.marker, *row);
    delete row;
  }
  // Error symbols left as parameters no longer count.
  for (uint32_t s : {tag.marker, tag.other}) {
    if (!s) continue;
    if (rowOf(s)) delete takeRow(s);
    objective_->remove(s);
  }
  if (optimizeNow) optimize(*objective_);
}

void LinearSolver::optimize() { optimize(*objective_); }

void LinearSolver::shiftConstant(const Tag& tag, double delta) {
  if (!tag.marker || delta == 0.0) return;
  unparkGroupOf(tag.marker);
  ++version_;
  // Equivalent to moving the marker by delta / sign in the constraint's own row.
  double shift = delta / tag.markerSign;
  if (Row* r = rowOf(tag.marker)) {
    r->constant -= shift;
    if (r->constant < 0.0) infeasible_.push_back(tag.marker);
    return;
  }
  forRowsWith(tag.marker, [&](uint32_t basic, Row& r) {
    r.constant += r.coefficientFor(tag.marker) * shift;
    if (kind(basic) != Kind::External && r.constant < 0.0) infeasible_.push_back(basic);
  });
}

std::vector<uint32_t> LinearSolver::compact(const std::vector<uint32_t>& keep) {
  const size_t count = kinds_.size();
  std::vector<char> held(count, 0);
  for (uint32_t s : keep)
    if (s < count) held[s] = 1;
  // A variable no one holds is free: its row defines it alone and can go.
  for (size_t at = 0; at < basics_.size();) {
    const uint32_t s = basics_[at];
    if (kind(s) == Kind::External && !held[s]) {
      delete takeRow(s);
    } else {
      ++at;
    }
  }
  std::vector<char> live(held);
  live[0] = 1;
  for (uint32_t s : basics_) {
    live[s] = 1;
    for (auto& c : rows_[s]->cells) live[c.first] = 1;
  }
  for (auto& c : objective_->cells) live[c.first] = 1;

  std::vector<uint32_t> renumber(count, 0);
  uint32_t next = 0;
  for (size_t s = 0; s < count; ++s)
    if (live[s]) renumber[s] = next++;

  std::vector<Kind> kinds(next);
  std::vector<Row*> rows(next, nullptr);
  std::vector<uint32_t> basicAt(next, 0);
  std::vector<std::vector<uint32_t>> cols(next);
  for (size_t s = 0; s < count; ++s) {
    if (!live[s]) continue;
    const uint32_t n = renumber[s];
    kinds[n] = kinds_[s];
    rows[n] = rows_[s];
    basicAt[n] = basicAt_[s];
    for (uint32_t basic : cols_[s])
      if (basic < count && live[basic] && rows_[basic]) cols[n].push_back(renumber[basic]);
  }
  // Increasing renumbering keeps every row's cells sorted.
  auto renumberRow = [&](Row& r) {
    for (auto& c : r.cells) c.first = renumber[c.first];
  };
  for (Row* r : rows)
    if (r) renumberRow(*r);
  renumberRow(*objective_);
  for (auto& s : basics_) s = renumber[s];
  std::vector<uint32_t> infeasible;
  for (uint32_t s : infeasible_)
    if (s < count && live[s] && rows_[s]) infeasible.push_back(renumber[s]);

  // What is parked keeps its variables (the caller holds them) and takes the new numbers.
  for (auto& [handle, part] : parked_) {
    for (auto& v : part.vars) v = renumber[v];
  }
  std::vector<char> forgotten(next, 0);
  for (size_t s = 0; s < count; ++s)
    if (live[s]) forgotten[renumber[s]] = forgotten_[s];

  kinds_ = std::move(kinds);
  rows_ = std::move(rows);
  basicAt_ = std::move(basicAt);
  cols_ = std::move(cols);
  infeasible_ = std::move(infeasible);
  forgotten_ = std::move(forgotten);
  regroup();
  return renumber;
}

// Groups from the rows there are now: ties of constraints long gone no longer count.
void LinearSolver::regroup() {
  const size_t count = kinds_.size();
  group_.resize(count);
  inUse_.assign(count, 0);
  for (size_t s = 0; s < count; ++s) {
    group_[s] = uint32_t(s);
    inUse_[s] = kinds_[s] == Kind::External && !forgotten_[s];
  }
  for (uint32_t basic : basics_)
    for (auto& c : rows_[basic]->cells) join(basic, c.first);
  parkedGroups_.clear();
  for (auto& [handle, part] : parked_) {
    part.groups.clear();
    for (uint32_t v : part.vars)
      if (parkedGroups_.emplace(groupOf(v), handle).second) part.groups.push_back(groupOf(v));
  }
}

uint32_t LinearSolver::park(const std::vector<Var>& vars) {
  if (artificial_) return 0;
  optimize(*objective_);  // so that nothing of the part is worth choosing while it is away
  // Every variable in use in the groups of `vars` must be one of them.
  auto& counts = counts_;
  counts.resize(kinds_.size(), 0);
  Parked part;
  for (Var v : vars) {
    if (!v || v >= kinds_.size() || kind(v) != Kind::External || forgotten_[v]) continue;
    const uint32_t g = groupOf(v);
    if (!counts[g]++) part.groups.push_back(g);
  }
  auto inside = [&](uint32_t s) { return counts[groupOf(s)] != 0; };
  bool apart = !part.groups.empty();
  for (uint32_t g : part.groups) apart = apart && counts[g] == inUse_[g] && !parkedGroups_.count(g);
  for (uint32_t s : infeasible_)
    if (Row* r = rowOf(s); apart && r && r->constant < 0.0 && inside(s)) apart = false;  // waiting for the dual pass
  if (!apart) {
    for (uint32_t g : part.groups) counts[g] = 0;
    return 0;
  }
  part.vars = vars;
  const uint32_t handle = nextParked_++;
  for (uint32_t g : part.groups) {
    parkedGroups_[g] = handle;
    counts[g] = 0;
  }
  parked_.emplace(handle, std::move(part));
  return handle;
}

bool LinearSolver::unpark(uint32_t handle) {
  auto it = parked_.find(handle);
  if (it == parked_.end()) return false;
  for (uint32_t g : it->second.groups) parkedGroups_.erase(g);
  parked_.erase(it);
  return true;
}

bool LinearSolver::dropParked(uint32_t handle) {
  auto it = parked_.find(handle);
  if (it == parked_.end()) return false;
  ++version_;
  std::vector<char> gone(kinds_.size(), 0);
  for (uint32_t g : it->second.groups) {
    parkedGroups_.erase(g);
    gone[g] = 1;
  }
  for (uint32_t v : it->second.vars)
    if (!forgotten_[v]) forgotten_[v] = 1, --inUse_[groupOf(v)];
  auto& cells = objective_->cells;
  cells.erase(std::remove_if(cells.begin(), cells.end(), [&](auto& c) { return gone[groupOf(c.first)] != 0; }), cells.end());
  for (size_t at = 0; at < basics_.size();) {
    const uint32_t s = basics_[at];
    if (gone[groupOf(s)]) {
      std::vector<uint32_t>().swap(cols_[s]);
      delete takeRow(s);
    } else {
      ++at;
    }
  }
  parked_.erase(it);
  return true;
}

}  // namespace ui
