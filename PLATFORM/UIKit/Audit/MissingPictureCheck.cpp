// Missing picture: an image view with room on screen and no picture to fill it (unless it says it
// is empty on purpose), and a button that shows only an icon with nothing for a screen reader to say.
#include "UIKit/Audit/AuditChecks.h"

#include "UIKit/Views/Button.h"
#include "UIKit/Views/ImageView.h"

namespace ui {

namespace {

constexpr double kSmallestPicture = 4;  // smaller than this is a dot, not a picture

bool emptyImageView(const AuditedView& v) {
  auto* image = dynamic_cast<const ImageView*>(v.view);
  if (!image || image->image() || !image->animationImages().empty()) return false;
  if (auditExemptions(*image) & AuditMayShowNoPicture) return false;
  // A button's image view without an image is the button having none, not a missing one.
  if (auto parent = image->superview(); parent && dynamic_cast<const Button*>(parent.get())) return false;
  return v.frame.size.width >= kSmallestPicture && v.frame.size.height >= kSmallestPicture;
}

bool unnamedIconButton(const AuditedView& v) {
  auto* button = dynamic_cast<const Button*>(v.view);
  if (!button || !button->accessibilityLabel().empty()) return false;
  if (auto title = button->currentTitle(); title && !title->empty()) return false;
  return button->currentImage() != nullptr;
}

}  // namespace

void checkMissingPictures(const AuditTree& tree, std::vector<AuditFinding>& out) {
  const auto& views = tree.views();
  for (size_t i = tree.firstShown(); i < views.size(); ++i) {
    const AuditedView& v = views[i];
    if (v.visible.isEmpty()) continue;
    if (emptyImageView(v)) out.push_back(makeFinding(AuditKind::MissingPicture, v, "no image"));
    else if (unnamedIconButton(v)) out.push_back(makeFinding(AuditKind::MissingPicture, v, "icon without a label"));
  }
}

}  // namespace ui
