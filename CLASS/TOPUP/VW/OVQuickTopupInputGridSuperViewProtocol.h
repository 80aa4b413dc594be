#pragma once
// What the custom-amount tile asks of the amount picker that owns it (the deposit and first-
// deposit amount grids, the withdrawal amount cell): drop other choices when typing begins, hear
// that the typed amount is out of bounds, and take the amounts the tile reports. Main thread.

#include <functional>
#include <memory>

struct OVInitialTopupNoviceRechargeModel;

class OVQuickTopupInputGridSuperViewProtocol {
 public:
  // An amount in `money` only; none for "no amount".
  using CustomAmountBlock = std::function<void(const std::shared_ptr<OVInitialTopupNoviceRechargeModel>&)>;

  virtual ~OVQuickTopupInputGridSuperViewProtocol() = default;
  // Typing is about to begin: the owner drops other choices and calls `unselect` on the tile.
  virtual void unselectAll() {}
  // The typed amount is outside the tile's bounds (always YES).
  virtual void handleError(bool /*error*/) {}
  virtual const CustomAmountBlock& customAmountBlock() const = 0;
  virtual void setCustomAmountBlock(CustomAmountBlock block) = 0;
};
