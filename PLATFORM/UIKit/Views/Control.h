#pragma once
// The base of views that turn touches into actions (buttons, switches, fields): control
// events with target closures, and the enabled, selected and highlighted states. The touch
// layer drives tracking through beginTracking/continueTracking/endTracking with points in the
// control's bounds. Held by shared_ptr like any view; main thread only.

#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace ui {

enum ControlEvent : uint32_t {
  ControlEventTouchDown = 1 << 0,
  ControlEventTouchDownRepeat = 1 << 1,
  ControlEventTouchDragInside = 1 << 2,
  ControlEventTouchDragOutside = 1 << 3,
  ControlEventTouchDragEnter = 1 << 4,
  ControlEventTouchDragExit = 1 << 5,
  ControlEventTouchUpInside = 1 << 6,
  ControlEventTouchUpOutside = 1 << 7,
  ControlEventTouchCancel = 1 << 8,
  ControlEventValueChanged = 1 << 12,
  ControlEventPrimaryActionTriggered = 1 << 13,
  ControlEventEditingDidBegin = 1 << 16,
  ControlEventEditingChanged = 1 << 17,
  ControlEventEditingDidEnd = 1 << 18,
  ControlEventEditingDidEndOnExit = 1 << 19,
  ControlEventAllTouchEvents = 0x00000FFF,
  ControlEventAllEditingEvents = 0x000F0000,
  ControlEventAllEvents = 0xFFFFFFFF,
};

// State bits; Normal is none of them.
enum ControlState : uint8_t {
  ControlStateNormal = 0,
  ControlStateHighlighted = 1 << 0,
  ControlStateDisabled = 1 << 1,
  ControlStateSelected = 1 << 2,
};

enum class ContentHorizontalAlignment { Center, Left, Right, Fill };
enum class ContentVerticalAlignment { Center, Top, Bottom, Fill };

class Control : public View {
 public:
  using View::View;
  // The control that fired and the event that fired it.
  using Action = std::function<void(Control&, ControlEvent)>;
  using ActionId = uint64_t;

  // Events ----------------------------------------------------------------------------------
  ActionId addTarget(Action action, uint32_t events);
  void removeTarget(ActionId id);
  void removeAllTargets() { targets_.clear(); }
  // Runs every action registered for any of `events`, in the order they were added.
  void sendActionsForControlEvents(uint32_t events);
  bool hasTargets(uint32_t events) const;

  // State -----------------------------------------------------------------------------------
  bool isEnabled() const { return enabled_; }
  void setEnabled(bool e);
  // A process-wide hook run at the start of every setEnabled call, repeated values included (the
  // kit's disabled-spinner look of buttons); installed once at start-up.
  using EnableHook = std::function<void(Control&, bool enabled)>;
  static void setEnableHook(EnableHook hook);
  bool isSelected() const { return selected_; }
  void setSelected(bool s);
  bool isHighlighted() const { return highlighted_; }
  void setHighlighted(bool h);
  uint8_t state() const;
  ContentHorizontalAlignment contentHorizontalAlignment() const { return hAlign_; }
  void setContentHorizontalAlignment(ContentHorizontalAlignment a);
  ContentVerticalAlignment contentVerticalAlignment() const { return vAlign_; }
  void setContentVerticalAlignment(ContentVerticalAlignment a);

  // Tracking --------------------------------------------------------------------------------
  void beginTracking(Point p);
  void continueTracking(Point p);
  void endTracking(Point p);
  void cancelTracking();
  bool isTracking() const { return tracking_; }

  // Touches ---------------------------------------------------------------------------------
  // The first finger drives tracking; the control keeps its touches from the superview.
  void touchesBegan(const TouchSet& touches, const TouchEvent& event) override;
  void touchesMoved(const TouchSet& touches, const TouchEvent& event) override;
  void touchesEnded(const TouchSet& touches, const TouchEvent& event) override;
  void touchesCancelled(const TouchSet& touches, const TouchEvent& event) override;
  // A tap on a control is the control's: single taps of the views around it do not begin.
  bool allowsGestureRecognizerOfAncestor(const GestureRecognizer& recognizer) const override;

 protected:
  // After any of enabled, selected or highlighted changed.
  virtual void stateChanged() {}
  bool receivesTouches() const override { return View::receivesTouches() && enabled_; }
  // Touches this far outside still count as inside, as fingers are wide.
  static constexpr double kTouchSlop = 70;
  bool isInsideForTracking(Point p) const;
  // Tracking hooks for controls that follow the finger (sliders, page dots), called before the
  // touch events go out. Returning false from begin refuses the touch.
  virtual bool beginTrackingWithTouch(Point) { return true; }
  virtual void continueTrackingWithTouch(Point) {}
  virtual void endTrackingWithTouch(Point) {}
  virtual void cancelTrackingWithEvent() {}

 private:
  struct Target {
    ActionId id;
    uint32_t events;
    Action action;
  };
  std::vector<Target> targets_;
  ActionId nextId_ = 1;
  bool enabled_ = true, selected_ = false, highlighted_ = false;
  bool tracking_ = false, trackingInside_ = false;
  const Touch* trackingTouch_ = nullptr;  // identity only; the dispatcher keeps the touch alive
  ContentHorizontalAlignment hAlign_ = ContentHorizontalAlignment::Center;
  ContentVerticalAlignment vAlign_ = ContentVerticalAlignment::Center;
};

}  // namespace ui
