#pragma once
// The view tree as the audit sees it: every view that is on screen, in the order it is drawn,
// with its place in window coordinates and the part of it that its clipping ancestors and the
// window let show. Views under a full-window layer drawn later (a screen, a dimmed modal
// background, a screen whose bar and page together fill the window) are left out: nothing of
// them is seen. Main thread only; built for one audit.

#include "UIKit/Audit/ScreenAudit.h"
#include "UIKit/Drawing/Geometry.h"

#include <string>
#include <vector>

namespace ui {

class ScrollView;
class View;

struct AuditedView {
  View* view = nullptr;
  Rect frame;            // the bounds in window coordinates
  Rect visible;          // what of `frame` its clipping ancestors and the window leave showing
  size_t subtreeEnd = 0;  // the index past this view's last descendant in the list
  bool interactive = false;  // it and every ancestor take touches
  bool draws = false;        // it paints something of its own (a fill, a border, text, a picture)
  // The nearest clipping ancestor when it is a low scroll view scrolling sideways: a strip of items.
  const ScrollView* strip = nullptr;
  bool clippedByScroll = false;  // the clip that cuts it is a scrolling view's
  // Wholly under a backdrop drawn later that dims the page and takes its touches (an unfolded
  // panel's, a sheet's that leaves the bars uncovered): the page waits behind the layer.
  bool dimmed = false;
};

class AuditTree {
 public:
  explicit AuditTree(View& root);
  const std::vector<AuditedView>& views() const { return views_; }
  // Index of the first view drawn above the last full-window layer (everything before is hidden).
  size_t firstShown() const { return firstShown_; }
  Rect windowBounds() const { return window_; }
  bool isDescendant(size_t index, size_t ofIndex) const {
    return index > ofIndex && index < views_[ofIndex].subtreeEnd;
  }

 private:
  struct Clip {
    Rect rect;
    bool scroll;
    const ScrollView* strip;
  };
  void walk(View& view, const Clip& clip, bool interactive);
  void markDimmed();
  bool opaquePiecesCoverWindow(size_t index) const;

  std::vector<AuditedView> views_;
  size_t firstShown_ = 0;
  Rect window_;
};

// A view's class for a finding, namespaces left out.
std::string auditClassName(const View& view);
// What a finding names a view by: its text, title, placeholder or accessibility label.
std::string auditText(const View& view);
AuditFinding makeFinding(AuditKind kind, const AuditedView& v, std::string figure);

}  // namespace ui
