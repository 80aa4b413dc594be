#include "UIKit/Views/Control.h"

#include <algorithm>

namespace ui {

Control::ActionId Control::addTarget(Action action, uint32_t events) {
  if (!action || events == 0) return 0;
  ActionId id = nextId_++;
  targets_.push_back({id, events, std::move(action)});
  return id;
}

void Control::removeTarget(ActionId id) {
  targets_.erase(std::remove_if(targets_.begin(), targets_.end(), [id](const Target& t) { return t.id == id; }),
                 targets_.end());
}

bool Control::hasTargets(uint32_t events) const {
  return std::any_of(targets_.begin(), targets_.end(), [events](const Target& t) { return t.events & events; });
}

void Control::sendActionsForControlEvents(uint32_t events) {
  // An action may remove targets or drop the last owner of this control: work on a copy, held.
  auto self = weak_from_this().lock();
  std::vector<Target> snapshot = targets_;
  for (uint32_t bit = 1; bit != 0; bit <<= 1) {
    if (!(events & bit)) continue;
    for (const Target& t : snapshot)
      if (t.events & bit) t.action(*this, ControlEvent(bit));
  }
}

namespace {
Control::EnableHook& enableHook() {
  static Control::EnableHook hook;
  return hook;
}
}  // namespace

void Control::setEnableHook(EnableHook hook) { enableHook() = std::move(hook); }

void Control::setEnabled(bool e) {
  if (auto& hook = enableHook()) hook(*this, e);
  if (e == enabled_) return;
  enabled_ = e;
  if (!e) {
    highlighted_ = false;
    tracking_ = false;
  }
  stateChanged();
  setNeedsDisplay();
}

void Control::setSelected(bool s) {
  if (s == selected_) return;
  selected_ = s;
  stateChanged();
  setNeedsDisplay();
}

void Control::setHighlighted(bool h) {
  if (h == highlighted_) return;
  highlighted_ = h;
  stateChanged();
  setNeedsDisplay();
}

uint8_t Control::state() const {
  uint8_t s = ControlStateNormal;
  if (highlighted_) s |= ControlStateHighlighted;
  if (!enabled_) s |= ControlStateDisabled;
  if (selected_) s |= ControlStateSelected;
  return s;
}

void Control::setContentHorizontalAlignment(ContentHorizontalAlignment a) {
  hAlign_ = a;
  setNeedsLayout();
}

void Control::setContentVerticalAlignment(ContentVerticalAlignment a) {
  vAlign_ = a;
  setNeedsLayout();
}

bool Control::isInsideForTracking(Point p) const {
  return bounds().inset({-kTouchSlop, -kTouchSlop, -kTouchSlop, -kTouchSlop}).contains(p);
}

void Control::beginTracking(Point p) {
  if (!enabled_ || !beginTrackingWithTouch(p)) return;
  tracking_ = true;
  trackingInside_ = true;
  setHighlighted(true);
  sendActionsForControlEvents(ControlEventTouchDown);
}

void Control::continueTracking(Point p) {
  if (!tracking_) return;
  continueTrackingWithTouch(p);
  bool inside = isInsideForTracking(p);
  uint32_t events = inside ? ControlEventTouchDragInside : ControlEventTouchDragOutside;
  if (inside != trackingInside_) events |= inside ? ControlEventTouchDragEnter : ControlEventTouchDragExit;
  trackingInside_ = inside;
  setHighlighted(inside);
  sendActionsForControlEvents(events);
}

void Control::endTracking(Point p) {
  if (!tracking_) return;
  tracking_ = false;
  setHighlighted(false);
  endTrackingWithTouch(p);
  bool inside = isInsideForTracking(p);
  sendActionsForControlEvents(inside ? ControlEventTouchUpInside | ControlEventPrimaryActionTriggered
                                     : ControlEventTouchUpOutside);
}

void Control::cancelTracking() {
  if (!tracking_) return;
  tracking_ = false;
  setHighlighted(false);
  cancelTrackingWithEvent();
  sendActionsForControlEvents(ControlEventTouchCancel);
}

}  // namespace ui
