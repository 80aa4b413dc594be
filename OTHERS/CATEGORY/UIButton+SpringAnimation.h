#pragma once
// The press effect of a few buttons: the button springs to a smaller scale on touch-down and back
// to its own size on touch-up (at once when the finger left it, 0.2 s later after a tap). The four
// spring values live with the button; unset ones read as their defaults. No state besides those;
// main thread.

#include "UIKit/Views/Button.h"
#include "UIKit/Drawing/Geometry.h"

// Spring values (defaults 1.0 s, 0.6, 5.0 and 0.8) ---
double k_duration(const ui::Button& button);
double k_dampingRatio(const ui::Button& button);
double k_velocity(const ui::Button& button);
double k_transformScale(const ui::Button& button);
void setK_duration(ui::Button& button, double value);
void setK_dampingRatio(ui::Button& button, double value);
void setK_velocity(ui::Button& button, double value);
void setK_transformScale(ui::Button& button, double value);

// Duration 1.0, damping 0.4, velocity 20.
void mx_addTouchUpSpringAnimation(ui::Button& button);
// Stores the values and scale 0.8, and adds the touch-down, touch-up-outside and touch-up-inside
// targets; adding twice animates twice per touch.
void mx_addTouchUpSpringAnimation(ui::Button& button, double duration, double dampingRatio, double velocity);
void mx_removeTouchUpSpringAnimation(ui::Button& button);

void mx_didButtonTouchDown(ui::Button& button);
void mx_didButtonTouchUpOutSide(ui::Button& button);
void mx_didButtonTouchUpInside(ui::Button& button);
void mx_beginSpringAnimation(ui::Button& button);
void mx_endSpringAnimationWithDelay(ui::Button& button, double delay);
// A spring animation of the button's transform to `transform`; its completion sets identity.
void mx_animationWithDuration(ui::Button& button, double duration, double delay, double dampingRatio, double velocity,
                              uint32_t options, const ui::AffineTransform& transform);
