#include "UIKit/Layout/ConstraintSolver.h"

#include "UIKit/Layout/LayoutEngine.h"
#include "UIKit/Views/View.h"

namespace ui {

void resolveConstraints(View& parent) { LayoutEngine::shared().layout(parent); }

std::optional<double> fittingExtent(const View& view, bool horizontal) {
  const Size s = view.bounds().size;
  return LayoutEngine::fittingExtent(const_cast<View&>(view), horizontal, horizontal ? s.height : s.width);
}

std::optional<double> fittingHeight(const View& view, double width) {
  return LayoutEngine::fittingExtent(const_cast<View&>(view), false, width);
}

}  // namespace ui
