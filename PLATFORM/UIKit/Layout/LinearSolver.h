#pragma once
// An incremental simplex solver for linear equalities and inequalities with strengths, of the
// Cassowary kind: required constraints always hold, the others are satisfied as well as their
// weights allow (a weighted sum of errors is minimised). Constraints are added, removed and
// have their constants changed one at a time, each from the previous optimum, so a layout that
// changes a little is solved again in a few pivots. Plain value, used from one thread.

#include <cstdint>
#include <unordered_map>
#include <utility>
#include <vector>

namespace ui {

class LinearSolver {
 public:
  using Var = uint32_t;
  enum class Relation { Equal, LessOrEqual, GreaterOrEqual };
  // Below this a constraint is required.
  static constexpr double kRequired = -1;

  // `terms` · vars + constant, compared with 0.
  struct Expression {
    std::vector<std::pair<Var, double>> terms;
    double constant = 0;
  };
  // What a constraint left in the tableau: its marker and, for non-required ones, the error.
  struct Tag {
    uint32_t marker = 0, other = 0;
    double markerSign = 0;  // the marker's coefficient in the constraint's first row
    double strength = 0;
  };

  LinearSolver();
  ~LinearSolver();
  LinearSolver(const LinearSolver&) = delete;
  LinearSolver& operator=(const LinearSolver&) = delete;

  Var newVariable();
  // The caller no longer uses `v` (its constraints are gone): it no longer ties its rows to others.
  void forgetVariable(Var v);
  double value(Var v) const;

  // False (and nothing added) when a required constraint cannot hold with the others.
  bool add(const Expression& e, Relation r, double strength, Tag* tag);
  // `optimizeNow` false leaves the tableau feasible but not optimal, for a batch of removals that
  // ends with optimize().
  void remove(const Tag& tag, bool optimizeNow = true);
  void optimize();
  // The constraint's expression constant moves by `delta`; call resolve() after a batch.
  void shiftConstant(const Tag& tag, double delta);
  // Restores feasibility after constant shifts; false when required constraints now clash.
  bool resolve();

  size_t rowCount() const { return basics_.size(); }
  // Symbols ever made and not yet compacted away (variables, slacks, errors, markers).
  size_t symbolCount() const { return kinds_.size(); }

  // Drops what no one can reach any more and renumbers the rest in their old order, so every
  // later choice falls as it would have. `keep` lists the variables and tag symbols the caller
  // still holds; a variable it no longer holds loses its row. Returns the new number of each old
  // symbol (0: gone); the caller renumbers what it holds with it. Values stay as they were.
  std::vector<uint32_t> compact(const std::vector<uint32_t>& keep);
  // Moves whenever a value may have changed.
  uint64_t version() const { return version_; }

  // Sets aside, without a pivot, the rows of `vars` when no constraint ever tied them to a variable
  // in use outside them. Returns a handle (0, and nothing done, when one was). Its rows stay as
  // solved: no change elsewhere can reach them, and at an optimum no later choice picks their
  // symbols. A constraint added, removed or moved on them puts them back first.
  uint32_t park(const std::vector<Var>& vars);
  // Puts a parked part back as it was. False when it was already back.
  bool unpark(uint32_t handle);
  // Forgets a parked part: its rows go and its variables are forgotten. False when it was back.
  bool dropParked(uint32_t handle);

 private:
  enum class Kind : uint8_t { Invalid, External, Slack, Error, Dummy };
  struct Row;

  uint32_t newSymbol(Kind k);
  // Symbols that ever shared a row are one group: rows never mix groups.
  uint32_t groupOf(uint32_t s);
  void join(uint32_t a, uint32_t b);
  void regroup();
  void unparkGroupOf(uint32_t s);
  Kind kind(uint32_t s) const { return kinds_[s]; }
  Row* rowOf(uint32_t s) const { return s < rows_.size() ? rows_[s] : nullptr; }
  void setRow(uint32_t s, Row* r);
  Row* takeRow(uint32_t s);
  void noteCells(uint32_t basic, const Row& r);
  template <class F>
  void forRowsWith(uint32_t s, F&& f);

  Row* createRow(const Expression& e, Relation r, double strength, Tag* tag);
  uint32_t chooseSubject(const Row& row, const Tag& tag) const;
  bool allDummies(const Row& row) const;
  bool addWithArtificial(Row* row);
  void substitute(uint32_t s, const Row& row);
  void optimize(Row& objective);
  bool dualOptimize();
  uint32_t enteringSymbol(const Row& objective) const;
  uint32_t dualEnteringSymbol(const Row& row) const;
  uint32_t leavingRow(uint32_t entering);
  uint32_t markerLeavingRow(uint32_t marker);
  uint32_t anyPivotable(const Row& row) const;
  void removeMarkerEffects(uint32_t marker, double strength);
  void pivot(uint32_t leaving, uint32_t entering);

  std::vector<Kind> kinds_;
  std::vector<Row*> rows_;                  // by basic symbol
  std::vector<uint32_t> basics_;            // symbols that have a row
  std::vector<uint32_t> basicAt_;           // position in basics_
  std::vector<std::vector<uint32_t>> cols_;  // rows that may hold a symbol (checked on use)
  std::vector<uint32_t> infeasible_;
  std::vector<uint32_t> group_;      // union-find parent
  std::vector<uint32_t> inUse_;      // at a group's root: its variables not forgotten
  std::vector<char> forgotten_;
  // A parked part: its variables and their groups.
  struct Parked {
    std::vector<uint32_t> vars, groups;
  };
  std::unordered_map<uint32_t, Parked> parked_;
  std::unordered_map<uint32_t, uint32_t> parkedGroups_;  // root: handle
  std::vector<uint32_t> counts_;                         // park's, zero between calls
  uint32_t nextParked_ = 1;
  Row* objective_;
  Row* artificial_ = nullptr;
  uint64_t version_ = 0;
};

}  // namespace ui
