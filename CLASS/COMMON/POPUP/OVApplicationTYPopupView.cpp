#include "COMMON/POPUP/OVApplicationTYPopupView.h"

#include "COMPONENT/POPUP/OVPopupAlertController.h"

#include <algorithm>

void OVApplicationTYPopupView::ov_showOnViewController(const ui::ViewControllerPtr& controller, int64_t preferredStyle) {
  if (superview()) removeFromSuperview();
  if (!controller) return;
  const auto style = preferredStyle == 1 ? ui::PopupStyle::Sheet : ui::PopupStyle::Alert;
  auto presenter = std::make_shared<OVPopupAlertController>(shared_from_this(), style, ui::PopupTransition::Fade);
  const double margin = (controller->view()->bounds().width() - frame().width()) / 2;
  presenter->setSideMargin(style, std::max(0.0, margin));
  presenter->dismissOnBackgroundTap = true;
  controller->presentViewController(presenter, true);
}
