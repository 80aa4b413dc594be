#pragma once
// Test support: turns one wheel of a picker by whole rows with a finger, slowly enough that it
// stops where the finger lets go (positive rows move to later rows). The caller lets the clock run
// for the wheel to settle. Main thread only.

#include "UIKit/Views/PickerView.h"
#include "UIKit/Gestures/TouchInjector.h"

namespace testsupport {

inline void turnWheel(ui::TouchInjector& finger, ui::PickerView& picker, int component, int rows) {
  const ui::Rect wheel = picker.frameOfComponent(component);
  const ui::Point from = picker.convertPointTo({wheel.midX(), picker.selectionBandFrame().midY()}, nullptr);
  finger.pan(from, {from.x, from.y - rows * picker.rowHeight()}, 0.6, 0.2);
}

}  // namespace testsupport
