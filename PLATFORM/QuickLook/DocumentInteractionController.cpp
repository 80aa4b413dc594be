#include "QuickLook/DocumentInteractionController.h"

namespace quicklook {

std::shared_ptr<DocumentInteractionController> DocumentInteractionController::interactionControllerWithURL(
    const std::string& url) {
  auto controller = std::make_shared<DocumentInteractionController>();
  controller->url_ = url;
  return controller;
}

bool DocumentInteractionController::presentOpenInMenuFromRect(const ui::Rect&, const ui::View&, bool) {
  ++requests_;
  return false;
}

}  // namespace quicklook
