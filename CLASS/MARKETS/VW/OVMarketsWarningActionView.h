#pragma once
// The bar under the alert editor: the tip, the main button (save a new alert, or change one) and,
// when changing, the delete button. A tap reports its operation: 0 create, 1 change, 2 delete.
// Sized once to fit when built. Owned by the editor screen; main thread only.

#include "UIKit/Views/Button.h"
#include "UIKit/Views/Label.h"
#include "UIKit/Views/View.h"

#include <cstdint>
#include <functional>
#include <memory>

class OVMarketsWarningActionView : public ui::View {
 public:
  static std::shared_ptr<OVMarketsWarningActionView> viewWithChange(bool isChange);
  void initWithChange(bool isChange);

  bool isChange = false;
  std::function<void(std::uint64_t operation)> operationBlock;

  std::shared_ptr<ui::Label> tipL;
  std::shared_ptr<ui::Button> mainB;
  std::shared_ptr<ui::Button> deleteB;  // change mode only
};
