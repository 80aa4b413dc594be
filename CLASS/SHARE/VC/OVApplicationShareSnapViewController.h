#pragma once
// Stand-in for the share-a-snapshot screen of the referral and sharing feature: it only holds the
// view whose picture is to be shared. The feature's own screen replaces this body. Main thread only.

#include "UIKit/View.h"
#include "UIKit/ViewController.h"

class OVApplicationShareSnapViewController : public ui::ViewController {
 public:
  ui::ViewPtr snapView;
};
