#pragma once
// The column titles over the message centre's exchange records: 55 high on the theme background,
// the titles on a light band 12 in from the sides and 15 below the top, their columns from 24.
// The list owns it; main thread only.

#include "USER/REWARD/VW/OVCustomerRewardHeaderView.h"

#include <cstdint>
#include <memory>

class OVAdvisoryBonusHeaderView : public OVCustomerRewardHeaderView {
 public:
  static constexpr double kHeight = 55;
  static std::shared_ptr<OVAdvisoryBonusHeaderView> viewWithType(uint64_t type);

  ui::ViewPtr band;
};
