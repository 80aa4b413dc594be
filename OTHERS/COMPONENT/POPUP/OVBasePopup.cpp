#include "COMPONENT/POPUP/OVBasePopup.h"

#include "COMPONENT/POPUP/OVApplicationBaseAlertGroup.h"
#include "UTIL/ROUTER/OVRouter.h"
#include "UIKit/Application/Screen.h"

#include <algorithm>

void OVBasePopup::initWithFrame(const ui::Rect& frame) {
  setFrame(frame);
  setupViews();
}

double OVBasePopup::shorterScreenSide() {
  const ui::Size size = ui::Screen::mainScreen().size();
  return std::min(size.width, size.height);
}

double OVBasePopup::widthAdaptePercent() const { return ui::Screen::mainScreen().size().width < 400 ? 0.91 : 0.8; }

void OVBasePopup::setupViews() {
  backgoundTapDismissEnable = true;
  const double reference = shouldAdapterLandscape() ? ui::Screen::mainScreen().size().width : shorterScreenSide();
  ui::Rect f = frame();
  f.size.width = reference * widthAdaptePercent();
  setFrame(f);
}

void OVBasePopup::ov_showAlertPopupOn(ui::ViewControllerPtr on, ConfigBlock configBlock) {
  listToShow(std::move(on), std::move(configBlock), 0);
}

void OVBasePopup::ov_showSheetPopupOn(ui::ViewControllerPtr on, ConfigBlock configBlock) {
  listToShow(std::move(on), std::move(configBlock), 1);
}

void OVBasePopup::listToShow(ui::ViewControllerPtr on, ConfigBlock configBlock, uint64_t style) {
  controller = std::move(on);
  config = std::move(configBlock);
  type = style;
  OVApplicationBaseAlertGroup::add(std::static_pointer_cast<OVBasePopup>(shared_from_this()));
}

void OVBasePopup::show() {
  if (!controller) controller = OVRouter::currentViewController();
  if (!controller) return;
  auto self = std::static_pointer_cast<OVBasePopup>(shared_from_this());
  std::shared_ptr<OVPopupAlertController> presenter;
  const double width = frame().width();
  if (type == 0) {
    presenter = std::make_shared<OVPopupAlertController>(self, ui::PopupStyle::Alert, ui::PopupTransition::ScaleFade);
  } else {
    layoutIfNeeded();
    presenter = std::make_shared<OVPopupAlertController>(self, ui::PopupStyle::Sheet, ui::PopupTransition::Fade);
  }
  // The list lets go of the popup once its presenter has gone from the screen.
  presenter->didHideAction = [self](const ui::ViewPtr&) { OVApplicationBaseAlertGroup::remove(self); };
  presenter->dismissCompleteAction = onDismissBlock_;
  presenter->setSideMargin(ui::PopupStyle::Alert, (ui::Screen::mainScreen().size().width - width) / 2);
  presenter->setSideMargin(ui::PopupStyle::Sheet, (shorterScreenSide() - width) / 2);
  presenter->dismissOnBackgroundTap = backgoundTapDismissEnable;
  if (config) config(*presenter);
  popupController_ = presenter;
  controller->presentViewController(presenter, true);
}

void OVBasePopup::ov_dismissPopup() {
  if (auto presenter = popupController_.lock()) {
    auto self = std::static_pointer_cast<OVBasePopup>(shared_from_this());
    // The presenter's own dismiss-complete action is left out: this path runs the block itself.
    presenter->dismissCompleteAction = nullptr;
    presenter->dismissPopup([self] {
      self->popupController_.reset();
      if (auto block = self->onDismissBlock_) block();
    });
    return;
  }
  ui::PopupPresentationController::dismissPopupContainingView(*this);
}

void OVBasePopup::ov_dismissPopup(std::function<void()> block) {
  setOnDismissBlock(std::move(block));
  ov_dismissPopup();
}

void OVBasePopup::setOnDismissBlock(std::function<void()> block) {
  onDismissBlock_ = std::move(block);
  if (auto presenter = popupController_.lock()) presenter->dismissCompleteAction = onDismissBlock_;
}

void OVBasePopup::setBackgroundTapDismissal(bool enabled) {
  backgoundTapDismissEnable = enabled;
  if (auto presenter = popupController_.lock()) presenter->dismissOnBackgroundTap = enabled;
}
