#pragma once
// The base of every on-screen element: geometry (frame, bounds, centre, transform), look
// (background, alpha, corners, border, shadow, clipping, layers), the subview tree, layout
// (layoutSubviews, constraints, fitting sizes), hit testing and coordinate conversion, and
// drawing through draw(Canvas&). Views are held by shared_ptr: the superview owns its
// subviews, the back references are weak. Not thread safe: main thread only.

#include "UIKit/Drawing/Canvas.h"
#include "UIKit/Drawing/Color.h"
#include "UIKit/Drawing/Geometry.h"
#include "UIKit/Drawing/Layer.h"
#include "UIKit/Layout/LayoutPriority.h"
#include "UIKit/Drawing/Path.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace ui {

class Window;
class Constraint;
class GestureRecognizer;
class Touch;
class TouchEvent;
using TouchSet = std::vector<std::shared_ptr<Touch>>;
class ViewController;
using ViewPtr = std::shared_ptr<class View>;

// Marks a dimension without an intrinsic size.
inline constexpr double kNoIntrinsicMetric = -1;

class View : public std::enable_shared_from_this<View> {
 public:
  View();
  explicit View(const Rect& frame);
  virtual ~View();
  View(const View&) = delete;
  View& operator=(const View&) = delete;

  // Geometry ----------------------------------------------------------------------------
  // The frame is derived from centre, bounds size and transform, in the superview's bounds.
  Rect frame() const;
  void setFrame(const Rect& frame);
  const Rect& bounds() const { return bounds_; }
  void setBounds(const Rect& bounds);
  Point center() const { return center_; }
  void setCenter(Point c);
  const AffineTransform& transform() const { return transform_; }
  void setTransform(const AffineTransform& t);

  // Look ------------------------------------------------------------------------------------
  double alpha() const { return alpha_; }
  void setAlpha(double a);
  bool isHidden() const { return hidden_; }
  void setHidden(bool h);
  const Color& backgroundColor() const { return background_; }
  void setBackgroundColor(const Color& c);
  double cornerRadius() const { return cornerRadius_; }
  void setCornerRadius(double r);
  uint8_t maskedCorners() const { return maskedCorners_; }
  void setMaskedCorners(uint8_t corners);  // RectCorner bits
  double borderWidth() const { return borderWidth_; }
  void setBorderWidth(double w);
  const Color& borderColor() const { return borderColor_; }
  void setBorderColor(const Color& c);
  struct Shadow {
    Color color = Color::black();
    double opacity = 0;  // nothing drawn at 0
    double radius = 3;
    Size offset{0, -3};
    std::optional<Path> path{};  // in bounds coordinates; the rounded bounds when unset
    friend bool operator==(const Shadow&, const Shadow&) = default;
  };
  const Shadow& shadow() const { return shadow_; }
  void setShadow(const Shadow& s);
  bool clipsToBounds() const { return clipsToBounds_; }
  void setClipsToBounds(bool c);
  // Inherited from the superview when unset (template images and control accents use it).
  Color tintColor() const;
  void setTintColor(std::optional<Color> c);
  int64_t tag() const { return tag_; }
  void setTag(int64_t t) { tag_ = t; }
  // What a screen reader calls the view, in the user's language; unset, a text or title the view
  // shows is read instead (AccessibilityName.h). The host's scripts find views by it too.
  const std::string& accessibilityLabel() const { return accessibilityLabel_; }
  void setAccessibilityLabel(std::string label) { accessibilityLabel_ = std::move(label); }
  // A fixed name for scripts and tests to find the view by, the same in every language; never
  // read aloud.
  const std::string& accessibilityIdentifier() const { return accessibilityIdentifier_; }
  void setAccessibilityIdentifier(std::string id) { accessibilityIdentifier_ = std::move(id); }

  // Animation ---------------------------------------------------------------------------
  // What is on screen: the model values above, or their in-flight values while an animation
  // (Animation.h) moves them. Renderers draw these.
  Point presentationCenter() const;
  Rect presentationBounds() const;
  AffineTransform presentationTransform() const;
  double presentationAlpha() const;
  Color presentationBackgroundColor() const;
  bool hasAnimations() const { return animationCount_ > 0; }
  // Ends every animation of this view (not of its subviews); completions see finished=false.
  void removeAllAnimations();

