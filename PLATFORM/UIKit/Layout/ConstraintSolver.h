#pragma once
// Turns the constraints of a view's subviews into their frames. A direct resolver: each
// subview is placed after the views it refers to, equalities decide, inequalities clamp, and
// intrinsic or fitting sizes fill what stays open. Where a row or stack of intrinsically sized
// views chained edge to edge is too long or too short, the lower compression resistance or
// hugging gives way first. A cycle or conflict is logged once per constraint and leaves the
// frame the resolver reaches, never a hang. Main thread only.

#include <optional>

namespace ui {

class View;

// Sets the frames of `parent`'s constrained subviews.
void resolveConstraints(View& parent);

// The width (horizontal) or height a view with no size of its own gets from subviews pinned
// to both of its edges; nothing when its subviews do not decide it.
std::optional<double> fittingExtent(const View& view, bool horizontal);

}  // namespace ui
