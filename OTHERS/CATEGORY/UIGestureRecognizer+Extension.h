#pragma once
// Gesture recognizers that run a block: a long press runs it once per press (when recognised),
// any other kind on every action (each tap, each change of a continuous gesture). The recogniser
// owns its block; the view owns the recognisers added to it. Main thread only.

#include "UIKit/Gestures/GestureRecognizer.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

// Replaces the recogniser's block; it runs from the recogniser's own action.
void ov_addActionWithClosure(ui::GestureRecognizer& recognizer, std::function<void()> block);

template <class R>
std::shared_ptr<R> ov_recognizerWithClosure(std::function<void()> block) {
  auto recognizer = std::make_shared<R>();
  ov_addActionWithClosure(*recognizer, std::move(block));
  return recognizer;
}

// A tap (or long press) on the view runs the block; each call adds one more recogniser.
void ov_addActionWithClosure(ui::View& view, std::function<void()> block);
void ov_addLongPressActionWithClosure(ui::View& view, std::function<void()> block);