  // Layers ------------------------------------------------------------------------------------
  void addSublayer(std::shared_ptr<Layer> layer);
  void removeSublayer(const Layer& layer);
  void removeAllSublayers();
  const std::vector<std::shared_ptr<Layer>>& sublayers() const { return layers_; }
  // Clips the whole view (background, content, subviews, border, shadow) to the mask's path,
  // placed by the mask's frame (the whole bounds when empty). Replaces any earlier mask.
  const std::shared_ptr<ShapeLayer>& maskLayer() const { return mask_; }
  void setMaskLayer(std::shared_ptr<ShapeLayer> mask);
  // What the subviews draw fades out over the last `width` points of the bounds' right edge (a
  // strip with more beyond it); the view's own fill and border stay whole. 0, the default, fades nothing.
  double trailingFade() const { return trailingFade_; }
  void setTrailingFade(double width);

  // Hierarchy -----------------------------------------------------------------------------
  ViewPtr superview() const { return superview_.lock(); }
  const std::vector<ViewPtr>& subviews() const { return subviews_; }
  // The window at the root of this view's tree, if it is in one.
  Window* window() const;
  void addSubview(const ViewPtr& view);
  void insertSubview(const ViewPtr& view, size_t index);
  void insertSubviewAbove(const ViewPtr& view, const View& sibling);
  void insertSubviewBelow(const ViewPtr& view, const View& sibling);
  void removeFromSuperview();
  void bringSubviewToFront(const View& view);
  void sendSubviewToBack(const View& view);
  bool isDescendantOf(const View& view) const;
  // A view that stays in front stays above the siblings added or raised after it (a HUD over the
  // page whose rows and headers come later); among such views the usual order holds.
  bool staysInFront() const { return staysInFront_; }
  void setStaysInFront(bool on) { staysInFront_ = on; }
  // This view or the first descendant (depth first) with the tag.
  ViewPtr viewWithTag(int64_t tag);

  // Layout ----------------------------------------------------------------------------------
  // Places the subviews; the default applies the subviews' constraints. Overrides call it first.
  virtual void layoutSubviews();
  void setNeedsLayout();
  bool needsLayout() const { return needsLayout_; }
  // Lays out this view and any descendant that asked for it, top down.
  void layoutIfNeeded();
  // The size this view would like within `size`; the default keeps its current size.
  virtual Size sizeThatFits(Size size) const;
  void sizeToFit();
  // kNoIntrinsicMetric in a dimension the content does not decide.
  virtual Size intrinsicContentSize() const { return {kNoIntrinsicMetric, kNoIntrinsicMetric}; }
  // The intrinsic size once the width is known (wrapping text grows in height).
  virtual Size intrinsicContentSizeForWidth(double) const { return intrinsicContentSize(); }
  void invalidateIntrinsicContentSize();
  // How strongly the intrinsic size resists growing (hugging) and shrinking (compression
  // resistance) against constraints, per axis; a change lays the superview out again.
  double contentHuggingPriority(LayoutAxis axis) const { return hugging_[int(axis)]; }
  void setContentHuggingPriority(double priority, LayoutAxis axis);
  double contentCompressionResistancePriority(LayoutAxis axis) const { return compression_[int(axis)]; }
  void setContentCompressionResistancePriority(double priority, LayoutAxis axis);
  // Called with this view after each of its layout passes, once its subviews are placed.
  using LayoutCallback = std::function<void(View&)>;
  const LayoutCallback& layoutSubviewsCallback() const { return layoutCallback_; }
  void setLayoutSubviewsCallback(LayoutCallback callback) { layoutCallback_ = std::move(callback); }
  // Constraints whose first item is this view (see Constraint.h for making them).
  const std::vector<std::shared_ptr<Constraint>>& constraints() const { return constraints_; }
  void addConstraint(std::shared_ptr<Constraint> c);
  void removeConstraint(const Constraint& c);
  void removeAllConstraints();

