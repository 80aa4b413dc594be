#pragma once
// The share-a-link screen: the title and, when there is one, the picture of what is shared, and
// one action per share platform, which hands exactly the title, the picture and the link to the
// share client. Made with plain construction; the three values are set before it is shown.
// Main thread only.

#include "SHARE/VC/OVApplicationShareBaseViewController.h"
#include "UIKit/Drawing/Image.h"

#include <memory>
#include <string>

namespace ui {
class ImageView;
}

class OVApplicationShareLinkViewController : public OVApplicationShareBaseViewController {
 public:
  std::string titleText;
  ui::ImagePtr image;  // none allowed
  std::string link;

  std::shared_ptr<ui::Label> titleLabel;
  std::shared_ptr<ui::ImageView> imageView;  // only with a picture

 protected:
  void shareToPlatform(const std::string& platform) override;
  ui::ViewPtr panelContent() override;
};
