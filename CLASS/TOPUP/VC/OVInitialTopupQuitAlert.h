#pragma once
// Stand-in for the leave-promotion popup until the first-deposit promotion lands: the standard
// alert asking whether to give up the promotion, whose give-up button runs `giveupBlock`. It
// closes itself on either button. Main thread only.

#include "COMMON/POPUP/OVPopup.h"

#include <functional>
#include <memory>

class OVInitialTopupQuitAlert : public OVPopup {
 public:
  static std::shared_ptr<OVInitialTopupQuitAlert> init();
  void setGiveupBlock(std::function<void()> block) { giveupBlock_ = std::move(block); }

 private:
  std::function<void()> giveupBlock_;
};
