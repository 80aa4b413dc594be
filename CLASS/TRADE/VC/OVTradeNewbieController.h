#pragma once
// Stand-in for the trade first-run guide until its feature lands: a placeholder page over the
// whole screen whose skip button closes it without animation. Main thread.

#include "COMMON/PLACEHOLDER/OVPlaceholderController.h"

#include <memory>

namespace ui {
class Button;
}  // namespace ui

class OVTradeNewbieController : public OVPlaceholderController {
 public:
  OVTradeNewbieController();
  void viewDidLoad() override;
  void viewDidLayoutSubviews() override;
  void p_skip();

  std::shared_ptr<ui::Button> skipButton;
};
