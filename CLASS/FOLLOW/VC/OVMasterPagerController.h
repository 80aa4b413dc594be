#pragma once
// The two-page screens of the way to master (the user's copy orders, the past master periods):
// the paged base with a hairline along the bottom of its title bar. Main thread only.

#include "BASE/OVApplicationSGPagerController.h"

class OVMasterPagerController : public OVApplicationSGPagerController {
 protected:
  // Builds the pages from `titleArray` and `chidleArray`, then the hairline.
  void p_setupMasterPager();
};
