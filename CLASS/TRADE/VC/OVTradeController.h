#pragma once
// Stand-in for the logged-in Trade tab's first screen until its feature lands: a placeholder screen under the
// class's own name, with its sub-page switch. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <cstddef>
#include <optional>

class OVTradeController : public OVPlaceholderController {
 public:
  OVTradeController() : OVPlaceholderController("Trade") {}

  // Sub-pages by index; stand-in: remembers the last one selected.
  void selectTab(size_t index) { selectedTab = index; }
  std::optional<size_t> selectedTab;
};
