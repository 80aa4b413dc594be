#pragma once
// A three-state sort button: each tap moves 0 (unsorted) to 1 to 2 and back to 0, shows the
// matching arrow and reports the new state. Which of 1 and 2 ascends is the screen's choice.
// Main thread only.

#include "UIKit/Views/Button.h"

#include <cstdint>
#include <functional>
#include <memory>

class OVApplicationSortButton : public ui::Button {
 public:
  static std::shared_ptr<OVApplicationSortButton> create();
  void layoutSubviews() override;

  uint64_t type() const { return type_; }
  // Stores the state only; the look changes through taps.
  void setType(uint64_t type) { type_ = type; }
  std::function<void(uint64_t)> typeChangedBlock;

 private:
  void init();
  void p_handle();
  uint64_t type_ = 0;
};
