#pragma once
// Stand-in for the chat search until it lands. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

class OVIMSearchViewController : public OVPlaceholderController {
 public:
  OVIMSearchViewController() : OVPlaceholderController("Search") {}
};