  // Events ------------------------------------------------------------------------------------
  bool isUserInteractionEnabled() const { return userInteraction_; }
  void setUserInteractionEnabled(bool e) { userInteraction_ = e; }
  // The deepest visible, interactive view under `point` (in this view's bounds), front first; a
  // touch goes through touchHitTest (TouchWidening.h), which also gives small controls their reach.
  virtual ViewPtr hitTest(Point point);
  virtual bool pointInside(Point point) const;

  // Touches, gestures and first responder ---------------------------------------------------
  // Responder-style calls from the touch dispatcher, with this view's touches among those that
  // changed. The defaults pass them on along the responder chain: to the controller whose root
  // view this is, else to the superview.
  virtual void touchesBegan(const TouchSet& touches, const TouchEvent& event);
  virtual void touchesMoved(const TouchSet& touches, const TouchEvent& event);
  virtual void touchesEnded(const TouchSet& touches, const TouchEvent& event);
  virtual void touchesCancelled(const TouchSet& touches, const TouchEvent& event);
  // The view owns its recognizers; they see touches on it and on its subviews.
  void addGestureRecognizer(std::shared_ptr<GestureRecognizer> recognizer);
  void removeGestureRecognizer(const GestureRecognizer& recognizer);
  const std::vector<std::shared_ptr<GestureRecognizer>>& gestureRecognizers() const { return recognizers_; }
  // Asked before one of this view's recognizers begins; false fails it.
  virtual bool gestureRecognizerShouldBegin(GestureRecognizer&) { return true; }
  // Asked of the touched view and those between it and a recognizer's view; false fails that
  // recognizer (a button keeps its tap from a row's tap recognizer).
  virtual bool allowsGestureRecognizerOfAncestor(const GestureRecognizer&) const { return true; }
  // One view per tree (window) receives keyboard input; FirstResponder.h keeps the record.
  virtual bool canBecomeFirstResponder() { return false; }
  virtual bool canResignFirstResponder() { return true; }
  // False when this view may not, or the current first responder refuses to resign.
  bool becomeFirstResponder();
  bool resignFirstResponder();
  bool isFirstResponder() const;
  // Resigns the first responder inside this subtree; `force` skips its consent. True when none
  // is left there.
  bool endEditing(bool force);

  // Coordinates -----------------------------------------------------------------------------
  // A null view means the coordinates of this tree's root (the window).
  Point convertPointTo(Point p, const View* to) const;
  Point convertPointFrom(Point p, const View* from) const;
  Rect convertRectTo(const Rect& r, const View* to) const;
  Rect convertRectFrom(const Rect& r, const View* from) const;
  Point pointToSuperview(Point p) const;
  Point pointFromSuperview(Point p) const;

  // Controller ------------------------------------------------------------------------------
  // The controller whose root view this is; empty for other views (see enclosingViewController).
  std::shared_ptr<ViewController> owningViewController() const { return controller_.lock(); }

  // Associated values ----------------------------------------------------------------------
  // Values that helpers outside the class keep on a view (an overlay, a block, a spinner), owned
  // by the view and released with it; the key is the address of a helper's own static.
  std::shared_ptr<void> associatedObject(const void* key) const;
  void setAssociatedObject(const void* key, std::shared_ptr<void> value);  // empty: removes

  // Drawing ---------------------------------------------------------------------------------
  // Custom content, in bounds coordinates, over the background and under layers and subviews.
  // A frame that redraws only part of the window clips it to that part.
  virtual void draw(Canvas& canvas, const Rect& rect);
  // Where draw() may paint, in bounds coordinates: the bounds, unless the content spills past
  // them (a view that does not clip). Drawing and damage skip a view whose place is out of sight.
  virtual Rect contentDrawingRect() const;
  // Marks what this view draws itself (bounds, shadow, layers; not the subviews) for the next
  // frame. Geometry, visibility, alpha and the subview list mark their old and new places alone.
  void setNeedsDisplay();
  // Marks part of the content, in bounds coordinates.
  void setNeedsDisplayInRect(const Rect& rect);
  bool needsDisplay() const { return needsDisplay_; }
  // Something in this subtree (this view included) needs drawing.
  bool subtreeNeedsDisplay() const { return subtreeNeedsDisplay_; }
  // Drops the marks of the subtree without drawing (the damage tracker clears them itself).
  void markSubtreeDisplayed();
  // The rounded outline of the bounds (corner radius and masked corners).
  Path outline() const;

