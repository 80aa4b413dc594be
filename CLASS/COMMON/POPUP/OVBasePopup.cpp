#include "COMMON/POPUP/OVBasePopup.h"

OVBasePopup::OVBasePopup() : ui::View(ui::Rect(0, 0, 300, 200)) {}

std::vector<std::shared_ptr<OVBasePopup>>& OVBasePopup::shownStandIn() {
  static std::vector<std::shared_ptr<OVBasePopup>> shown;
  return shown;
}

void OVBasePopup::show(const ui::ViewControllerPtr& screen, std::uint64_t type) {
  if (!setUp_) {
    setUp_ = true;
    setupViews();
  }
  presentationType_ = type;
  showing_ = true;
  if (screen) screen->view()->addSubview(shared_from_this());
  shownStandIn().push_back(std::static_pointer_cast<OVBasePopup>(shared_from_this()));
}

void OVBasePopup::ov_showAlertPopupOn(const ui::ViewControllerPtr& screen) { show(screen, 0); }
void OVBasePopup::ov_showSheetPopupOn(const ui::ViewControllerPtr& screen) { show(screen, 1); }

void OVBasePopup::ov_dismissPopup() {
  if (!showing_) return;
  showing_ = false;
  auto keep = shared_from_this();
  removeFromSuperview();
  if (onDismissBlock_) onDismissBlock_();
}
