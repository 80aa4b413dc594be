#pragma once
// The constraint resolver the layout engine replaced, kept only as the benchmark's baseline: a
// direct resolver per superview, each subview placed after the views it refers to. Main thread.

#include <optional>

namespace ui {
class View;
namespace baseline {

void resolveConstraints(View& parent);
std::optional<double> fittingExtent(const View& view, bool horizontal);

}  // namespace baseline
}  // namespace ui
