#pragma once
// The promotion page's list footer: the brand mark and three reassurance lines. No state; main
// thread only.

#include "UIKit/Views/View.h"

#include <memory>

class OVInitialTopupFooterView : public ui::View {
 public:
  static std::shared_ptr<OVInitialTopupFooterView> init();
};
