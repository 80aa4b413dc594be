#pragma once
// Stand-in for the share-a-snapshot screen of the referral and sharing feature: it holds the view
// whose picture is to be shared and shows it centred over a dimmed page. The feature's own screen
// replaces this body. Main thread only.

#include "UIKit/Views/View.h"
#include "UIKit/Controllers/ViewController.h"

class OVApplicationShareSnapViewController : public ui::ViewController {
 public:
  void viewDidLoad() override;
  ui::ViewPtr snapView;
};