 protected:
  // Hooks for subclasses ------------------------------------------------------------------
  virtual void didAddSubview(View&) {}
  virtual void willRemoveSubview(View&) {}
  virtual void didMoveToSuperview() {}
  virtual void didMoveToWindow() {}
  // This view or one above it was just hidden while in a window: what only drawing needs
  // (decoded pictures) can go until it is drawn again.
  virtual void didHideFromScreen() {}
  // False hides the view from hit testing even when interactive (disabled controls).
  virtual bool receivesTouches() const { return userInteraction_; }
  // Size changes of the bounds.
  virtual void boundsSizeChanged() {}
  // After this view gained or lost first-responder status.
  virtual void didBecomeFirstResponder() {}
  virtual void didResignFirstResponder() {}
  // A subview was hidden or shown (a stack view closes or opens its place).
  virtual void subviewVisibilityChanged(View&) {}
  // The content of a subview placed without constraints changed its size (a label's text): a
  // view that places such subviews by their content lays itself out again.
  virtual void subviewContentChanged(View&) {}

 private:
  friend class FirstResponder;
  friend class ViewController;
  friend class DamageTracker;
  friend class Layer;
  void attach(const ViewPtr& view, size_t index);
  // Where the subviews that stay in front begin, for `moving` (past them when it stays in front too).
  size_t frontLimit(const View& moving) const;
  void detachGestureRecognizers();
  void detachChild(View& child);
  void markLayoutPathUp();
  void markDisplayPathUp();
  // The view's place, size, visibility or look of its subtree changed: its old and new extents
  // (subviews included) are damaged.
  void damageGeometry();
  View& treeRoot();
  void notifyMovedToWindow();
  void notifyHiddenFromScreen();

  Point center_;
  Rect bounds_;
  AffineTransform transform_;
  double alpha_ = 1;
  bool hidden_ = false;
  Color background_ = Color::clear();
  double cornerRadius_ = 0;
  uint8_t maskedCorners_ = CornerAll;
  double borderWidth_ = 0;
  Color borderColor_ = Color::black();
  Shadow shadow_;
  bool clipsToBounds_ = false;
  std::shared_ptr<ShapeLayer> mask_;
  double trailingFade_ = 0;
  LayoutCallback layoutCallback_;
  std::optional<Color> tint_;
  int64_t tag_ = 0;
  std::string accessibilityLabel_;
  std::string accessibilityIdentifier_;
  bool userInteraction_ = true;
  bool staysInFront_ = false;
  double hugging_[2] = {kPriorityLow, kPriorityLow};
  double compression_[2] = {kPriorityHigh, kPriorityHigh};

  std::weak_ptr<View> superview_;
  std::vector<ViewPtr> subviews_;
  std::vector<std::shared_ptr<Layer>> layers_;
  std::vector<std::shared_ptr<Constraint>> constraints_;
  std::vector<std::shared_ptr<GestureRecognizer>> recognizers_;
  std::weak_ptr<ViewController> controller_;  // set by the controller that loads this view
  std::vector<std::pair<const void*, std::shared_ptr<void>>> associated_;

  bool needsLayout_ = true;
  bool subtreeNeedsLayout_ = true;
  bool needsDisplay_ = true;
  bool subtreeNeedsDisplay_ = true;
  // Damage tracking (DamageTracker): where the view was at the last frame, in root coordinates.
  bool geometryChanged_ = true;
  std::optional<Rect> dirtyRect_;
  Rect shownOwn_;     // its own drawing, clipped by its ancestors
  Rect shownExtent_;  // with its subtree
  std::vector<Rect> pendingDamage_;  // a root's: where removed subviews were
  friend class Animator;
  int animationCount_ = 0;  // kept by the animator
  friend class LayoutEngine;
  bool layoutTracked_ = false;  // the layout engine holds this view: tell it about changes
};

}  // namespace ui
