#pragma once
// Stand-in for the Markets tab's first screen until its feature lands: a placeholder screen under the class's
// own name, with its stock page switch. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

class OVMarketsController : public OVPlaceholderController {
 public:
  OVMarketsController() : OVPlaceholderController("Markets") {}

  // Shows the stock category page; stand-in: remembers that it was asked.
  void selectShare() { shareSelected = true; }
  bool shareSelected = false;
};
