#pragma once
// The reach of small controls: a tappable control (a control, or a view with a tap recognizer)
// smaller than 44 × 44 points takes touches beside it as far as its frame grown to that size about
// its centre (slid inward where the window, a scrolling ancestor or a neighbour cuts one side),
// clipped to them, and short of the other views that take touches (two small neighbours split the
// room between them; a large tap target spares its edge). A touch there that lands on nothing else
// taking touches goes to the control. Hit testing and the screen audit both measure it here. Built
// from a tree as it stands, for one touch or one audit; main thread only.

#include "UIKit/Drawing/Geometry.h"
#include "UIKit/UIKitForward.h"

#include <memory>
#include <vector>

namespace ui {

inline constexpr double kSmallestTouchTarget = 44;

class TouchAreas {
 public:
  // `root` is the window (or the view standing for one); areas are in its coordinates.
  explicit TouchAreas(View& root);
  TouchAreas(const TouchAreas&) = delete;
  TouchAreas& operator=(const TouchAreas&) = delete;

  // Where `view` takes touches: its frame, grown for a small control; empty when no touch reaches it.
  Rect areaOf(const View& view) const;
  // The small control that a touch at `p` goes to when ordinary hit testing found `hit` there and
  // `hit` is not itself a control; empty when none reaches that far.
  std::shared_ptr<View> widenedHit(Point p, const std::shared_ptr<View>& hit) const;

 private:
  struct Entry {
    View* view = nullptr;
    Rect frame{};   // in root coordinates
    Rect clip{};    // what the clipping ancestors and the window leave of the root's plane
    Rect room{};    // where its area may reach
    size_t subtreeEnd = 0;
    bool receives = false;      // hit testing may stop at it
    bool takesTouches = false;  // a control or a tap target, reachable by hit testing
    bool cuts = false;          // stops a small neighbour's growth (shown controls and tap targets)
    bool small = false;         // grows toward the smallest touch target
    Rect reach{};               // the farthest its area may reach, for small ones
    Rect alone{};               // its reach as gaps split evenly leave it, for small ones
    Rect area{};                // the grown area, for small ones
  };
  // Which way along which axis a control needs room toward a neighbour.
  enum class Toward { Left, Right, Up, Down };
  static Rect reachOf(const Entry& e);
  void buryCovered();
  // `room` is `clip` with only the scrolling ancestors' clips.
  void walk(View& view, const Rect& clip, const Rect& room, bool reachable);
  Rect grow(size_t index) const;
  // What the neighbours that take touches leave of `g` for entry `index`. `even` splits each gap
  // with a small neighbour at its middle; otherwise each side first gets what it cannot find on
  // its far side (an icon in a row whose end neighbour can slide outward).
  Rect cut(size_t index, Rect g, bool even = false) const;
  // How much of a gap on side `toward` entry `index` needs to reach the smallest target: its
  // shortfall less what its far side gives it, at most what it can reach that way.
  double needToward(size_t index, Toward toward) const;
  // Whether entry `under`, drawn before entry `index`, takes no touch in `area` because one of
  // `index`'s ancestors drawn after it holds the whole area.
  bool hiddenUnder(size_t under, size_t index, const Rect& area) const;
  // The outermost ancestor of entry `index` drawn after entry `under` that takes touches, in root
  // coordinates; empty when there is none.
  Rect shieldOver(size_t under, size_t index) const;
  // Whether entry `lender`, a large tap target beside entry `index`, lets it grow into its edge.
  bool lends(size_t lender, size_t index) const;
  bool isAncestor(size_t ancestor, size_t of) const { return ancestor < of && of < entries_[ancestor].subtreeEnd; }
  // Entries drawn before the last view that takes every touch in the window are out of reach.
  bool reachable(size_t index) const {
    return index >= blockedBefore_ || entries_[index].subtreeEnd > blockedBefore_;
  }
  size_t indexOf(const View* view) const;

  View& root_;
  Rect window_;
  std::vector<Entry> entries_;
  size_t blockedBefore_ = 0;
};

// What a touch at `p` (in `root`'s bounds) goes to: the deepest view ordinary hit testing finds,
// unless that is no control and the point lies in a small control's widened area.
std::shared_ptr<View> touchHitTest(View& root, Point p);

}  // namespace ui
