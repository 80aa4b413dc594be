#pragma once
// The column titles over the exchange records (type 1): time, amount and status, laid out as the
// rows are. 40 high and the screen's short side wide. The list owns it; main thread only.

#include "UIKit/UIKitForward.h"
#include "UIKit/Views/View.h"

#include <array>
#include <cstdint>
#include <memory>

class OVCustomerRewardHeaderView : public ui::View {
 public:
  static constexpr double kHeight = 40;
  static std::shared_ptr<OVCustomerRewardHeaderView> viewWithType(uint64_t type);
  void initWithType(uint64_t type);

  uint64_t type = 0;
  std::array<std::shared_ptr<ui::Label>, 3> titles;

 protected:
  // The three titles in `holder`, their columns from `inset`, each on `background`.
  void p_addTitles(ui::View& holder, double inset, const ui::Color& background);
};
