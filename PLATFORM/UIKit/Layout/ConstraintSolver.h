#pragma once
// The layout entry points views call: place a view's constrained subviews (through the one
// engine that solves every constraint together, LayoutEngine.h), and measure the size a view
// takes from the constraints inside it. Main thread only.

#include <optional>

namespace ui {

class View;

// Sets the frames of `parent`'s constrained subviews, and of any other constrained view the
// same solution moves.
void resolveConstraints(View& parent);

// The width (horizontal) or height a view with no size of its own gets from the constraints of
// its subviews, the other side kept at its current size; nothing when they do not decide it.
std::optional<double> fittingExtent(const View& view, bool horizontal);
// The height for a given width: wrapping text inside is measured at the width it gets.
std::optional<double> fittingHeight(const View& view, double width);

}  // namespace ui
