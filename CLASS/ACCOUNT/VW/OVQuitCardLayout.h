#pragma once
// The leave cards of the opening flow and of the identity check share one layout: the picture in
// the top right corner with the close button over it, the headline, the bullet line, the continue
// button and the give-up link centred under it. The card takes the container's fitting height.

#include <memory>

namespace ui {
class View;
}

struct OVQuitCardViews {
  std::shared_ptr<ui::View> card, container, image, close, title, bullet, continueButton, giveup;
};

void ov_layoutQuitCard(const OVQuitCardViews& views, double width, double giveupWidth);
