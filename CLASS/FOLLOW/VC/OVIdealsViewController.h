#pragma once
// Stand-in for the Community tab's first screen until its feature lands: a placeholder screen under the
// class's own name, with its sub-page switch. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <cstddef>
#include <optional>

class OVIdealsViewController : public OVPlaceholderController {
 public:
  OVIdealsViewController() : OVPlaceholderController("Community") {}

  // Sub-pages by index; stand-in: remembers the last one selected.
  void selectTab(size_t index) { selectedTab = index; }
  std::optional<size_t> selectedTab;
};
