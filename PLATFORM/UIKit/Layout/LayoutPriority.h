#pragma once
// Layout priorities and axes, shared by constraints (Constraint.h) and by the content
// priorities of views (View.h): a constraint of priority p beats a view's content hugging or
// compression resistance only when that is below p, and required always wins.

namespace ui {

inline constexpr double kPriorityRequired = 1000;
inline constexpr double kPriorityHigh = 750;
inline constexpr double kPriorityLow = 250;

enum class LayoutAxis { Horizontal, Vertical };

}  // namespace ui
