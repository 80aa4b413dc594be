#pragma once
// The foot of one symbol's alert list: a hairline and the "new alert" button, which runs
// `block`. Owned by the list screen; main thread only.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

class OVMarketsWarningFooter : public ui::View {
 public:
  static std::shared_ptr<OVMarketsWarningFooter> create();
  std::function<void()> block;
  std::shared_ptr<ui::Button> addB;
};
