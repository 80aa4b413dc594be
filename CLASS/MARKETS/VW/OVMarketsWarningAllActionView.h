#pragma once
// The bar at the foot of the all-alerts screen in manage mode: select all (it reports the state
// it had when tapped; the screen sets the new one) and delete with the number of symbols chosen,
// disabled while none is. Owned by the all-alerts screen; main thread only.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>

class OVMarketsWarningAllActionView : public ui::View {
 public:
  static std::shared_ptr<OVMarketsWarningAllActionView> create();

  // The delete title with the count in parentheses when it is above 0; delete is enabled then.
  void updateSelectCount(int64_t count);
  void updateAllSelect(bool selected);

  std::function<void(bool wasSelected)> allSelectBlock;
  std::function<void()> deleteBlock;
  std::shared_ptr<ui::Button> allSelectB;
  std::shared_ptr<ui::Button> deleteB;
};
