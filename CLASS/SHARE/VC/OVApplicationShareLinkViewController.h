#pragma once
// Stand-in for the share-a-link screen of the referral and sharing feature: it only keeps what it
// was given to share. The feature's own screen replaces this body; callers set the three values
// and present it. Main thread only.

#include "UIKit/Drawing/Image.h"
#include "UIKit/Controllers/ViewController.h"

#include <string>

class OVApplicationShareLinkViewController : public ui::ViewController {
 public:
  std::string titleText;
  ui::ImagePtr image;
  std::string link;
};
