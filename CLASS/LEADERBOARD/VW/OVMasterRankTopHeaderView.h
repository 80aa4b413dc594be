#pragma once
// The master ranking's week and month bar: two rounded buttons, the week one first and chosen at
// the start; each tap selects its button and calls the block (true = month), also when it was
// already chosen. 42 high. Built by create(); main thread only.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/View.h"

#include <functional>
#include <memory>

class OVMasterRankTopHeaderView : public ui::View {
 public:
  static constexpr double kHeight = 42;
  static std::shared_ptr<OVMasterRankTopHeaderView> create();

  std::shared_ptr<ui::Button> weekButton, monthButton;
  std::function<void(bool month)> block;

  void p_choose(bool month);
};
