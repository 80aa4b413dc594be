#pragma once
// The share-a-snapshot screen: the view to share at its own size, horizontally centred above the
// share panel (scrolled when it is taller than the room there), with Save ("Btn_Save") and one
// action per share platform. Both render the whole view at screen scale with its corners uncut:
// the view's corner radius is 0 for the rendering and restored on every path. Made with plain
// construction; the view is set before it is shown. Main thread only.

#include "SHARE/VC/OVApplicationShareBaseViewController.h"
#include "UIKit/Drawing/Image.h"

#include <memory>

namespace ui {
class ScrollView;
}

class OVApplicationShareSnapViewController : public OVApplicationShareBaseViewController {
 public:
  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;

  void setSnapView(ui::ViewPtr view) { snapView = std::move(view); }
  ui::ViewPtr snapView;  // held strongly

  std::shared_ptr<ui::ScrollView> snapScrollView;

  // The picture shared and saved; none when the view cannot be drawn.
  ui::ImagePtr snapshotImage();
  void saveSnapshot();

 protected:
  void shareToPlatform(const std::string& platform) override;
  std::vector<Action> ownActions() override;
};
