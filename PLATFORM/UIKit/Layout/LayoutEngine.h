#pragma once
// Keeps every constraint of the running program in one incremental linear solver: each
// constrained view has four variables (its layout rectangle in its superview's bounds), each
// constraint one row, and content sizes, hugging and compression resistance weighted rows. A
// layout pass brings in what changed since the last one (added or removed constraints, new
// constants, moved anchors, new content sizes), solves from the previous optimum, gives
// wrapping text its width before its height, and sets the frames that moved. Views that are not
// constrained stay inputs. A scratch engine measures fitting sizes without moving anything.
// A subtree out of the window (a hidden tab, a covered screen) gives its rows back at the next
// pass in a window and comes back in, from the frames it kept, when it returns or is laid out.
// When nothing in the window refers to it, the latest subtree put away keeps its rows aside in
// one piece, solved, and comes back to them; anything that reaches it while away (a moved frame,
// a new constant, new constraints, its end) or a later piece lets it go, and it comes back row by
// row. Main thread only.

#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Layout/LinearSolver.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

namespace ui {

class View;
class Constraint;

class LayoutEngine {
 public:
  // The one engine of the main thread.
  static LayoutEngine& shared();
  // Null unless shared() was made: hooks ask this so that programs without constraints pay nothing.
  static LayoutEngine* existing();

  LayoutEngine();
  ~LayoutEngine();
  LayoutEngine(const LayoutEngine&) = delete;
  LayoutEngine& operator=(const LayoutEngine&) = delete;

  // Brings `parent`'s constrained subviews in, solves and places every constrained view that moved.
  void layout(View& parent);
  // The size `view` takes from the constraints inside it with one side given; nothing when its
  // subviews do not decide the other side.
  static std::optional<double> fittingExtent(View& view, bool horizontal, double otherSide);

  // The solver's symbols now: what a long session's churn of views leaves behind.
  size_t solverSymbolCount() const { return solver_->symbolCount(); }
  // Whether `view`'s rectangle is a variable of the solver now.
  bool isSolving(const View& view) const;

  // Hooks (LayoutHooks.h) ------------------------------------------------------------------
  void frameChanged(View& view, unsigned change);
  void hierarchyChanged(View& view);
  void constraintsChanged(View& view);
  void contentChanged(View& view);
  void viewDestroyed(View* view);
  void windowChanged(View& view);
  void constraintChanged(Constraint& c, bool structural);

 private:
  struct Node;
  struct Record;
  enum Use : uint8_t { kUseMoved = 1, kUseResized = 2, kUseOrigin = 4, kUseHierarchy = 8, kUseStatus = 16 };
  struct Expr;

  Node* nodeOf(const View* v) const;
  Node& ensureNode(View& v);
  bool shouldManage(const View& v) const;
  void syncView(View& v);
  void setManaged(Node& n, bool managed);
  void syncConstraints(Node& n);
  void refreshContent(Node& n);
  void buildContent(Node& n);
  int dependencyDepth(const View& v) const;
  void forgetDepths();
  // Out of the window: rows go, frames stay. Back: synced afresh at the next pass.
  void queueAway(Node& n);
  void releaseAway();
  void bringBack(Node& n);
  void bringBackInside(View& root);
  // The released nodes in one piece, when their rows are theirs alone; false: nothing done.
  bool park(const std::vector<Node*>& released);
  void unpark(uint32_t handle);
  // What reached a parked piece: its rows are dropped and its nodes wait, away, for a sync.
  void spoil(uint32_t handle);

  Record& newRecord(Node& owner, int kind);
  // A row of the engine's own (stays, sizes, content, fitting), installed at once.
  Record& addInternal(Node& n, int kind, int index, double value, int relation, double strength);
  bool build(Record& r, Expr& out);
  void install(Record& r);
  void uninstall(Record& r);
  void destroy(Record& r);
  void touch(Record& r, Node& n, uint8_t use);
  void untouchAll(Record& r);
  void queueStructure(Record& r);
  void queueConstant(Record& r);
  void relayoutOwner(Record& r);
  void users(Node& n, uint8_t use, bool structural);

  void processDirty();
  void finish();
  bool measureWrapping();
  void apply();
  void rebuildSolver();
  // Renumbers the solver's symbols once the dead ones (of removed constraints and views that
  // went) outnumber the living, so a long session's solver stays the size of what is on hand.
  void compactSolverIfWorthIt();

  // Expression pieces.
  void attrOf(Record& r, View& v, int attr, double scale, Expr& e);
  void boundsAttrOf(Record& r, View& s, int attr, double scale, Expr& e);
  bool offsetTo(Record& r, View& from, const View& to, double scale, Expr& e);

  bool shared_ = false;
  View* fitRoot_ = nullptr;  // scratch engines: the measured view
  bool applying_ = false;
  bool processing_ = false;
  bool retouching_ = false;
  bool releasing_ = false;
  std::unique_ptr<LinearSolver> solver_;
  std::unordered_map<const View*, std::unique_ptr<Node>> nodes_;
  std::unordered_map<const Constraint*, Record*> records_;
  std::vector<Node*> managed_;
  std::vector<Record*> dirtyStructure_, dirtyConstant_, rejected_;
  std::vector<std::weak_ptr<View>> pendingViews_, pendingContent_, pendingAway_;
  std::vector<std::unique_ptr<Record>> graveyard_;
  uint64_t appliedVersion_ = ~uint64_t(0), measuredVersion_ = ~uint64_t(0);
  mutable std::unordered_map<const View*, int> depths_;  // dependencyDepth's, for one pass
  mutable bool depthsExact_ = true;
  size_t installed_ = 0;     // records in the solver
  size_t awayCount_ = 0;     // nodes whose views are out of the window
  std::unordered_map<uint32_t, std::vector<Node*>> parked_;  // by the solver's handle
};

}  // namespace ui
